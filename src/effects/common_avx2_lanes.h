// The lanes the effects' AVX2 rows work in: eight pixels a register, the
// even bytes (blue, red) and the odd bytes (green, fourth) of each pixel in
// its two 16-bit halves. For files built with ZAV_AVX2 only; each includer
// gets its own copy (internal linkage), built for AVX2.
#pragma once

#include <immintrin.h>

#include <cstdint>

#include "base/graphics/avx2_target.h"

namespace {

ZAV_AVX2_BEGIN

inline __m256i Load8(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
inline void Store8(uint32_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
// Blue and red, each in the low byte of its 16-bit half.
inline __m256i Even(__m256i v) { return _mm256_and_si256(v, _mm256_set1_epi32(0x00FF00FF)); }
// Green and the fourth byte, each in the low byte of its 16-bit half.
inline __m256i Odd(__m256i v) { return _mm256_srli_epi16(v, 8); }
// Eight mask bytes, each in both 16-bit halves of its pixel.
inline __m256i Mask8(const uint8_t* m) {
  const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(m));
  return _mm256_cvtepu8_epi16(_mm_unpacklo_epi8(v, v));
}

ZAV_AVX2_END

}  // namespace
