#include "effects/wipes/wipe_mix_kernels.h"

#include <emmintrin.h>

#include <algorithm>

#include "base/graphics/blit_kernels.h"

void WipeAddRowScalar(uint32_t* d, const uint32_t* s, const uint32_t* t, int n, int k) {
  const uint32_t K = static_cast<uint32_t>(k);
  for (int i = 0; i < n; ++i) {
    uint32_t out = 0;
    for (int c = 0; c < 32; c += 8)
      out |= std::min<uint32_t>(255, ((s[i] >> c) & 0xFF) + ((((t[i] >> c) & 0xFF) * K) >> 8)) << c;
    d[i] = out;
  }
}

void WipeMultiRowScalar(uint32_t* d, const uint32_t* b, const uint32_t* o, int n, int k) {
  const uint32_t K = static_cast<uint32_t>(k);
  for (int i = 0; i < n; ++i) {
    uint32_t out = 0;
    for (int c = 0; c < 32; c += 8) {
      const uint32_t bv = (b[i] >> c) & 0xFF, ov = (o[i] >> c) & 0xFF;
      out |= ((bv * (256 - K) + ((ov * bv) >> 8) * K) >> 8) << c;
    }
    d[i] = out;
  }
}

namespace {

template <class Mix>
void Rows4(uint32_t* d, const uint32_t* a, const uint32_t* b, int n, Mix mix, void (*tail)(uint32_t*, const uint32_t*, const uint32_t*, int, int), int k) {
  const __m128i zero = _mm_setzero_si128();
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i av = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
    const __m128i bv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    const __m128i lo = mix(_mm_unpacklo_epi8(av, zero), _mm_unpacklo_epi8(bv, zero));
    const __m128i hi = mix(_mm_unpackhi_epi8(av, zero), _mm_unpackhi_epi8(bv, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
  }
  if (i < n) tail(d + i, a + i, b + i, n - i, k);
}

}  // namespace

void WipeAddRowSse2(uint32_t* d, const uint32_t* s, const uint32_t* t, int n, int k) {
  const __m128i K = _mm_set1_epi16(static_cast<int16_t>(k));
  Rows4(d, s, t, n, [&](__m128i sv, __m128i tv) { return _mm_adds_epu16(sv, _mm_srli_epi16(_mm_mullo_epi16(tv, K), 8)); },
        WipeAddRowScalar, k);
}

void WipeMultiRowSse2(uint32_t* d, const uint32_t* b, const uint32_t* o, int n, int k) {
  const __m128i K = _mm_set1_epi16(static_cast<int16_t>(k));
  const __m128i R = _mm_set1_epi16(static_cast<int16_t>(256 - k));
  Rows4(d, b, o, n,
        [&](__m128i bv, __m128i ov) {
          const __m128i q = _mm_srli_epi16(_mm_mullo_epi16(ov, bv), 8);
          return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(bv, R), _mm_mullo_epi16(q, K)), 8);
        },
        WipeMultiRowScalar, k);
}

void WipeAddRow(uint32_t* d, const uint32_t* s, const uint32_t* t, int n, int k) {
  if (BlitSimd()) {
    WipeAddRowSse2(d, s, t, n, k);
  } else {
    WipeAddRowScalar(d, s, t, n, k);
  }
}

void WipeMultiRow(uint32_t* d, const uint32_t* b, const uint32_t* o, int n, int k) {
  if (BlitSimd()) {
    WipeMultiRowSse2(d, b, o, n, k);
  } else {
    WipeMultiRowScalar(d, b, o, n, k);
  }
}
