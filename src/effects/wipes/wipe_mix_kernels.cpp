/*
 * Mixes two pixel rows into a third in three ways: adding one scaled by k, fading towards the
 * product of both, or choosing per pixel from a list. The plain functions define the bytes, and
 * the packed ones do the same sums in 16-bit lanes and leave the last few pixels to them. The
 * functions without a suffix choose the path on each call. Each pixel or block is read before it
 * is stored, so d may be the same row as either input.
 */
#include "effects/wipes/wipe_mix_kernels.h"

#include <immintrin.h>

#include <algorithm>

#include "base/graphics/avx2_target.h"
#include "base/graphics/blit_kernels.h"
#include "base/graphics/avx2_lanes.h"

// Only t is scaled: s = 180, t = 200 and k = 128 give 180 + 100 = 280, capped to 255. With k = 0
// the row is s unchanged.
void WipeAddRowScalar(uint32_t* d, const uint32_t* s, const uint32_t* t, int n, int k) {
  const uint32_t K = static_cast<uint32_t>(k);
  for (int i = 0; i < n; ++i) {
    uint32_t out = 0;
    for (int c = 0; c < 32; c += 8)
      out |= std::min<uint32_t>(255, ((s[i] >> c) & 0xFF) + ((((t[i] >> c) & 0xFF) * K) >> 8)) << c;
    d[i] = out;
  }
}

// Fades from b to (o x b) >> 8. For b = 200 and o = 128 the product is 100, so k = 0 gives 200, k
// = 128 gives 150 and k = 256 gives 100.
void WipeMultiRowScalar(uint32_t* d, const uint32_t* b, const uint32_t* o, int n, int k) {
  const uint32_t K = static_cast<uint32_t>(k);
  for (int i = 0; i < n; ++i) {
    uint32_t out = 0;
    for (int c = 0; c < 32; c += 8) {
      const uint32_t bv = (b[i] >> c) & 0xFF, ov = (o[i] >> c) & 0xFF;
      // The two parts are added before the shift; shifting each alone would lose up to one level.
      out |= ((bv * (256 - K) + ((ov * bv) >> 8) * K) >> 8) << c;
    }
    d[i] = out;
  }
}

namespace {

// Runs mix on the low and the high two pixels of each block of four, widened to 16 bits a channel.
// tail must be the plain form of the same mix and take the rows in the same order, or the end of a
// row would differ from the rest.
template <class Mix>
void Rows4(uint32_t* d, const uint32_t* a, const uint32_t* b, int n, Mix mix, void (*tail)(uint32_t*, const uint32_t*, const uint32_t*, int, int), int k) {
  const __m128i zero = _mm_setzero_si128();
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i av = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
    const __m128i bv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    const __m128i lo = mix(_mm_unpacklo_epi8(av, zero), _mm_unpacklo_epi8(bv, zero));
    const __m128i hi = mix(_mm_unpackhi_epi8(av, zero), _mm_unpackhi_epi8(bv, zero));
    // The saturating pack is the cap at 255 of the additive mix; the multiplying mix never exceeds
    // 255.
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
  // Both weights go up to 256, so they need 16-bit lanes, and the sum of the two products is at
  // most 256 x 255 = 65280.
  const __m128i R = _mm_set1_epi16(static_cast<int16_t>(256 - k));
  Rows4(d, b, o, n,
        [&](__m128i bv, __m128i ov) {
          const __m128i q = _mm_srli_epi16(_mm_mullo_epi16(ov, bv), 8);
          return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(bv, R), _mm_mullo_epi16(q, K)), 8);
        },
        WipeMultiRowScalar, k);
}

void WipeSelectRowScalar(uint32_t* d, const uint32_t* s, const uint32_t* t, const int32_t* pick, int n) {
  for (int i = 0; i < n; ++i) d[i] = pick[i] ? t[i] : s[i];
}

