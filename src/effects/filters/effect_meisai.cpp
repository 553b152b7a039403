/*
 * Replaces screen pixels under the picture's mask with screen pixels further right in the same
 * row; the picture's own colours are never read. SetParam stores the shift and its easing, and
 * Print works in place on the screen buffer, so it shows whatever was drawn before it.
 */
#include "effects/filters/effect_meisai.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>

#include "base/graphics/blit_kernels.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/filters/filter_common.h"

// Words: 29 total, 30 shift at the end, 31 kept, 32 shift at the start, 33
// kept, 34/35 ease mode/period, 36-44 kept.
int CEffectMeisai::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 16);
  p.Store(r, 1, {20, 10, 5});
  // The start shift defaults to the end shift, which then holds still.
  p.Store(r, 4, {r[30], r[31]});
  for (int k = 6; k <= 16; ++k) r[28 + k] = p.Get(k, 0);
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectMeisai::Print(EffectLayer& r, int layer) {
  if (r[kLayerPicture] == -1 || !ScreenPixels) return;
  const CPicture* p = OwnPicture(control_, layer);
  if (!p->PixelsUsable() || !p->MaskUsable()) return;
  // Clamped in this order, the valid area lies inside the picture and its size cannot be negative.
  const int vl = std::clamp(p->validLeft, 0, p->width), vt = std::clamp(p->validTop, 0, p->height);
  const int vr = std::clamp(p->validRight, vl, p->width), vb = std::clamp(p->validBottom, vt, p->height);
  Placed a;
  if (!PlaceOnScreen(int64_t{r[kLayerDst]} + vl, int64_t{r[kLayerDst + 1]} + vt, vr - vl, vb - vt, &a)) return;
  const int u = std::max(Ease(r, r[32], r[30], r[35], r[34]), 0);
  if (u >= a.w) return;
  // The source column i + u has to stay within the visible width. With a.w = 100 and u = 10,
  // columns 0 to 89 take 10 to 99, and the last ten keep their pixels.
  const int w = a.w - u;
  for (int j = 0; j < a.h; ++j) {
    const uint8_t* m = p->mask + static_cast<size_t>(vt + a.py0 + j) * p->width + vl + a.px0;
    uint32_t* d = ScreenPixels + static_cast<size_t>(a.y0 + j) * ScreenWidth + a.x0;
    // Left to right, so the pixel u columns on is still the scene's; four at
    // a time both are read before the four are written.
    int i = 0;
    if (BlitSimd()) {
      for (; i + 4 <= w; i += 4) {
        uint32_t m4;
        std::memcpy(&m4, m + i, 4);
        // Widens four mask bytes to four 32-bit lanes; a lane is all ones where the mask is 0 and
        // the screen pixel stays. Any other mask value replaces the pixel fully, as in the loop
        // below.
        const __m128i keep = _mm_cmpeq_epi32(
            _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(m4)), _mm_setzero_si128()),
                               _mm_setzero_si128()),
            _mm_setzero_si128());
        __m128i* q = reinterpret_cast<__m128i*>(d + i);
        const __m128i here = _mm_loadu_si128(q);
        const __m128i there = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i + u));
        _mm_storeu_si128(q, _mm_or_si128(_mm_and_si128(keep, here), _mm_andnot_si128(keep, there)));
      }
    }
    for (; i < w; ++i)
      if (m[i] != 0) d[i] = d[i + u];
  }
}
