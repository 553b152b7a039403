// The AVX2 form of the screen fade: the SSE2 steps on eight pixels at once.
// Unpacking and packing work within each 128-bit half alike, so the pixels
// come back in their places; the bytes equal the plain kernel's.
#include <immintrin.h>

#include <cstdint>

#include "base/graphics/avx2_target.h"
#include "base/graphics/span_kernels.h"

namespace {

ZAV_AVX2_BEGIN

void FadeEightsAvx2(uint32_t* p, size_t n, const FadeArgs& a) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i screen = _mm256_set1_epi16(static_cast<short>(a.screen));
  const __m256i colour = _mm256_set1_epi64x(static_cast<int64_t>(
      static_cast<uint64_t>(static_cast<uint16_t>(a.colour[0])) |
      static_cast<uint64_t>(static_cast<uint16_t>(a.colour[1])) << 16 |
      static_cast<uint64_t>(static_cast<uint16_t>(a.colour[2])) << 32 |
      static_cast<uint64_t>(static_cast<uint16_t>(a.colour[3])) << 48));
  for (size_t i = 0; i + 8 <= n; i += 8) {
    __m256i* at = reinterpret_cast<__m256i*>(p + i);
    const __m256i v = _mm256_loadu_si256(at);
    __m256i lo = _mm256_slli_epi16(_mm256_unpacklo_epi8(v, zero), 1);
    __m256i hi = _mm256_slli_epi16(_mm256_unpackhi_epi8(v, zero), 1);
    lo = _mm256_add_epi16(_mm256_mulhi_epu16(lo, screen), colour);
    hi = _mm256_add_epi16(_mm256_mulhi_epu16(hi, screen), colour);
    _mm256_storeu_si256(at, _mm256_packus_epi16(lo, hi));
  }
}

ZAV_AVX2_END

}  // namespace

void FadeSpanAvx2(uint32_t* p, size_t n, const FadeArgs& a) {
  FadeEightsAvx2(p, n, a);
  const size_t done = n / 8 * 8;
  if (done < n) FadeSpanScalar(p + done, n - done, a);
}
