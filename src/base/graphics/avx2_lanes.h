// The lanes the AVX2 rows of blits and effects work in: eight pixels a
// register, the even bytes (blue, red) and the odd bytes (green, fourth) of
// each pixel in its two 16-bit halves. For files built with ZAV_AVX2 only; each includer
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
// Pixels from the 16-bit sums of the even and the odd bytes: each result
// is its sum's high byte, which for the odd bytes already stands in place.
inline __m256i JoinHigh(__m256i evenSums, __m256i oddSums) {
  return _mm256_or_si256(_mm256_srli_epi16(evenSums, 8), _mm256_and_si256(oddSums, _mm256_set1_epi32(0xFF00FF00u)));
}
// (s * ws + d * wd) >> 8 per byte, the weights in both halves of each lane;
// the caller keeps 255 (ws + wd) below 65536.
inline __m256i Mix8(__m256i s, __m256i d, __m256i ws, __m256i wd) {
  return JoinHigh(_mm256_add_epi16(_mm256_mullo_epi16(Even(s), ws), _mm256_mullo_epi16(Even(d), wd)),
                  _mm256_add_epi16(_mm256_mullo_epi16(Odd(s), ws), _mm256_mullo_epi16(Odd(d), wd)));
}
// Eight mask bytes, each in both 16-bit halves of its pixel.
inline __m256i Mask8(const uint8_t* m) {
  const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(m));
  return _mm256_cvtepu8_epi16(_mm_unpacklo_epi8(v, v));
}

ZAV_AVX2_END

}  // namespace
