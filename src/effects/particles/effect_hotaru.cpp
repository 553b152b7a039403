/*
 * Flies a range of one shared table of fireflies and blends an 8 x 8 glow onto the screen for
 * each. SetParam stores and bounds the words, then spawns the range unless the keep word is set.
 * Print takes the layer's words again, since layers share the current parameters, moves the range,
 * builds the glow once for the frame's brightness and draws it at each living firefly. A period of
 * 0 marks a free entry, which Print refills only when respawn is on.
 */
#include "effects/particles/effect_hotaru.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/graphics/screen_buffer.h"
#include "effects/particles/particle_util.h"

namespace {

// Words: 30 count, 31-34 spawn area, 35/36 base speed, 37-39 intensities,
// 40 respawn, 41 keep, 42 first firefly, 43 end brightness, 44 sway period
// base, 45 sway direction, 46 sway amplitude.
int Count(const EffectLayer& r) { return std::clamp(r[30], 0, CEffectHotaru::kFlies); }
int First(const EffectLayer& r) { return std::clamp(r[42], 0, CEffectHotaru::kFlies - Count(r)); }

// The glow's shape: 2 q^2 for the distance q of the pixel's centre from
// the glow's centre, in half pixels.
int GlowShape(int row, int column) {
  // Rows and columns 0 to 7 become odd distances from -7 to 7, so the four middle pixels get about
  // 2 * 2 = 4 and the corners about 2 * 98 = 196.
  const int v = 2 * row - 7, w = 2 * column - 7;
  const double q = std::sqrt(static_cast<double>(v * v + w * w));
  return static_cast<int>(2 * q * q);
}

}  // namespace

int CEffectHotaru::GlowAdd(int row, int column, int k, int u) {
  if (k < 0) return 0;
  // With k = 100 and u = 100 a middle pixel gets 96, while a corner falls to -96 and is held to 0;
  // a larger k thus also widens the glow.
  return std::clamp(u * (k - GlowShape(row, column)) / 100, 0, 255);
}

int CEffectHotaru::GlowSub(int row, int column, int k, int u) {
  if (k >= 0) return 0;
  return std::clamp(u * (k + GlowShape(row, column)) / -100, 0, 255);
}

int CEffectHotaru::SetParam(EffectLayer& r, int count, const int32_t* params, int layer) {
  const EffectParams p(count, params, 20);
  p.Store(r, 1, {20, 100, ScreenWidth, ScreenHeight - 180, 100, 100, 100, 100, 255, 255, 255});
  p.Store(r, 12, {0, 0, 0, 100, 15, -1, 20, 0, 0});
  Start(r, kNumber, r[29]);
  // Held as a loaded record is: the range of fireflies stays inside the
  // table.
  CheckRecord(r, layer);
  if (r[41] == 0) {
    TakeWords(r);
    for (int i = r[42]; i < r[42] + r[30]; ++i) Spawn(flies_[i]);
  }
  return 1;
}

int CEffectHotaru::CheckRecord(EffectLayer& r, int) {
  // The count is held first because it limits the start: 500 fireflies leave a start of 200 only
  // 100.
  r[30] = std::clamp(r[30], 0, kFlies);
  r[42] = std::clamp(r[42], 0, kFlies - r[30]);
  BoundWords(r, 31, 32);
  BoundWords(r, 33, 34, 1);
  BoundWords(r, 35, 39, -65536, 65536);
  r[43] = Bound(r[43], -65536, 65536);
  r[44] = Bound(r[44], 1, 65536);
  r[45] = Bound(r[45]);
  r[46] = Bound(r[46], -65536, 65536);
  return 1;
}

void CEffectHotaru::TakeWords(const EffectLayer& r) {
  spawnX_ = r[31];
  spawnY_ = r[32];
  spawnW_ = std::max(r[33], 1);
  spawnH_ = std::max(r[34], 1);
  speedX_ = r[35];
  speedY_ = r[36];
  respawn_ = r[40];
  base_ = std::max(r[44], 1);
  angle_ = r[45];
  amplitude_ = r[46];
  if (angle_ == -1) {
    dirX_ = 0.2;
    dirY_ = 0;
  } else {
    const double a = angle_ * 6.28318 / 360;
    dirX_ = std::cos(a) * 0.2;
    dirY_ = std::sin(a) * 0.2;
  }
}

