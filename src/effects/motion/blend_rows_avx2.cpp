// AVX2 forms of the tint, the masked and keyed fades and the zoom blur rows:
// eight pixels a step, the blue and red bytes of each pixel in the low
// bytes of its two 16-bit lanes and the green byte in the first (the
// fourth byte's products in the second are dropped), so every product kept
// stays below 65536 as in the plain rules and the bytes come out the same. Each does the whole row: the last pixels go through the
// plain rule.
#include <immintrin.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/graphics/avx2_target.h"
#include "base/graphics/blit_kernels.h"
#include "base/graphics/avx2_lanes.h"
#include "effects/motion/blend_rows.h"
#include "effects/motion/motion_draw.h"

namespace {

ZAV_AVX2_BEGIN

// (c x w) >> 8 of every colour byte, w per 16-bit lane at most 256; the
// fourth byte 0.
inline __m256i Scale8(__m256i v, __m256i w) {
  const __m256i e = _mm256_srli_epi16(_mm256_mullo_epi16(Even(v), w), 8);
  const __m256i o = _mm256_and_si256(_mm256_mullo_epi16(Odd(v), w), _mm256_set1_epi32(0x0000FF00));
  return _mm256_or_si256(e, o);
}
// (s x a >> 8) + (d x (256 - a) >> 8) of every colour byte.
inline __m256i Split8(__m256i s, __m256i d, __m256i a) {
  return _mm256_add_epi32(Scale8(s, a), Scale8(d, _mm256_sub_epi16(_mm256_set1_epi16(256), a)));
}
// (s x a + d x b) >> 8 of every colour byte, a + b at most 256.
inline __m256i Whole8(__m256i s, __m256i a, __m256i d, __m256i b) {
  const __m256i e = _mm256_srli_epi16(
      _mm256_add_epi16(_mm256_mullo_epi16(Even(s), a), _mm256_mullo_epi16(Even(d), b)), 8);
  const __m256i o = _mm256_add_epi16(_mm256_mullo_epi16(Odd(s), a), _mm256_mullo_epi16(Odd(d), b));
  return _mm256_or_si256(e, _mm256_and_si256(o, _mm256_set1_epi32(0x0000FF00)));
}
inline uint64_t Eight(const uint8_t* m) {
  uint64_t v;
  std::memcpy(&v, m, 8);
  return v;
}

ZAV_AVX2_END

}  // namespace

ZAV_AVX2_BEGIN

void KeyedFadeRowAvx2(uint32_t* d, const uint32_t* s, int n, uint32_t key, uint32_t a) {
  const __m256i keys = _mm256_set1_epi32(static_cast<int>(key)), w = _mm256_set1_epi16(static_cast<short>(a));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i sv = Load8(s + i), dv = Load8(d + i);
    const __m256i drawn = a == 256 ? sv : Split8(sv, dv, w);
    Store8(d + i, _mm256_blendv_epi8(drawn, dv, _mm256_cmpeq_epi32(sv, keys)));
  }
  KeyedFadeRowPlain(d + i, s + i, n - i, key, a);
}

void MaskedFadeRowAvx2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, uint32_t a) {
  const __m256i level = _mm256_set1_epi16(static_cast<short>(a)), zero = _mm256_setzero_si256();
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    if (Eight(m + i) == 0) continue;
    const __m256i mv = Mask8(m + i), dv = Load8(d + i);
    const __m256i mixed = Split8(Load8(s + i), dv, _mm256_srli_epi16(_mm256_mullo_epi16(mv, level), 8));
    Store8(d + i, _mm256_blendv_epi8(mixed, dv, _mm256_cmpeq_epi16(mv, zero)));
  }
  MaskedFadeRowPlain(d + i, s + i, m + i, n - i, a);
}

void TintRowAvx2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, uint32_t tint, uint32_t level) {
  const __m256i tints = _mm256_set1_epi32(static_cast<int>(tint));
  const __m256i rest = _mm256_set1_epi16(static_cast<short>(256 - level));
  const __m256i zero = _mm256_setzero_si256(), opaque = _mm256_set1_epi16(255);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const uint64_t m8 = Eight(m + i);
    if (m8 == 0) continue;
    // The tint plus the scaled picture, added as whole words as the plain rule adds them.
    const __m256i t = _mm256_add_epi32(tints, Scale8(Load8(s + i), rest));
    if (m8 == ~uint64_t{0}) {
      Store8(d + i, t);
      continue;
    }
    const __m256i mv = Mask8(m + i), dv = Load8(d + i);
    __m256i out = _mm256_blendv_epi8(Split8(t, dv, mv), t, _mm256_cmpeq_epi16(mv, opaque));
    out = _mm256_blendv_epi8(out, dv, _mm256_cmpeq_epi16(mv, zero));
    Store8(d + i, out);
  }
  TintRowPlain(d + i, s + i, m + i, n - i, tint, level);
}

