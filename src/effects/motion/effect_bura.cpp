#include "effects/motion/effect_bura.h"

#include <algorithm>
#include <cmath>

#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/effect_ease.h"
#include "effects/motion/blend_rows.h"
#include "effects/motion/picked_rows.h"
#include "effects/motion/motion_draw.h"

namespace {

// A centre inside the screen, one pixel from each edge.
int32_t HoldCentre(int32_t v, int32_t size) { return std::max(1, std::min(v, size - 2)); }

}  // namespace

// Words: 29 frames, 30/31 centre at the end, 32/33 zoom percent at the end
// and start, 34/35 level percent at the end and start, 36/37 zoom easing,
// 38/39 level easing, 40/41 centre at the start, 42-44 kept. Both centres
// are held inside the screen: the quadrant passes use them as column and
// row counts.
int CEffectBura::SetParam(EffectLayer& r, int count, const int32_t* params, int layer) {
  const EffectParams p(count, params, 16);
  p.Store(r, 1, {20, ScreenWidth / 2, ScreenHeight / 2, 105});
  p.Store(r, 5, {r[32], 20});
  r[35] = p.Get(7, r[34]);
  for (int k = 8; k <= 11; ++k) r[28 + k] = p.Get(k, 0);
  p.Store(r, 12, {r[30], r[31], 0, 0, 0});
  CheckRecord(r, layer);
  Start(r, kNumber, r[29]);
  return 1;
}

int CEffectBura::CheckRecord(EffectLayer& r, int) {
  for (int k : {30, 40}) r[k] = HoldCentre(r[k], ScreenWidth);
  for (int k : {31, 41}) r[k] = HoldCentre(r[k], ScreenHeight);
  return 1;
}

void CEffectBura::Print(EffectLayer& r, int) {
  const int w = ScreenWidth, h = ScreenHeight;
  if (!ScreenPixels || w < 3 || h < 3) return;
  const int32_t frame = r[kLayerFrame], total = r[kLayerTotal];
  const int64_t t = std::max(total, 1), f = std::min<int64_t>(frame, t);
  centreX_ = HoldCentre(static_cast<int32_t>(r[40] + f * (int64_t{r[30]} - r[40]) / t), w);
  centreY_ = HoldCentre(static_cast<int32_t>(r[41] + f * (int64_t{r[31]} - r[41]) / t), h);
  double z = EffectEase(frame, total, HoldToInt(int64_t{r[33]} * 100), HoldToInt(int64_t{r[32]} * 100), r[37], r[36]) / 100.0;
  if (z < 100) z = 100;
  const int64_t lv = EffectEase(frame, total, r[35], r[34], r[39], r[38]);
  a_ = static_cast<uint32_t>(std::clamp<int64_t>(lv * 256 / 100, 0, 256));
  b_ = static_cast<uint32_t>(std::clamp<int64_t>((100 - lv) * 256 / 100, 0, 256));
  const int cx = centreX_, cy = centreY_;
  const double k = 100 / z;
  Pass(0, 0, 1, 1, cx, cy, cx - cx * k, cy - cy * k);
  Pass(w - 1, 0, -1, 1, w - cx, cy, cx + (w - cx) * k, cy - cy * k);
  Pass(0, h - 1, 1, -1, cx, h - cy, cx - cx * k, cy + (h - cy) * k);
  Pass(w - 1, h - 1, -1, -1, w - cx, h - cy, cx + (w - cx) * k, cy + (h - cy) * k);
}

void CEffectBura::Pass(int cornerX, int cornerY, int xStep, int yStep, int columns, int rows, double sx, double sy) {
  if (columns < 1 || rows < 1) return;
  const int w = ScreenWidth, h = ScreenHeight;
  const int64_t stepX = static_cast<int64_t>((centreX_ - sx) / columns * 65536);
  const int64_t stepY = static_cast<int64_t>((centreY_ - sy) / rows * 65536);
  const int64_t fx = std::clamp<int64_t>(static_cast<int64_t>(sx * 65536), 0, (int64_t{w} << 16) - 1);
  const int64_t fy = std::clamp<int64_t>(static_cast<int64_t>(sy * 65536), 0, (int64_t{h} << 16) - 1);
  const uint32_t a = a_, b = b_;
  // The source column of each step is the same on every row: worked out
  // once, in the manager's scratch buffer (columns <= W).
  int32_t* column = control_->ScratchBuffer();
  int64_t acc = fx;
  for (int i = 0; i < columns; ++i, acc += stepX) column[i] = static_cast<int32_t>(std::clamp<int64_t>(acc >> 16, 0, w - 1));
  // Their plan after them (columns + plan <= 3 W fit the scratch buffer).
  int32_t* plan = column + columns;
  MakeColumnPlan(column, columns, w, plan);
  for (int k = 0; k < rows; ++k) {
    const int64_t srcY = (fy + k * stepY) >> 16;
    const int y = cornerY + k * yStep;
    if (srcY < 0 || srcY >= h) continue;
    const uint32_t* src = ScreenPixels + static_cast<size_t>(srcY) * w;
    PlannedZoomBlurRow(ScreenPixels + static_cast<size_t>(y) * w + cornerX, src, column, plan, columns, xStep, a, b);
  }
}
