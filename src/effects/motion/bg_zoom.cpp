/*
 * Zooms from the full screen into a rectangle of a picture by nearest-pixel sampling. The
 * parameters are first stored in the layer's words; each frame's source rectangle and 16.16 steps
 * are worked out from them, then a column table, and finally runs of pixels are copied through it.
 * The table must be built for the same zoom and screen width as the copy that uses it.
 */
#include "effects/motion/bg_zoom.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/common_effect.h"
#include "effects/effect_ease.h"
#include "effects/motion/motion_draw.h"
#include "effects/motion/picked_rows.h"

void SetBgZoomWords(EffectLayer& r, int count, const int32_t* params, int cap) {
  const EffectParams p(count, params, cap);
  const int w = ScreenWidth, h = ScreenHeight;
  r[29] = p.Get(1, 20);
  r[30] = std::clamp(p.Get(2, w / 4), 0, std::max(w - 1, 0));
  r[31] = std::clamp(p.Get(3, h / 4), 0, std::max(h - 1, 0));
  // The inner max keeps the clamp's upper limit from falling below 0 on an empty screen. The start
  // is stored before the size, which is cut to the room left after it.
  r[32] = std::min(p.Get(4, w / 2), w - r[30]);
  r[33] = std::min(p.Get(5, h / 2), h - r[31]);
  p.Store(r, 6, {0, 0, 100, 0});
}

bool WorkOutBgZoom(const EffectLayer& r, BgZoom* out) {
  const int64_t w = ScreenWidth, h = ScreenHeight;
  if (w < 1 || h < 1) return false;
  // The zoom percentages are scaled by 100, so z 10000 means the whole rectangle and 0 the full
  // screen.
  const int64_t z = EffectEase(r[kLayerFrame], r[kLayerTotal], HoldToInt(int64_t{r[37]} * 100),
                               HoldToInt(int64_t{r[36]} * 100), r[35], r[34]);
  const int64_t x = r[30], y = r[31], rw = r[32], rh = r[33];
  const int64_t left = std::max<int64_t>(0, (z * x + 5000) / 10000);
  const int64_t top = std::max<int64_t>(0, (z * y + 5000) / 10000);
  // The -1 offsets the division's truncation toward zero for negative values. On a screen 800 wide
  // with x 200 and rw 400, z 5000 gives left 100 and right 700, z 10000 gives 200 and 600.
  const int64_t right = std::min(w, w + (z * (x + rw - w - 1) + 5000) / 10000);
  const int64_t bottom = std::min(h, h + (z * (y + rh - h - 1) + 5000) / 10000);
  if (left >= right || top >= bottom) return false;
  out->left = static_cast<int32_t>(left);
  out->top = static_cast<int32_t>(top);
  // Rounding the step down keeps the last column short of right: 600 source columns over 800 give
  // 49152, or 0.75.
  out->stepX = static_cast<int32_t>(((right - left) << 16) / w);
  out->stepY = static_cast<int32_t>(((bottom - top) << 16) / h);
  return true;
}

void BgZoomColumns(const BgZoom& z, int32_t* columns) {
  int64_t acc = 0;
  for (int c = 0; c < ScreenWidth; ++c, acc += z.stepX) columns[c] = z.left + static_cast<int32_t>(acc >> 16);
  // The pictures' rows hold at least the screen's width.
  MakeColumnPlan(columns, ScreenWidth, ScreenWidth, columns + ScreenWidth);
}

void CopyBgZoomRun(const CPicture& pic, const BgZoom& z, const int32_t* columns, int row, int first, int count) {
  const int64_t sy = z.top + ((int64_t{row} * z.stepY) >> 16);
  const uint32_t* src = pic.pixels + static_cast<size_t>(sy) * pic.width;
  uint32_t* dst = ScreenPixels + static_cast<size_t>(row) * ScreenWidth;
  PlannedColumnRow(dst, src, columns, columns + ScreenWidth, first, count);
}
