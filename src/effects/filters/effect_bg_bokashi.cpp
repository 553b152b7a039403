#include "effects/filters/effect_bg_bokashi.h"

#include <algorithm>

#include "base/graphics/blit_kernels.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/filters/blur_common.h"
#include "effects/filters/filter_common.h"
#include "effects/filters/filter_spans.h"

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

CEffectBGBokashi::CEffectBGBokashi(CEffectControl* control)
    : CCommonEffect(control), sums_((static_cast<size_t>(std::max(ScreenWidth, 1)) + 512) * 4) {}

int CEffectBGBokashi::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  StoreBlurParam(r, EffectParams(count, params, 16));
  Start(r, kNumber, r[29]);
  return 1;
}

int CEffectBGBokashi::CheckPut(EffectLayer&, int) { return 0; }

void CEffectBGBokashi::Print(EffectLayer& r, int layer) {
  CPicture* p = OwnPicture(control_, layer);
  if (!ScreenPixels || !p->loaded || p->is8Bit || !p->PixelsUsable()) return;
  const BlurSize s = FrameBlurSize(r);
  const int64_t x = r[kLayerDst], y = r[kLayerDst + 1];
  if (s.bx * s.by == 1) {
    p->Blt(r[kLayerDst], r[kLayerDst + 1], 0, 0, r[kLayerDst + 2], r[kLayerDst + 3], 0);
    return;
  }
  BlurArea a;
  if (!FindBlurArea(*p, x, y, r[kLayerDst + 2], r[kLayerDst + 3], s, &a)) return;
  const ValidRect v = HeldValidRect(*p);
  int64_t c0, c1;
  if (!BlurColumns(a, v, x, s, sums_, &c0, &c1)) return;
  const size_t columns = static_cast<size_t>(c1 - c0);
  const size_t stride = static_cast<size_t>(p->width);
  const bool packed = BlitSimd() && CpuHasAvx2();
  // Row pr's bytes in the colour lanes and 1 in the count lane, when it
  // lies in the valid rectangle.
  auto addRow = [&](int64_t pr, int sign) {
    if (pr < v.y0 || pr >= v.y1) return;
    const uint32_t* px = p->pixels + static_cast<size_t>(pr) * stride + static_cast<size_t>(c0);
    uint32_t* cs = sums_.data();
    for (size_t c = packed ? BlurRowSumsAvx2(cs, px, nullptr, columns, sign) : 0; c < columns; ++c) {
      for (int k = 0; k < 3; ++k) cs[4 * c + k] += static_cast<uint32_t>(sign * static_cast<int>((px[c] >> (8 * k)) & 0xFF));
      cs[4 * c + 3] += static_cast<uint32_t>(sign);
    }
  };
  auto emit = [](uint32_t* out, int X, const uint32_t* sum) {
    const uint32_t n = sum[3];
    if (n == 0) return;
    const int64_t recip = kRecip.value[std::min<uint32_t>(n, 256)];
    // The fourth lane holds the count, and becomes the fourth byte as the
    // colour lanes do.
    uint32_t px = 0;
    for (int k = 0; k < 4; ++k)
      px |= static_cast<uint32_t>(std::min<int64_t>(((sum[k] >> 1) * recip) >> 14, 255)) << (8 * k);
    out[X] = px;
  };
  SlideBlurWindows(a, x, y, s, c0, c1, sums_.data(), ScreenPixels, ScreenWidth, addRow, emit);
}
