// A step the effects' SSE2 rows share.
#pragma once

#include <emmintrin.h>

#include <cstdint>

// Sixteen pixels from p each get their own byte of `amounts` added to each
// of their four bytes, saturated at 255.
inline void AddAmounts16(uint32_t* p, __m128i amounts) {
  const __m128i l = _mm_unpacklo_epi8(amounts, amounts), h = _mm_unpackhi_epi8(amounts, amounts);
  const __m128i q[4] = {_mm_unpacklo_epi16(l, l), _mm_unpackhi_epi16(l, l), _mm_unpacklo_epi16(h, h),
                        _mm_unpackhi_epi16(h, h)};
  for (int g = 0; g < 4; ++g) {
    __m128i* d = reinterpret_cast<__m128i*>(p + 4 * g);
    _mm_storeu_si128(d, _mm_adds_epu8(_mm_loadu_si128(d), q[g]));
  }
}
