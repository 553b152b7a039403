#include "effects/wipes/mask_wipe_kernels.h"

#include <emmintrin.h>

#include <algorithm>

#include "base/graphics/blit_kernels.h"

void MaskWipeRowScalar(uint32_t* d, const uint32_t* s, const uint32_t* t, const uint32_t* m, int n, int S, int P) {
  for (int i = 0; i < n; ++i) {
    uint32_t out = 0;
    for (int c = 0; c < 32; c += 8) {
      const int w = std::min(255, std::max(0, S * static_cast<int>((m[i] >> c) & 0xFF) + P));
      const uint32_t v = ((256 - w) * ((s[i] >> c) & 0xFF) + w * ((t[i] >> c) & 0xFF)) >> 8;
      out |= v << c;
    }
    d[i] = out;
  }
}

void MaskWipeRowSse2(uint32_t* d, const uint32_t* s, const uint32_t* t, const uint32_t* m, int n, int S, int P) {
  // (m x S + P + B) - B with saturation at 0 keeps every lane unsigned:
  // P + B = P + 256 S lies in 0..256 (S + 1).
  const int B = S * 256;
  const __m128i zero = _mm_setzero_si128();
  const __m128i vs = _mm_set1_epi16(static_cast<int16_t>(S));
  const __m128i vpb = _mm_set1_epi16(static_cast<int16_t>(P + B));
  const __m128i vb = _mm_set1_epi16(static_cast<int16_t>(B));
  const __m128i v255 = _mm_set1_epi16(255);
  const __m128i v256 = _mm_set1_epi16(256);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i mv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + i));
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i tv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i));
    __m128i out[2];
    for (int half = 0; half < 2; ++half) {
      const __m128i mh = half ? _mm_unpackhi_epi8(mv, zero) : _mm_unpacklo_epi8(mv, zero);
      const __m128i sh = half ? _mm_unpackhi_epi8(sv, zero) : _mm_unpacklo_epi8(sv, zero);
      const __m128i th = half ? _mm_unpackhi_epi8(tv, zero) : _mm_unpacklo_epi8(tv, zero);
      __m128i w = _mm_subs_epu16(_mm_adds_epu16(_mm_mullo_epi16(mh, vs), vpb), vb);
      w = _mm_sub_epi16(w, _mm_subs_epu16(w, v255));  // min(w, 255)
      const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(_mm_sub_epi16(v256, w), sh), _mm_mullo_epi16(w, th));
      out[half] = _mm_srli_epi16(sum, 8);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(out[0], out[1]));
  }
  if (i < n) MaskWipeRowScalar(d + i, s + i, t + i, m + i, n - i, S, P);
}

void MaskWipeRow(uint32_t* d, const uint32_t* s, const uint32_t* t, const uint32_t* m, int n, int S, int P) {
  if (BlitSimd()) {
    MaskWipeRowSse2(d, s, t, m, n, S, P);
  } else {
    MaskWipeRowScalar(d, s, t, m, n, S, P);
  }
}
