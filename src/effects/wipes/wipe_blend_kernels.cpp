/*
 * Blends a run of pixels from two rows while one weight falls and the other rises by the same step
 * per pixel. The plain path walks the weights pixel by pixel and defines the result; the SSE2 path
 * walks them two at a time, and the AVX2 path computes them directly from the pixel number. Both
 * packed paths pass the rest of a run to the plain path with the weights that pixel would have
 * had. Each pixel is read before it is written, so d may be the same row as t or s.
 */
#include "effects/wipes/wipe_blend_kernels.h"

#include <immintrin.h>

#include <algorithm>

#include "base/graphics/avx2_target.h"
#include "base/graphics/blit_kernels.h"

namespace {

// A weight of 256 keeps a channel whole: 200 x 256 >> 8 = 200. Weights up to 257 cannot wrap, as
// 255 x 257 = 65535; above that the mask drops high bits, so 200 x 400 = 80000 becomes 14464 and
// gives 56.
uint32_t BlendPixel(uint32_t t, uint32_t s, int a, int b) {
  uint32_t out = 0;
  for (int c = 0; c < 32; c += 8) {
    const uint32_t tv = ((((t >> c) & 0xFF) * static_cast<uint32_t>(a)) & 0xFFFF) >> 8;
    const uint32_t sv = ((((s >> c) & 0xFF) * static_cast<uint32_t>(b)) & 0xFFFF) >> 8;
    out |= std::min<uint32_t>(tv + sv, 255) << c;
  }
  return out;
}

}  // namespace

// The first pixel uses a and b as given. From a = 256, b = 0 and step = 64 the pairs are 256/0,
// 192/64, 128/128, 64/192, 0/256. Nothing stops b at 256, so the run's length decides how far the
// source weight rises.
void WipeBlendRunScalar(uint32_t* d, const uint32_t* t, const uint32_t* s, int n, int a, int b, int step) {
  for (int i = 0; i < n; ++i) {
    d[i] = BlendPixel(t[i], s[i], a, b);
    a = std::max(a - step, 0);
    b = std::min(b + step, 65535);
  }
}

void WipeBlendRunSse2(uint32_t* d, const uint32_t* t, const uint32_t* s, int n, int a, int b, int step) {
  const __m128i zero = _mm_setzero_si128();
  int i = 0;
  for (; i + 2 <= n; i += 2) {
    // Weights of the second pixel of the pair, with the same limits as the plain walk.
    const int a1 = std::max(a - step, 0), b1 = std::min(b + step, 65535);
    // The arguments run from the highest lane down, so the second pixel's weight comes first and
    // the first pixel's fills the low four lanes.
    const __m128i wa = _mm_set_epi16(static_cast<int16_t>(a1), static_cast<int16_t>(a1), static_cast<int16_t>(a1),
                                     static_cast<int16_t>(a1), static_cast<int16_t>(a), static_cast<int16_t>(a),
                                     static_cast<int16_t>(a), static_cast<int16_t>(a));
    const __m128i wb = _mm_set_epi16(static_cast<int16_t>(b1), static_cast<int16_t>(b1), static_cast<int16_t>(b1),
                                     static_cast<int16_t>(b1), static_cast<int16_t>(b), static_cast<int16_t>(b),
                                     static_cast<int16_t>(b), static_cast<int16_t>(b));
    const __m128i tv = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(t + i)), zero);
    const __m128i sv = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + i)), zero);
    // The low 16 bits of a product are the same for signed and unsigned factors, so weights above
    // 32767 work too. Each term is at most 255, and the pack below caps their sum.
    const __m128i sum = _mm_adds_epu16(_mm_srli_epi16(_mm_mullo_epi16(tv, wa), 8), _mm_srli_epi16(_mm_mullo_epi16(sv, wb), 8));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(sum, zero));
    a = std::max(a1 - step, 0);
    b = std::min(b1 + step, 65535);
  }
  if (i < n) WipeBlendRunScalar(d + i, t + i, s + i, n - i, a, b, step);
}

namespace {

ZAV_AVX2_BEGIN

// Each pixel's weight in both 16-bit halves of its lane.
inline __m256i Halves(__m256i w) { return _mm256_or_si256(w, _mm256_slli_epi32(w, 16)); }
// min(255, (t x a & 0xFFFF) >> 8 + (s x b & 0xFFFF) >> 8) of two bytes a lane.
inline __m256i Mix(__m256i tv, __m256i sv, __m256i wa, __m256i wb) {
  // The cap has to be made here, because the results are joined by shifts and no saturating pack
  // follows.
  return _mm256_min_epu16(
      _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(tv, wa), 8), _mm256_srli_epi16(_mm256_mullo_epi16(sv, wb), 8)),
      _mm256_set1_epi16(0xFF));
}

ZAV_AVX2_END

}  // namespace

ZAV_AVX2_BEGIN

void WipeBlendRunAvx2(uint32_t* d, const uint32_t* t, const uint32_t* s, int n, int a, int b, int step) {
  // With a rising step and weights in 16 bits the weights of pixel i are
  // max(a - i step, 0) and min(b + i step, 65535), as the walk makes them;
  // else the walk itself.
  if (step < 0 || step > (1 << 16) || a < 0 || a > 65535 || b < 0 || b > 65535 || n > (1 << 14))
    return WipeBlendRunScalar(d, t, s, n, a, b, step);
  // Offsets of the eight pixels within a block. With a = 256 and step = 10, the block at i = 8 has
  // done = 80 and weights 176 down to 106. The limits above keep i x step within 2^30, so these
  // sums fit 32-bit lanes.
  const __m256i lane = _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(step));
  const __m256i zero = _mm256_setzero_si256(), top = _mm256_set1_epi32(65535), low = _mm256_set1_epi16(0xFF);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i done = _mm256_set1_epi32(i * step);
    // Limited while still 32 bits wide: a negative weight copied into 16-bit halves would turn
    // into a large one.
    const __m256i wa = Halves(_mm256_max_epi32(_mm256_sub_epi32(_mm256_set1_epi32(a), _mm256_add_epi32(done, lane)), zero));
    const __m256i wb = Halves(_mm256_min_epi32(_mm256_add_epi32(_mm256_set1_epi32(b), _mm256_add_epi32(done, lane)), top));
    const __m256i tv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t + i));
    const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    // Bytes 0 and 2 of each pixel, then bytes 1 and 3, so no unpacking across lanes is needed.
    const __m256i even = Mix(_mm256_and_si256(tv, low), _mm256_and_si256(sv, low), wa, wb);
    const __m256i odd = Mix(_mm256_srli_epi16(tv, 8), _mm256_srli_epi16(sv, 8), wa, wb);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_or_si256(even, _mm256_slli_epi16(odd, 8)));
  }
  if (i < n)
    WipeBlendRunScalar(d + i, t + i, s + i, n - i, std::max(a - i * step, 0), std::min(b + i * step, 65535), step);
}

ZAV_AVX2_END

void WipeBlendRun(uint32_t* d, const uint32_t* t, const uint32_t* s, int n, int a, int b, int step) {
  if (!BlitSimd()) return WipeBlendRunScalar(d, t, s, n, a, b, step);
  CpuHasAvx2() ? WipeBlendRunAvx2(d, t, s, n, a, b, step) : WipeBlendRunSse2(d, t, s, n, a, b, step);
}