void PlannedZoomBlurRowAvx2(uint32_t* dst, const uint32_t* src, const int32_t* column, const int32_t* plan, int n,
                            int dir, uint32_t a, uint32_t b) {
  const __m256i wa = _mm256_set1_epi16(static_cast<short>(a)), wb = _mm256_set1_epi16(static_cast<short>(b));
  const __m256i reversed = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0), seven = _mm256_set1_epi32(7);
  // The eight sources are read before the eight pixels are written: each
  // lies at or past the pixel that reads it, so none is written yet. The
  // plan's loads may take in pixels already written, but only those the
  // block's columns name are used.
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const int32_t* p = plan + 9 * (i / 8);
    uint32_t* d = dir > 0 ? dst + i : dst - i - 7;
    const int kind = p[0] & 3;
    __m256i sv;
    if (kind == 0) {
      const int32_t* c = column + i;
      sv = dir > 0 ? _mm256_setr_epi32(static_cast<int>(src[c[0]]), static_cast<int>(src[c[1]]), static_cast<int>(src[c[2]]),
                                       static_cast<int>(src[c[3]]), static_cast<int>(src[c[4]]), static_cast<int>(src[c[5]]),
                                       static_cast<int>(src[c[6]]), static_cast<int>(src[c[7]]))
                   : _mm256_setr_epi32(static_cast<int>(src[c[7]]), static_cast<int>(src[c[6]]), static_cast<int>(src[c[5]]),
                                       static_cast<int>(src[c[4]]), static_cast<int>(src[c[3]]), static_cast<int>(src[c[2]]),
                                       static_cast<int>(src[c[1]]), static_cast<int>(src[c[0]]));
    } else {
      const uint32_t* at = src + (p[0] >> 2);
      __m256i rel = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 1));
      if (dir < 0) rel = _mm256_permutevar8x32_epi32(rel, reversed);
      sv = _mm256_permutevar8x32_epi32(Load8(at), rel);
      if (kind == 2) sv = _mm256_blendv_epi8(sv, _mm256_permutevar8x32_epi32(Load8(at + 8), rel), _mm256_cmpgt_epi32(rel, seven));
    }
    Store8(d, Whole8(sv, wa, Load8(d), wb));
  }
  for (; i < n; ++i) dst[i * dir] = MixWhole256Pair(src[column[i]], a, dst[i * dir], b);
}

ZAV_AVX2_END

void PlannedZoomBlurRow(uint32_t* dst, const uint32_t* src, const int32_t* column, const int32_t* plan, int n, int dir,
                        uint32_t a, uint32_t b) {
  if (!BlitSimd()) return ZoomBlurRowPlain(dst, src, column, n, dir, a, b);
  if (CpuHasAvx2()) return PlannedZoomBlurRowAvx2(dst, src, column, plan, n, dir, a, b);
  ZoomBlurRowSse2(dst, src, column, n, dir, a, b);
}

void KeyedFadeRow(uint32_t* d, const uint32_t* s, int n, uint32_t key, uint32_t a) {
  if (!BlitSimd()) return KeyedFadeRowPlain(d, s, n, key, a);
  CpuHasAvx2() ? KeyedFadeRowAvx2(d, s, n, key, a) : KeyedFadeRowSse2(d, s, n, key, a);
}
void MaskedFadeRow(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, uint32_t a) {
  if (!BlitSimd()) return MaskedFadeRowPlain(d, s, m, n, a);
  CpuHasAvx2() ? MaskedFadeRowAvx2(d, s, m, n, a) : MaskedFadeRowSse2(d, s, m, n, a);
}
void TintRow(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, uint32_t tint, uint32_t level) {
  if (!BlitSimd()) return TintRowPlain(d, s, m, n, tint, level);
  CpuHasAvx2() ? TintRowAvx2(d, s, m, n, tint, level) : TintRowSse2(d, s, m, n, tint, level);
}
