#include "effects/filters/effect_chara_bokashi.h"

#include <algorithm>

#include "base/graphics/blit_kernels.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/filters/blur_common.h"
#include "effects/filters/filter_common.h"
#include "effects/filters/filter_spans.h"

CEffectCharaBokashi::CEffectCharaBokashi(CEffectControl* control)
    : CCommonEffect(control), sums_((static_cast<size_t>(std::max(ScreenWidth, 1)) + 512) * 4) {}

int CEffectCharaBokashi::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  StoreBlurParam(r, EffectParams(count, params, 16));
  Start(r, kNumber, r[29]);
  return 1;
}

int CEffectCharaBokashi::CheckPut(EffectLayer&, int) { return 0; }

void CEffectCharaBokashi::Print(EffectLayer& r, int layer) {
  CPicture* p = OwnPicture(control_, layer);
  if (!ScreenPixels || !MaskedPixels(p)) return;
  const BlurSize s = FrameBlurSize(r);
  const int64_t x = r[kLayerDst], y = r[kLayerDst + 1];
  if (s.bx * s.by == 1) {
    p->Blt(r[kLayerDst], r[kLayerDst + 1], 0, 0, r[kLayerDst + 2], r[kLayerDst + 3], 1);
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
  const bool repeatLast = r[37] != 0 && v.y1 > 1;
  // Picture row pr's mask-weighted colours and mask: rows above the valid
  // rectangle give nothing, rows below give nothing or its last row.
  auto addRow = [&](int64_t pr, int sign) {
    if (pr < v.y0) return;
    if (pr >= v.y1) {
      if (!repeatLast) return;
      pr = v.y1 - 1;
    }
    const size_t at = static_cast<size_t>(pr) * stride + static_cast<size_t>(c0);
    const uint32_t* px = p->pixels + at;
    const uint8_t* m = p->mask + at;
    uint32_t* cs = sums_.data();
    for (size_t c = packed ? BlurRowSumsAvx2(cs, px, m, columns, sign) : 0; c < columns; ++c) {
      const uint32_t w = m[c];
      for (int k = 0; k < 3; ++k) cs[4 * c + k] += static_cast<uint32_t>(sign) * (((px[c] >> (8 * k)) & 0xFF) * w);
      cs[4 * c + 3] += static_cast<uint32_t>(sign) * w;
    }
  };
  const int64_t recip = std::min(65536 / (s.bx * s.by), 32767);
  auto emit = [recip](uint32_t* out, int X, const uint32_t* sum) {
    if (sum[3] == 0) return;
    // The window's mask-weighted average colour (0..65025) and its
    // average mask (0..254), each through the reciprocal of the window.
    const int64_t alpha = 2 * (((sum[3] >> 1) * recip) >> 16);
    const uint32_t d = out[X];
    uint32_t px = 0;
    for (int k = 0; k < 4; ++k) {
      const int64_t screen = static_cast<int64_t>((d >> (8 * k)) & 0xFF) * (254 - alpha);
      int64_t colour = 0;
      if (k < 3) {
        const int64_t S = sum[k];
        colour = ((S / 65536) * recip + 2 * ((((S % 65536) >> 1) * recip) >> 16)) % 65536;
      }
      px |= static_cast<uint32_t>(std::clamp<int64_t>((colour + screen) >> 8, 0, 255)) << (8 * k);
    }
    out[X] = px;
  };
  SlideBlurWindows(a, x, y, s, c0, c1, sums_.data(), ScreenPixels, ScreenWidth, addRow, emit);
}
