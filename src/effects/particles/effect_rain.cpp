/*
 * Keeps one array of falling drops and draws each as a line. SetParam copies the words into
 * members and spawns the drops, Calcu moves them and respawns those that have left at the bottom,
 * and Print only reads them. Calcu and Print work from the members, not the record, so changed
 * words take effect only when SetParam runs again.
 */
#include "effects/particles/effect_rain.h"

#include <algorithm>
#include <cstdlib>

#include "base/graphics/all_geo.h"
#include "base/graphics/line.h"
#include "base/graphics/screen_buffer.h"
#include "effects/particles/particle_util.h"

int CEffectRain::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 8);
  p.Store(r, 1, {20, 30, 100, 60, 80, 255});
  Start(r, kNumber, r[29]);
  // Green falls back to red and blue to green, so giving red alone yields a grey; the order of
  // these two lines matters.
  r[35] = p.Get(7, r[34]);
  r[36] = p.Get(8, r[35]);
  // One drop set for all layers: a start anywhere replaces it.
  wind_ = Bound(r[30]);
  count_ = std::clamp(r[31], 0, kMaxDrops);
  speed_ = Bound(r[32], 1);
  length_ = Bound(r[33], 1);
  red_ = r[34];
  green_ = r[35];
  blue_ = r[36];
  for (int i = 0; i < count_; ++i) Spawn(drops_[i], true);
  return 1;
}

void CEffectRain::Spawn(Drop& d, bool first) {
  const int64_t w = ScreenWidth, h = ScreenHeight;
  const int64_t e = RandMod(16) - 8 + wind_;
  d.slant = static_cast<int32_t>(e * 256);
  // Slanted rain may start beside the screen, so that it covers it.
  const int64_t f = std::llabs(e * h / 256);
  // Here f is the sideways drift over a full screen height: e = 30 on 600 rows gives 70, so x is
  // drawn from 70 pixels left of the screen to 70 past its right edge.
  d.x = (RandMod(w + 2 * f) - f) * 256;
  d.y = -static_cast<int64_t>(RandMod(std::max(speed_, 1))) * 256;
  d.speed = RandMod(std::max(speed_ / 2, 1)) + std::max(speed_, 1);
  d.length = RandMod(std::max(length_, 1)) + std::max(length_ / 2, 1);
  // Only the first drops of a start are spread over the whole screen.
  if (first) d.y = (RandMod(h + length_) - length_) * int64_t{256};
}

void CEffectRain::Calcu(EffectLayer&, int) {
  for (int i = 0; i < count_; ++i) {
    Drop& d = drops_[i];
    // A slant of 30 * 256 = 7680 at speed 60 adds 1800, about 7 pixels.
    d.x += static_cast<int64_t>(d.slant) * d.speed / 256;
    d.y += static_cast<int64_t>(d.speed) * 256;
    // The position is the line's upper end, so by now the whole drop is below the screen.
    if (d.y >= int64_t{ScreenHeight} * 256) Spawn(d, false);
  }
}

void CEffectRain::Print(EffectLayer&, int) {
  if (!g_pLine) return;
  for (int i = 0; i < count_; ++i) {
    const Drop& d = drops_[i];
    const int64_t y0 = d.y / 256;
    if (y0 >= ScreenHeight || y0 + d.length < 0) continue;
    const int64_t x0 = (d.x + 128) >> 8;
    const int64_t x1 = x0 + ((static_cast<int64_t>(d.slant) * d.length) >> 16);
    g_pLine->Draw(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1),
                  static_cast<int>(y0 + d.length), red_, green_, blue_);
  }
}

void CEffectRain::ReSetParam(EffectLayer& r, int layer) {
  RestartFromWords(*this, r, 8, layer);
}