void CEffectHotaru::Spawn(Fly& f) const {
  f.x = (int64_t{RandMod(spawnW_)} + spawnX_) * 256;
  f.y = (int64_t{RandMod(spawnH_)} + spawnY_) * 256;
  // At least 1, so that a speed of 0 leaves RandMod a usable divisor and gives a step of 0.
  const int64_t e = std::max<int64_t>(std::llabs(int64_t{speedX_} * 128), 1);
  const int64_t g = std::max<int64_t>(std::llabs(int64_t{speedY_} * 128), 1);
  f.stepX = static_cast<int32_t>(int64_t{speedX_} * 256 + RandMod(e) - e / 2);
  f.stepY = static_cast<int32_t>(int64_t{speedY_} * 256 + RandMod(g) - g / 2);
  f.period = base_ + RandMod(int64_t{base_} * 4);
  f.phase = RandMod(f.period);
}

void CEffectHotaru::Print(EffectLayer& r, int) {
  TakeWords(r);
  const int64_t W = ScreenWidth, H = ScreenHeight;
  const int n = Count(r), first = First(r);
  if (n <= 0) return;
  for (int i = first; i < first + n; ++i) {
    Fly& f = flies_[i];
    if (f.period == 0) {
      if (!respawn_) continue;
      Spawn(f);
    }
    f.phase = f.phase + 1 >= f.period ? f.phase + 1 - f.period : f.phase + 1;
    // The sway is added to the step, so the amplitude sets a peak speed, not a distance: 20 gives
    // 20 * 256 * 0.2 = 1024, or 4 pixels a frame.
    double s = std::cos(6.28318 * f.phase / f.period) * (amplitude_ * 256.0);
    int64_t dx = 0, dy = 0;
    if (angle_ == -1) {
      s = s * 0.2 + 0.5;
      // Across the main motion.
      if (std::abs(f.stepY) < std::abs(f.stepX)) {
        dy = static_cast<int64_t>(s);
      } else {
        dx = static_cast<int64_t>(s);
      }
    } else {
      dx = static_cast<int64_t>(dirX_ * s + 0.5);
      dy = static_cast<int64_t>(dirY_ * s + 0.5);
    }
    f.x += f.stepX + dx;
    f.y += f.stepY + dy;
    if ((f.stepX >= 0 && f.x / 256 > W - 4) || (f.stepX < 0 && f.x / 256 < 4) ||
        (f.stepY >= 0 && f.y / 256 > H - 4) || (f.stepY < 0 && f.y / 256 < 4))
      f.period = 0;
  }
  // Runs in a line from 100 towards word 43: with an end of 0, frame 5 of 20 gives 5 * -100 / 20 +
  // 100 = 75.
  const int64_t u = std::clamp<int64_t>(int64_t{r[kLayerFrame]} * (r[43] - 100) / std::max(r[kLayerTotal], 1) + 100, 0, 100);
  uint32_t add[64], sub[64];
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 8; ++col) {
      uint32_t a = 0, b = 0;
      for (int c = 0; c < 3; ++c) {
        const int k = r[39 - c];  // blue, green, red into bytes 0, 1, 2
        a |= static_cast<uint32_t>(GlowAdd(row, col, k, static_cast<int>(u))) << (8 * c);
        b |= static_cast<uint32_t>(GlowSub(row, col, k, static_cast<int>(u))) << (8 * c);
      }
      add[row * 8 + col] = a;
      sub[row * 8 + col] = b;
    }
  // Tested after the movement, so the swarm flies on even without a screen buffer.
  if (!ScreenPixels) return;
  for (int i = first; i < first + n; ++i) {
    const Fly& f = flies_[i];
    const int64_t cx = f.x >> 8, cy = f.y >> 8;
    // The glow covers cx - 4 to cx + 3 and is drawn whole or not at all, so the loops below need
    // no clipping.
    if (f.period == 0 || cx < 4 || cx >= W - 4 || cy < 4 || cy >= H - 4) continue;
    for (int row = 0; row < 8; ++row) {
      uint32_t* px = ScreenPixels + (cy - 4 + row) * W + (cx - 4);
      for (int col = 0; col < 8; ++col) {
        px[col] = SubBytesSaturated(AddBytesSaturated(px[col], add[row * 8 + col]), sub[row * 8 + col]);
      }
    }
  }
}

void CEffectHotaru::ReSetParam(EffectLayer& r, int layer) {
  RestartFromWords(*this, r, 20, layer);
}
