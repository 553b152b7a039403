#include "effects/filters/effect_bg_bokashi.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/filters/blur_common.h"
#include "effects/filters/filter_common.h"

namespace {

// 0, then 32768 / i with 32768 itself lowered to 32767.
struct Reciprocals {
  int32_t value[257];
  Reciprocals() {
    value[0] = 0;
    for (int i = 1; i <= 256; ++i) value[i] = std::min(32768 / i, 32767);
  }
};
const Reciprocals kRecip;

}  // namespace

CEffectBGBokashi::CEffectBGBokashi(CEffectControl* control) : CBlurEffect(control, kNumber, 512, BlurLanes::kCount) {}

void CEffectBGBokashi::Print(EffectLayer& r, int layer) {
  CPicture* p = OwnPicture(control_, layer);
  if (!ScreenPixels || !p->loaded || p->is8Bit || !p->PixelsUsable()) return;
  BlurFrame f;
  if (!StartBlurFrame(*p, r, 0, &f)) return;
  const ValidRect& v = f.v;
  const size_t stride = static_cast<size_t>(p->width);
  // Row pr's bytes in the colour lanes and 1 in the count lane, when it
  // lies in the valid rectangle. The fourth lane holds the count, and
  // becomes the fourth byte as the colour lanes do.
  auto rowOf = [&](int64_t pr) -> BlurRow {
    if (pr < v.y0 || pr >= v.y1) return {nullptr, nullptr};
    return {p->pixels + static_cast<size_t>(pr) * stride + static_cast<size_t>(f.c0), nullptr};
  };
  auto edge = [](uint32_t* out, const uint32_t* S) { *out = BlurCountPixel(S, *out, kRecip.value); };
  auto run = [&](uint32_t* out, size_t lo, size_t hi, size_t n) { BlurCountPixels(out, planes_, lo, hi, n, kRecip.value); };
  SlideBlurWindows(f, planes_, ScreenPixels, ScreenWidth, BlurLanes::kCount, rowOf, edge, run);
}
