#include "effects/motion/haze_row.h"

#include <immintrin.h>

#include <cstdlib>

#include "base/graphics/avx2_target.h"
#include "base/graphics/blit_kernels.h"
#include "effects/motion/motion_draw.h"

namespace {

inline uint32_t Haze(uint32_t dst, uint32_t src) { return ScaleBytes(dst, 160) + ScaleBytes(src, 96); }

// Four pixels at once: both inputs are loaded before anything is stored, so
// reads inside the block see the row as it was, as the pixel walk does.
inline void HazeFour(uint32_t* at, const uint32_t* from) {
  const __m128i zero = _mm_setzero_si128(), colours = _mm_set1_epi32(0x00FFFFFF);
  const __m128i d = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), colours);
  const __m128i s = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from)), colours);
  const __m128i k160 = _mm_set1_epi16(160), k96 = _mm_set1_epi16(96);
  auto half = [&](__m128i dv, __m128i sv) {
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(dv, k160), 8), _mm_srli_epi16(_mm_mullo_epi16(sv, k96), 8));
  };
  const __m128i lo = half(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero));
  const __m128i hi = half(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_packus_epi16(lo, hi));
}

}  // namespace

void HazeRowPlain(uint32_t* row, int width, int d) {
  if (std::abs(static_cast<int64_t>(d)) >= width) return;
  if (d >= 0) {
    for (int x = 0; x < width - d; ++x) row[x] = Haze(row[x], row[x + d]);
  } else {
    for (int x = width - 1; x >= -d; --x) row[x] = Haze(row[x], row[x + d]);
  }
}

void HazeRowSse2(uint32_t* row, int width, int d) {
  if (std::abs(static_cast<int64_t>(d)) >= width) return;
  if (d >= 0) {
    int x = 0;
    for (; x + 4 <= width - d; x += 4) HazeFour(row + x, row + x + d);
    for (; x < width - d; ++x) row[x] = Haze(row[x], row[x + d]);
  } else {
    int x = width - 1;
    for (; x - 3 >= -d; x -= 4) HazeFour(row + x - 3, row + x - 3 + d);
    for (; x >= -d; --x) row[x] = Haze(row[x], row[x + d]);
  }
}

namespace {

ZAV_AVX2_BEGIN

// Eight pixels at once, both inputs loaded before the store. Each byte is
// taken to the high half of a 16-bit lane, so that the high half of its
// product with w is (c x w) >> 8: blue and red by a shift, green by a mask
// that also drops the fourth byte; the two sums stay below 256.
inline void HazeEight(uint32_t* at, const uint32_t* from) {
  const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
  const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
  const __m256i k160 = _mm256_set1_epi16(160), k96 = _mm256_set1_epi16(96);
  const __m256i green = _mm256_set1_epi32(0x0000FF00);
  const __m256i even = _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_slli_epi16(d, 8), k160),
                                        _mm256_mulhi_epu16(_mm256_slli_epi16(s, 8), k96));
  const __m256i odd = _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_and_si256(d, green), k160),
                                       _mm256_mulhi_epu16(_mm256_and_si256(s, green), k96));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), _mm256_or_si256(even, _mm256_slli_epi16(odd, 8)));
}

ZAV_AVX2_END

}  // namespace

ZAV_AVX2_BEGIN

void HazeRowAvx2(uint32_t* row, int width, int d) {
  if (std::abs(static_cast<int64_t>(d)) >= width) return;
  if (d >= 0) {
    int x = 0;
    for (; x + 8 <= width - d; x += 8) HazeEight(row + x, row + x + d);
    for (; x < width - d; ++x) row[x] = Haze(row[x], row[x + d]);
  } else {
    int x = width - 1;
    for (; x - 7 >= -d; x -= 8) HazeEight(row + x - 7, row + x - 7 + d);
    for (; x >= -d; --x) row[x] = Haze(row[x], row[x + d]);
  }
}

ZAV_AVX2_END

void HazeRow(uint32_t* row, int width, int d) {
  if (!BlitSimd()) return HazeRowPlain(row, width, d);
  CpuHasAvx2() ? HazeRowAvx2(row, width, d) : HazeRowSse2(row, width, d);
}
