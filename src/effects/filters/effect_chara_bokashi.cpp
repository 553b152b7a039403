#include "effects/filters/effect_chara_bokashi.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/filters/blur_common.h"
#include "effects/filters/filter_common.h"

CEffectCharaBokashi::CEffectCharaBokashi(CEffectControl* control) : CBlurEffect(control, kNumber, 512, BlurLanes::kMasked) {}

void CEffectCharaBokashi::Print(EffectLayer& r, int layer) {
  CPicture* p = OwnPicture(control_, layer);
  if (!ScreenPixels || !MaskedPixels(p)) return;
  BlurFrame f;
  if (!StartBlurFrame(*p, r, 1, &f)) return;
  const ValidRect& v = f.v;
  const size_t stride = static_cast<size_t>(p->width);
  const bool repeatLast = r[37] != 0 && v.y1 > 1;
  // Picture row pr's mask-weighted colours and mask: rows above the valid
  // rectangle give nothing, rows below give nothing or its last row.
  auto rowOf = [&](int64_t pr) -> BlurRow {
    if (pr < v.y0) return {nullptr, nullptr};
    if (pr >= v.y1) {
      if (!repeatLast) return {nullptr, nullptr};
      pr = v.y1 - 1;
    }
    const size_t at = static_cast<size_t>(pr) * stride + static_cast<size_t>(f.c0);
    return {p->pixels + at, p->mask + at};
  };
  // The window's mask-weighted average colour and its average mask, each
  // through the reciprocal of the window's size.
  const int32_t recip = std::min(65536 / (f.s.bx * f.s.by), 32767);
  auto edge = [recip](uint32_t* out, const uint32_t* S) { *out = BlurMaskedPixel(S, *out, recip); };
  auto run = [&](uint32_t* out, size_t lo, size_t hi, size_t n) { BlurMaskedPixels(out, planes_, lo, hi, n, recip); };
  SlideBlurWindows(f, planes_, ScreenPixels, ScreenWidth, BlurLanes::kMasked, rowOf, edge, run);
}
