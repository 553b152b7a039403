/*
 * Works out what a box blur needs before it slides its window. StoreBlurParam bounds the stored
 * window, FrameBlurSize scales it to the current strength, and StartBlurFrame joins that size with
 * the picture's valid rectangle to get the screen area and the picture columns to sum.
 */
#include "effects/filters/blur_common.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/filters/filter_common.h"

void StoreBlurParam(EffectLayer& r, const EffectParams& p) {
  r[29] = p.Get(1, 20);
  r[30] = std::clamp(p.Get(2, 8), 1, 256);
  r[31] = std::clamp(p.Get(3, 8), 1, 256);
  // The width wins when the product is too large: 32 x 32 becomes 32 x 8. The height stays at
  // least 1 because the width is at most 256.
  if (r[30] * r[31] > 256) r[31] = 256 / r[30];
  r[32] = std::clamp(p.Get(4, 100), 0, 100);
  r[33] = std::clamp(p.Get(5, r[32]), 0, 100);
  r[34] = p.Get(6, 0);
  r[35] = std::max(p.Get(7, 0), 0);
  for (int k = 8; k <= 16; ++k) r[28 + k] = p.Get(k, 0);
}

CBlurEffect::CBlurEffect(CEffectControl* control, int number, size_t extra, BlurLanes lanes)
    : CCommonEffect(control, kDrawsLayer), number_(number) {
  // Reset only ever grows its buffers, so sizing them here spares later frames of this width or
  // less an allocation.
  planes_.Reset(static_cast<size_t>(std::max(ScreenWidth, 1)) + extra, lanes);
}

int CBlurEffect::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  StoreBlurParam(r, EffectParams(count, params, 16));
  Start(r, number_, r[29]);
  return 1;
}

BlurSize FrameBlurSize(const EffectLayer& r) {
  const int64_t c = Ease(r, r[33], r[32], r[35], r[34]);
  int64_t bx = c * r[30] / 100, by = c * r[31] / 100;
  if (r[36] != 0) {
    // At 50% a width of 8 becomes 4 and then 3, which leaves the same number of columns on both
    // sides of the pixel.
    if (bx > 1 && bx % 2 == 0) --bx;
    if (by > 1 && by % 2 == 0) --by;
  }
  // Strength 0 gives a size of 0, raised here to 1 so that StartBlurFrame takes its plain picture
  // path.
  bx = std::clamp<int64_t>(bx, 1, 256);
  by = std::clamp<int64_t>(by, 1, 256);
  if (bx * by > 256) by = 256 / bx;
  return {static_cast<int>(bx), static_cast<int>(by)};
}

ValidRect HeldValidRect(const CPicture& p) {
  // The right edge is clamped from x0 upwards, so a reversed rectangle becomes empty: left 50 and
  // right 20 give 50 to 50.
  const int x0 = std::clamp(p.validLeft, 0, p.width), y0 = std::clamp(p.validTop, 0, p.height);
  return {x0, y0, std::clamp(p.validRight, x0, p.width), std::clamp(p.validBottom, y0, p.height)};
}

bool FindBlurArea(const CPicture& p, int64_t x, int64_t y, int64_t w, int64_t h, BlurSize s, BlurArea* out) {
  const ValidRect v = HeldValidRect(p);
  int64_t left = x, top = y;
  // The layer size counts from picture column 0, so skipping invalid columns moves the start and
  // shortens the width by the same amount.
  if (v.x0 >= 1) left += v.x0, w -= v.x0;
  if (v.y0 >= 1) top += v.y0, h -= v.y0;
  w = std::min<int64_t>(w, v.x1 - v.x0);
  h = std::min<int64_t>(h, v.y1 - v.y0);
  const int D = s.bx / 2, F = s.by / 2;
  // A picture 64 wide at x 100 with blur width 8 has D 4, so the area runs from 96 up to, but not
  // including, 168.
  int64_t right = left + w + (s.bx - D), bottom = top + h + (s.by - F);
  left -= D;
  top -= F;
  left = std::max<int64_t>(left, 0);
  top = std::max<int64_t>(top, 0);
  right = std::min<int64_t>(right, ScreenWidth);
  bottom = std::min<int64_t>(bottom, ScreenHeight);
  if (left >= right || top >= bottom) return false;
  *out = {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom), D, F};
  return true;
}

// The window of screen column X starts at picture column X - x - D. With the area starting at 0, x
// at -100 and D at 4, the first column needed is 96.
bool BlurColumns(const BlurArea& a, const ValidRect& v, int64_t x, BlurSize s, int64_t* c0, int64_t* c1) {
  *c0 = std::max<int64_t>(v.x0, a.left - x - a.D);
  *c1 = std::min<int64_t>(v.x1, a.right - x - a.D + s.bx);
  return *c0 < *c1;
}

bool StartBlurFrame(CPicture& p, const EffectLayer& r, int mode, BlurFrame* f) {
  f->s = FrameBlurSize(r);
  f->x = r[kLayerDst];
  f->y = r[kLayerDst + 1];
  // False is returned although the picture has been drawn; the area, rectangle and columns in f
  // are not set then, so the caller must not slide.
  if (f->s.bx * f->s.by == 1) {
    p.Blt(r[kLayerDst], r[kLayerDst + 1], 0, 0, r[kLayerDst + 2], r[kLayerDst + 3], mode);
    return false;
  }
  if (!FindBlurArea(p, f->x, f->y, r[kLayerDst + 2], r[kLayerDst + 3], f->s, &f->a)) return false;
  f->v = HeldValidRect(p);
  return BlurColumns(f->a, f->v, f->x, f->s, &f->c0, &f->c1);
}
