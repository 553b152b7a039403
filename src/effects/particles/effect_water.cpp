/*
 * Replaces the rows from the water line down with copies of rows above it. Print first works out a
 * source row for each of them in rows_, then copies whole rows within the screen buffer, so
 * whatever is to be reflected must be drawn before it. The wave's clock advances with each Print,
 * not with the layer's frame, and SetParam leaves it running.
 */
#include "effects/particles/effect_water.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/graphics/screen_buffer.h"
#include "effects/particles/particle_util.h"

CEffectWater::CEffectWater(CEffectControl* control)
    : CCommonEffect(control, kRedrawsAtEnd), rows_(static_cast<size_t>(std::max(ScreenHeight, 1)), 0) {}

int CEffectWater::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 4);
  Start(r, kNumber, 99999);
  r[29] = p.Get(1, 20);
  r[30] = std::clamp(p.Get(2, ScreenHeight / 2), 0, std::max(ScreenHeight - 1, 0));
  p.Store(r, 3, {100, 0});
  return 1;
}

int CEffectWater::CheckRecord(EffectLayer& r, int) {
  r[30] = std::clamp(r[30], 0, std::max(ScreenHeight - 1, 0));
  return 1;
}

void CEffectWater::Print(EffectLayer& r, int) {
  // A wave repeats every 100 units and time counts for 3, so 1000000 is a whole number of turns
  // and the wrap to 0 causes no visible jump.
  if (++time_ > 1000000) time_ = 0;
  const int H = ScreenHeight, W = ScreenWidth;
  if (!ScreenPixels || H < 1) return;
  if (rows_.size() < static_cast<size_t>(H)) rows_.resize(H, 0);
  const int line = std::clamp(r[30], 0, H - 1);
  const int64_t n = H - line, b = std::max<int64_t>(n, 1);
  for (int64_t c = 0; c < n; ++c) {
    // Row line + c mirrors row line - 10 - c, shifted by a wave of 4 rows
    // at the line growing to 8 at the bottom.
    const double a = static_cast<double>(4 * ((b - c) * (b - c) / b) - 3 * int64_t{time_}) * 6.28318 / 100;
    int64_t source = line - 10 - c + static_cast<int64_t>(std::cos(a) * 8 * (b + c) / (2 * b) + 0.5);
    // Sources stay above the line, where the copy loop doesn't write, so no row is taken from an
    // already changed one. With the line at 0 the source is row 0 itself, which the loop below
    // skips.
    source = std::max<int64_t>(std::min<int64_t>(source, line - 1), 0);
    rows_[line + c] = static_cast<int32_t>(source);
  }
  const size_t bytes = static_cast<size_t>(W) * 4;
  for (int i = line; i < H; ++i) {
    if (rows_[i] == i) continue;
    std::memcpy(ScreenPixels + static_cast<size_t>(i) * W, ScreenPixels + static_cast<size_t>(rows_[i]) * W, bytes);
  }
}

void CEffectWater::ReSetParam(EffectLayer& r, int layer) {
  RestartFromWords(*this, r, 4, layer);
}
