// The status graph blends eight pixels a step, for a processor with AVX2,
// the last few through a buffer of eight; the same bytes as the plain rows
// (graph_fill.cpp).
#include <immintrin.h>

#include <algorithm>
#include <cstring>

#include "base/graphics/avx2_target.h"
#include "parts/status/graph_fill.h"

ZAV_AVX2_BEGIN

namespace {

// (v x w) >> 8 per 16-bit lane of the low or high pixels of each half of q.
inline __m256i Weigh(__m256i q, bool high, __m256i w) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i lanes = high ? _mm256_unpackhi_epi8(q, zero) : _mm256_unpacklo_epi8(q, zero);
  return _mm256_srli_epi16(_mm256_mullo_epi16(lanes, w), 8);
}

inline __m256i Load(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
inline void Store(uint32_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

}  // namespace

size_t GraphColorSpanAvx2(uint32_t* p, size_t n, uint32_t colour, int opacity) {
  const int a = std::clamp(opacity, 0, 255);
  const short keep = static_cast<short>(255 - a);
  short share[3];
  for (int k = 0; k < 3; ++k) share[k] = static_cast<short>((((colour >> (8 * k)) & 0xFF) * a) >> 8);
  const __m256i add = _mm256_set_epi16(0, share[2], share[1], share[0], 0, share[2], share[1], share[0], 0, share[2],
                                       share[1], share[0], 0, share[2], share[1], share[0]);
  const __m256i mul = _mm256_set_epi16(0, keep, keep, keep, 0, keep, keep, keep, 0, keep, keep, keep, 0, keep, keep,
                                       keep);
  auto group = [&](uint32_t* q8) {
    const __m256i q = Load(q8);
    const __m256i lo = _mm256_add_epi16(Weigh(q, false, mul), add);
    const __m256i hi = _mm256_add_epi16(Weigh(q, true, mul), add);
    Store(q8, _mm256_packus_epi16(lo, hi));
  };
  size_t i = 0;
  for (; i + 8 <= n; i += 8) group(p + i);
  // The last few pixels as one group through a buffer of eight: short spans
  // (the tips of sectors and triangles) are most of a chart's spans.
  if (i < n) {
    uint32_t tail[8] = {};
    std::memcpy(tail, p + i, (n - i) * 4);
    group(tail);
    std::memcpy(p + i, tail, (n - i) * 4);
  }
  return n;
}

size_t GraphPictureSpanAvx2(uint32_t* p, size_t n, const uint32_t* src, const uint8_t* mask) {
  const __m256i full = _mm256_set1_epi16(255);
  const __m256i colourOnly = _mm256_set1_epi32(0x00FFFFFF);
  auto group = [&](uint32_t* d, const uint32_t* s8, const uint8_t* m8) {
    __m256i a32;
    if (m8) {
      long long m;
      std::memcpy(&m, m8, 8);
      // Each pixel's mask byte in both 16-bit halves of its 32 bits, in the
      // pixel order of the two 128-bit halves.
      const __m256i w = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(m));
      a32 = _mm256_or_si256(w, _mm256_slli_epi32(w, 16));
    } else {
      a32 = _mm256_set1_epi32(0x00FF00FF);
    }
    const __m256i aLo = _mm256_unpacklo_epi32(a32, a32), aHi = _mm256_unpackhi_epi32(a32, a32);
    const __m256i s = Load(s8), c = Load(d);
    const __m256i lo = _mm256_add_epi16(Weigh(s, false, aLo), Weigh(c, false, _mm256_sub_epi16(full, aLo)));
    const __m256i hi = _mm256_add_epi16(Weigh(s, true, aHi), Weigh(c, true, _mm256_sub_epi16(full, aHi)));
    Store(d, _mm256_and_si256(_mm256_packus_epi16(lo, hi), colourOnly));
  };
  size_t i = 0;
  for (; i + 8 <= n; i += 8) group(p + i, src + i, mask ? mask + i : nullptr);
  if (i < n) {
    const size_t k = n - i;
    uint32_t d[8] = {}, s8[8] = {};
    uint8_t m8[8] = {};
    std::memcpy(d, p + i, k * 4);
    std::memcpy(s8, src + i, k * 4);
    if (mask) std::memcpy(m8, mask + i, k);
    group(d, s8, mask ? m8 : nullptr);
    std::memcpy(p + i, d, k * 4);
  }
  return n;
}

ZAV_AVX2_END
