/*
 * Moves the four edges of a starting rectangle out to the screen's edges and scales the picture
 * into the result. Print works out the rectangle, then picks BoxFilter when both sides are the
 * same simple fraction of the screen and Nearest otherwise. Nearest uses column_ as scratch space
 * and refills it on every call.
 */
#include "effects/motion/effect_stretch.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_ease.h"
#include "effects/motion/motion_draw.h"
#include "effects/motion/picked_rows.h"

CEffectStretch::CEffectStretch(CEffectControl* control)
    : CCommonEffect(control, kDrawsLayer | kRedrawsAtEnd),
      column_(static_cast<size_t>(std::max(ScreenWidth, 1) + ColumnPlanSize(std::max(ScreenWidth, 1))), 0) {}

// Words: 29 frames, 30-33 the starting rectangle (held to the screen), 34/35
// easing mode and period.
int CEffectStretch::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 7);
  const int w = ScreenWidth, h = ScreenHeight;
  r[29] = p.Get(1, 20);
  r[30] = std::clamp(p.Get(2, w / 4), 0, std::max(w - 1, 0));
  r[31] = std::clamp(p.Get(3, h / 4), 0, std::max(h - 1, 0));
  // Without a given width the rectangle is centred: 640 columns with left 160 give 320. The width
  // is then cut to what remains to the right of the left edge, but is at least 1.
  r[32] = std::max(std::min(p.Get(4, w - 2 * r[30]), w - r[30]), 1);
  r[33] = std::max(std::min(p.Get(5, h - 2 * r[31]), h - r[31]), 1);
  p.Store(r, 6, {0, 0});
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectStretch::Print(EffectLayer& r, int layer) {
  const int64_t w = ScreenWidth, h = ScreenHeight;
  const int64_t left = std::max<int64_t>(r[30], 0), top = std::max<int64_t>(r[31], 0);
  const int64_t right = std::min<int64_t>(int64_t{r[30]} + r[32], w), bottom = std::min<int64_t>(int64_t{r[31]} + r[33], h);
  CPicture* pic = LayerPicture32(control_, layer);
  // Both scalers derive source positions from the screen size, so the picture has to match it
  // exactly.
  if (left >= right || top >= bottom || r[kLayerPicture] == -1 || !pic || pic->width != w || pic->height != h) return;
  if (static_cast<int64_t>(column_.size()) < w) return;
  const int64_t n = EffectEase(r[kLayerFrame], r[kLayerTotal], 0, 256, r[35], r[34]);
  // n = 0 is the starting rectangle and 256 the full screen. On 640 columns at n = 128, left 160
  // becomes 160 - 80 = 80 and right 480 becomes 480 + 80 = 560.
  int64_t l = left - n * left / 256, t = top - n * top / 256;
  int64_t rr = right + n * (w - right) / 256, b = bottom + n * (h - bottom) / 256;
  if (l >= w || t >= h || rr < 0 || b < 0) return;
  l = std::max<int64_t>(l, 0);
  t = std::max<int64_t>(t, 0);
  rr = std::min(rr, w);
  b = std::min(b, h);
  const int64_t dw = rr - l, dh = b - t;
  if (dw <= 0 || dh <= 0) return;
  for (int i = 2; i <= 5; ++i) {
    // The division rounds down, so the blocks of i by i pixels stay inside the picture: 640 / 3 =
    // 213, and 213 * 3 = 639.
    if (dw == w / i && dh == h / i) {
      BoxFilter(*pic, static_cast<int>(l), static_cast<int>(t), static_cast<int>(dw), static_cast<int>(dh), i);
      return;
    }
  }
  Nearest(*pic, static_cast<int>(l), static_cast<int>(t), static_cast<int>(dw), static_cast<int>(dh));
}

void CEffectStretch::BoxFilter(const CPicture& pic, int left, int top, int dw, int dh, int i) {
  const int w = ScreenWidth;
  for (int y = 0; y < dh; ++y) {
    uint32_t* dst = ScreenPixels + static_cast<size_t>(top + y) * w + left;
    for (int x = 0; x < dw; ++x) {
      // Red and blue summed in the two 16-bit halves of one word: at most
      // 25 x 255, no carry between them.
      uint32_t rb = 0, g = 0;
      for (int by = 0; by < i; ++by) {
        const uint32_t* src = pic.pixels + static_cast<size_t>(y * i + by) * pic.width + x * i;
        for (int bx = 0; bx < i; ++bx) {
          rb += src[bx] & 0xFF00FFu;
          g += (src[bx] >> 8) & 0xFFu;
        }
      }
      const uint32_t red = rb >> 16, blue = rb & 0xFFFFu;
      // Dividing by the 4 cells of a 2 by 2 block is a shift; larger blocks divide by 9, 16 or 25.
      if (i == 2) {
        dst[x] = (red >> 2) << 16 | (g >> 2) << 8 | blue >> 2;
      } else {
        const uint32_t cells = static_cast<uint32_t>(i * i);
        dst[x] = (red / cells) << 16 | (g / cells) << 8 | blue / cells;
      }
    }
  }
}

void CEffectStretch::Nearest(const CPicture& pic, int left, int top, int dw, int dh) {
  const int64_t w = ScreenWidth, h = ScreenHeight;
  // Column x of the row reads source column w x / dw: the sum of the steps
  // w (j + 1) / dw - w j / dw before it.
  for (int64_t j = 0; j < dw; ++j) column_[j] = static_cast<int32_t>(w * j / dw);
  // The plan starts right behind the dw entries in use; the constructor made room for a full
  // screen width and its plan.
  int32_t* plan = column_.data() + dw;
  MakeColumnPlan(column_.data(), dw, pic.width, plan);
  // Rows advance in steps of 1/256: 480 rows into 300 give step 409, so rows 0, 1 and 3 are read
  // first. Rounding the step down keeps row below h.
  const int64_t step = h * 256 / dh;
  int64_t row = 0, fraction = 0;
  for (int y = 0; y < dh && row < h; ++y) {
    const uint32_t* src = pic.pixels + static_cast<size_t>(row) * pic.width;
    uint32_t* dst = ScreenPixels + static_cast<size_t>(top + y) * w + left;
    PlannedColumnRow(dst, src, column_.data(), plan, 0, dw);
    const int64_t acc = fraction + step;
    row += acc >> 8;
    fraction = acc & 0xFF;
  }
}