namespace {

ZAV_AVX2_BEGIN

// Pixels back from their even and odd byte results.
inline __m256i Join(__m256i even, __m256i odd) { return _mm256_or_si256(even, _mm256_slli_epi16(odd, 8)); }
inline __m256i AddBytes(__m256i sv, __m256i tv, __m256i K) {
  // Capped here because Join does not saturate.
  return _mm256_min_epu16(_mm256_add_epi16(sv, _mm256_srli_epi16(_mm256_mullo_epi16(tv, K), 8)), _mm256_set1_epi16(0xFF));
}
// Needs no cap: the weights add up to 256 and the product is never above bv, so the result is at
// most bv.
inline __m256i MultiBytes(__m256i bv, __m256i ov, __m256i K, __m256i R) {
  const __m256i q = _mm256_srli_epi16(_mm256_mullo_epi16(ov, bv), 8);
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(bv, R), _mm256_mullo_epi16(q, K)), 8);
}

ZAV_AVX2_END

}  // namespace

ZAV_AVX2_BEGIN

void WipeAddRowAvx2(uint32_t* d, const uint32_t* s, const uint32_t* t, int n, int k) {
  const __m256i K = _mm256_set1_epi16(static_cast<int16_t>(k));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i sv = Load8(s + i), tv = Load8(t + i);
    Store8(d + i, Join(AddBytes(Even(sv), Even(tv), K), AddBytes(Odd(sv), Odd(tv), K)));
  }
  if (i < n) WipeAddRowScalar(d + i, s + i, t + i, n - i, k);
}

void WipeMultiRowAvx2(uint32_t* d, const uint32_t* b, const uint32_t* o, int n, int k) {
  const __m256i K = _mm256_set1_epi16(static_cast<int16_t>(k)), R = _mm256_set1_epi16(static_cast<int16_t>(256 - k));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i bv = Load8(b + i), ov = Load8(o + i);
    Store8(d + i, Join(MultiBytes(Even(bv), Even(ov), K, R), MultiBytes(Odd(bv), Odd(ov), K, R)));
  }
  if (i < n) WipeMultiRowScalar(d + i, b + i, o + i, n - i, k);
}

void WipeSelectRowAvx2(uint32_t* d, const uint32_t* s, const uint32_t* t, const int32_t* pick, int n) {
  const __m256i zero = _mm256_setzero_si256();
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pick + i));
    // The compare marks the lanes where pick is zero, and the blend takes its second row where
    // marked, hence t first and s second.
    Store8(d + i, _mm256_blendv_epi8(Load8(t + i), Load8(s + i), _mm256_cmpeq_epi32(p, zero)));
  }
  // Called even when nothing is left, as the plain loop does nothing for n = 0.
  WipeSelectRowScalar(d + i, s + i, t + i, pick + i, n - i);
}

ZAV_AVX2_END

void WipeAddRow(uint32_t* d, const uint32_t* s, const uint32_t* t, int n, int k) {
  if (!BlitSimd()) return WipeAddRowScalar(d, s, t, n, k);
  CpuHasAvx2() ? WipeAddRowAvx2(d, s, t, n, k) : WipeAddRowSse2(d, s, t, n, k);
}

void WipeMultiRow(uint32_t* d, const uint32_t* b, const uint32_t* o, int n, int k) {
  if (!BlitSimd()) return WipeMultiRowScalar(d, b, o, n, k);
  CpuHasAvx2() ? WipeMultiRowAvx2(d, b, o, n, k) : WipeMultiRowSse2(d, b, o, n, k);
}

void WipeSelectRow(uint32_t* d, const uint32_t* s, const uint32_t* t, const int32_t* pick, int n) {
  // There is no SSE2 form, so a processor without AVX2 takes the plain loop.
  if (BlitSimd() && CpuHasAvx2()) return WipeSelectRowAvx2(d, s, t, pick, n);
  WipeSelectRowScalar(d, s, t, pick, n);
}
