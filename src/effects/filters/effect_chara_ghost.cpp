#include "effects/filters/effect_chara_ghost.h"

#include <algorithm>

#include <emmintrin.h>

#include "base/graphics/blit_kernels.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/filters/filter_common.h"

CEffectCharaGhost::CEffectCharaGhost(CEffectControl* control)
    : CCommonEffect(control, kDrawsLayer), weights_(static_cast<size_t>(std::max(ScreenWidth, 1))) {}

// Words: 29 total, 30/31 top-row opacity percent at the start/end, 32/33
// bottom-row opacity at the start/end, 34/35 ease mode/period, 36-44 kept.
int CEffectCharaGhost::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 16);
  p.Store(r, 1, {20, 200, 0, 100, -100});
  for (int k = 6; k <= 16; ++k) r[28 + k] = p.Get(k, 0);
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectCharaGhost::Print(EffectLayer& r, int layer) {
  const CPicture* p = ShownMaskedPicture(control_, r, layer);
  if (!p) return;
  const int64_t top = EaseTimes256(r, r[30], r[31], r[35], r[34]);
  const int64_t bottom = EaseTimes256(r, r[32], r[33], r[35], r[34]);
  Placed a;
  if (!PlaceOnScreen(r[kLayerDst], r[kLayerDst + 1], p->width, p->height, &a)) return;
  // Row opacities by picture row, whatever the picture's place on the screen.
  int32_t* alpha = control_->ScratchBuffer();
  for (int j = 0; j < a.h; ++j)
    alpha[j] = static_cast<int32_t>(std::clamp<int64_t>(top + ((a.py0 + j) * (bottom - top)) / p->height, 0, 256));
  // A pixel's weight q = (a(r) x m) >> 8 blends as the mask blit blends a
  // mask byte q: 0 keeps the screen, 255 (only a = 256 with m = 255) copies,
  // others add ((picture x q) >> 8) and ((screen x (256 - q)) >> 8).
  if (weights_.size() < static_cast<size_t>(a.w)) weights_.resize(static_cast<size_t>(a.w));
  const BlitRowKernels& k = ActiveBlitKernels();
  for (int j = 0; j < a.h; ++j) {
    const size_t so = static_cast<size_t>(a.py0 + j) * p->width + a.px0;
    const uint8_t* m = p->mask + so;
    uint32_t* d = ScreenPixels + static_cast<size_t>(a.y0 + j) * ScreenWidth + a.x0;
    const int level = alpha[j];
    if (level == 0) continue;
    if (level < 256) {
      int i = 0;
      if (BlitSimd()) {
        // Sixteen mask bytes a step: (level x m) >> 8 stays below 256.
        const __m128i l16 = _mm_set1_epi16(static_cast<int16_t>(level)), zero = _mm_setzero_si128();
        for (; i + 16 <= a.w; i += 16) {
          const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + i));
          const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), l16), 8);
          const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), l16), 8);
          _mm_storeu_si128(reinterpret_cast<__m128i*>(weights_.data() + i), _mm_packus_epi16(lo, hi));
        }
      }
      for (; i < a.w; ++i) weights_[i] = static_cast<uint8_t>((level * m[i]) >> 8);
      m = weights_.data();
    }
    k.mask(d, p->pixels + so, m, a.w);
  }
}
