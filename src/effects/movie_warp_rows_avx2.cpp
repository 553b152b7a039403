/*
 * Maps a run of screen columns to picture points, and draws a row from such points, four at a
 * time. The mapping reads distances, inverses and the turn's cosine and sine from WarpRun's
 * tables, stores all four points, then replaces the doubtful ones through WarpSourceDirect. It
 * finishes its last columns through WarpRunPlain, while the drawing returns its count and leaves
 * the remaining pixels to the caller. Neither keeps state between calls.
 */
#include <immintrin.h>

#include <climits>
#include <cstdint>

#include "base/graphics/avx2_target.h"
#include "effects/movie_warp_rows.h"

ZAV_AVX2_BEGIN

// The plain rule four columns at a time: the sums may round differently
// from the plain ones (fused products), but a point is kept only when its
// rounding stands far from a whole number, else the direct formula gives it.
void WarpRunAvx2(const WarpRun& r, int x0, int x1, int64_t at0, int step, int64_t* sx, int64_t* sy) {
  const WarpFrame& f = *r.frame;
  const __m256d inverse = _mm256_set1_pd(f.inverse), ten = _mm256_set1_pd(10), half = _mm256_set1_pd(0.5);
  const __m256d one = _mm256_set1_pd(1), margin = _mm256_set1_pd(1e-12), dy = _mm256_set1_pd(static_cast<double>(r.dyi));
  const __m256d sign = _mm256_set1_pd(-0.0), zero = _mm256_setzero_pd(), four = _mm256_set1_pd(4);
  const __m128i oneI = _mm_set1_epi32(1);
  const __m256d all = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
  const __m256i offX = _mm256_set1_epi64x(f.offX), offY = _mm256_set1_epi64x(f.offY);
  const double dx0 = static_cast<double>(int64_t{x0} - r.cx);
  __m256d dx = _mm256_setr_pd(dx0, dx0 + 1, dx0 + 2, dx0 + 3);
  int x = x0;
  int64_t at = at0;
  for (; x + 4 <= x1; x += 4, at += 4 * step, dx = _mm256_add_pd(dx, four)) {
    __m256d d, iv;
    if (step > 0) {
      d = _mm256_loadu_pd(r.dist + at);
      iv = _mm256_loadu_pd(r.inv + at);
    } else {
      // Lane 0 belongs to column x, so a falling run loads from at - 3 and reverses: with at = 10,
      // entries 7..10 become 10, 9, 8, 7.
      d = _mm256_permute4x64_pd(_mm256_loadu_pd(r.dist + at - 3), 0x1B);
      iv = _mm256_permute4x64_pd(_mm256_loadu_pd(r.inv + at - 3), 0x1B);
    }
    const __m256d scaled = _mm256_mul_pd(d, inverse);
    // The conversions give 32-bit integers, so the scaled distance must fit them and its tenths
    // must lie inside the cosine and sine tables. CMovieWarpMap::BeginFrame turns the fast rows on
    // only within such bounds.
    const __m256d R = _mm256_cvtepi32_pd(_mm_max_epi32(_mm256_cvttpd_epi32(scaled), oneI));
    const __m128i tenths = _mm256_cvttpd_epi32(_mm256_mul_pd(scaled, ten));
    const __m256d cs = _mm256_mask_i32gather_pd(zero, r.cosine, tenths, all, 8);
    const __m256d sn = _mm256_mask_i32gather_pd(zero, r.sine, tenths, all, 8);
    const __m256d c = _mm256_mul_pd(dx, iv), n = _mm256_mul_pd(dy, iv);
    // dx and dy times the inverse distance are the cosine and sine of the pixel's angle; the
    // addition formulas turn it without a trigonometric call.
    const __m256d X = _mm256_add_pd(_mm256_mul_pd(_mm256_sub_pd(_mm256_mul_pd(c, cs), _mm256_mul_pd(n, sn)), R), half);
    const __m256d Y = _mm256_add_pd(_mm256_mul_pd(_mm256_add_pd(_mm256_mul_pd(n, cs), _mm256_mul_pd(c, sn)), R), half);
    const __m128i ix = _mm256_cvttpd_epi32(X), iy = _mm256_cvttpd_epi32(Y);
    // Clearing the sign bit makes the distance positive for negative points too: X = -2.3
    // truncates to -2 and leaves 0.3.
    const __m256d fx = _mm256_andnot_pd(sign, _mm256_sub_pd(X, _mm256_cvtepi32_pd(ix)));
    const __m256d fy = _mm256_andnot_pd(sign, _mm256_sub_pd(Y, _mm256_cvtepi32_pd(iy)));
    // The margin grows with the radius: R = 999 gives 1e-9.
    const __m256d e = _mm256_mul_pd(margin, _mm256_add_pd(R, one)), top = _mm256_sub_pd(one, e);
    // The centre has d = 0 and a stored inverse of 0, which gives no direction, so it takes the
    // direct formula.
    __m256d ok = _mm256_and_pd(_mm256_cmp_pd(d, zero, _CMP_GT_OQ), _mm256_cmp_pd(fx, e, _CMP_GT_OQ));
    ok = _mm256_and_pd(ok, _mm256_and_pd(_mm256_cmp_pd(fx, top, _CMP_LT_OQ), _mm256_cmp_pd(fy, e, _CMP_GT_OQ)));
    ok = _mm256_and_pd(ok, _mm256_cmp_pd(fy, top, _CMP_LT_OQ));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(sx + x), _mm256_add_epi64(_mm256_cvtepi32_epi64(ix), offX));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(sy + x), _mm256_add_epi64(_mm256_cvtepi32_epi64(iy), offY));
    const int kept = _mm256_movemask_pd(ok);
    if (kept != 0xF)
      for (int k = 0; k < 4; ++k)
        if (!(kept >> k & 1)) WarpSourceDirect(int64_t{x + k} - r.cx, r.dyi, f, &sx[x + k], &sy[x + k]);
  }
  WarpRunPlain(r, x, x1, at, step, sx, sy);
}

// Four points a step: their mask values and pixels read, blended in
// 16-bit lanes (each product below 65536 as in the plain rule) and chosen
// by the mask value. x / 100 for x up to 25500 is (x 5243) >> 19.
int WarpDrawRowAvx2(uint32_t* row, const int64_t* sx, const int64_t* sy, int n, const WarpPicture& p) {
  // Outside points read pixel 0, so the picture needs at least one pixel, and the index multiply
  // takes only the low 32 bits of the width. Returning 0 leaves the whole row to the caller.
  if (p.width < 1 || p.height < 1 || p.width > INT32_MAX) return 0;
  const __m256i before = _mm256_set1_epi64x(-1), w = _mm256_set1_epi64x(p.width), h = _mm256_set1_epi64x(p.height);
  const __m256i lanes = _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6);
  const __m128i zero = _mm_setzero_si128(), colour = _mm_set1_epi32(0x00FFFFFF);
  const __m128i full = _mm_set1_epi32(255), v256 = _mm_set1_epi16(256);
  const __m128i spread = _mm_setr_epi8(0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12);
  const __m128i opacity = _mm_set1_epi32(p.opacity * 5243);
  const bool scaled = p.opacity != 100;
  int x = 0;
  for (; x + 4 <= n; x += 4) {
    const __m256i X = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sx + x));
    const __m256i Y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sy + x));
    const __m256i inside = _mm256_and_si256(_mm256_and_si256(_mm256_cmpgt_epi64(X, before), _mm256_cmpgt_epi64(w, X)),
                                            _mm256_and_si256(_mm256_cmpgt_epi64(Y, before), _mm256_cmpgt_epi64(h, Y)));
    const __m256i at = _mm256_add_epi64(_mm256_mul_epu32(Y, w), X);
    // Read one by one (faster than a gather on the processors at hand); a
    // point outside the picture reads pixel 0 with mask value 0.
    const __m256i safe = _mm256_and_si256(at, inside);
    const __m128i lo64 = _mm256_castsi256_si128(safe), hi64 = _mm256_extracti128_si256(safe, 1);
    const int64_t i0 = _mm_cvtsi128_si64(lo64), i1 = _mm_extract_epi64(lo64, 1);
    const int64_t i2 = _mm_cvtsi128_si64(hi64), i3 = _mm_extract_epi64(hi64, 1);
    const __m128i valid = _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(inside, lanes));
    __m128i a = _mm_and_si128(_mm_setr_epi32(p.mask[i0], p.mask[i1], p.mask[i2], p.mask[i3]), valid);
    const __m128i s = _mm_setr_epi32(static_cast<int>(p.pixels[i0]), static_cast<int>(p.pixels[i1]),
                                     static_cast<int>(p.pixels[i2]), static_cast<int>(p.pixels[i3]));
    // With a = 200 and opacity 50, 10000 x 5243 >> 19 = 100.
    if (scaled) a = _mm_srli_epi32(_mm_mullo_epi32(a, opacity), 19);
    // Four copies: the common case inside an opaque picture.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, full)) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
    const __m128i ab = _mm_shuffle_epi8(a, spread);
    const __m128i aLo = _mm_cvtepu8_epi16(ab), aHi = _mm_cvtepu8_epi16(_mm_srli_si128(ab, 8));
    // The weights add up to 256, so a sum is at most 255 x 256 = 65280 and fits an unsigned lane:
    // 200 over 100 at a = 128 gives 38400 >> 8 = 150.
    auto mix = [&](__m128i s16, __m128i d16, __m128i a16) {
      return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(s16, a16), _mm_mullo_epi16(d16, _mm_sub_epi16(v256, a16))), 8);
    };
    const __m128i lo = mix(_mm_cvtepu8_epi16(s), _mm_cvtepu8_epi16(d), aLo);
    const __m128i hi = mix(_mm_cvtepu8_epi16(_mm_srli_si128(s, 8)), _mm_cvtepu8_epi16(_mm_srli_si128(d, 8)), aHi);
    __m128i out = _mm_and_si128(_mm_packus_epi16(lo, hi), colour);
    // Weight 255 would still let 1/256 of the screen through, and the blend has cleared the fourth
    // byte, so both ends take whole pixels instead. Points outside have a = 0 and keep the
    // screen's.
    out = _mm_blendv_epi8(out, s, _mm_cmpeq_epi32(a, full));
    out = _mm_blendv_epi8(out, d, _mm_cmpeq_epi32(a, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), out);
  }
  return x;
}

ZAV_AVX2_END
