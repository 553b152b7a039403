#include <immintrin.h>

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
      d = _mm256_permute4x64_pd(_mm256_loadu_pd(r.dist + at - 3), 0x1B);
      iv = _mm256_permute4x64_pd(_mm256_loadu_pd(r.inv + at - 3), 0x1B);
    }
    const __m256d scaled = _mm256_mul_pd(d, inverse);
    const __m256d R = _mm256_cvtepi32_pd(_mm_max_epi32(_mm256_cvttpd_epi32(scaled), oneI));
    const __m128i tenths = _mm256_cvttpd_epi32(_mm256_mul_pd(scaled, ten));
    const __m256d cs = _mm256_mask_i32gather_pd(zero, r.cosine, tenths, all, 8);
    const __m256d sn = _mm256_mask_i32gather_pd(zero, r.sine, tenths, all, 8);
    const __m256d c = _mm256_mul_pd(dx, iv), n = _mm256_mul_pd(dy, iv);
    const __m256d X = _mm256_add_pd(_mm256_mul_pd(_mm256_sub_pd(_mm256_mul_pd(c, cs), _mm256_mul_pd(n, sn)), R), half);
    const __m256d Y = _mm256_add_pd(_mm256_mul_pd(_mm256_add_pd(_mm256_mul_pd(n, cs), _mm256_mul_pd(c, sn)), R), half);
    const __m128i ix = _mm256_cvttpd_epi32(X), iy = _mm256_cvttpd_epi32(Y);
    const __m256d fx = _mm256_andnot_pd(sign, _mm256_sub_pd(X, _mm256_cvtepi32_pd(ix)));
    const __m256d fy = _mm256_andnot_pd(sign, _mm256_sub_pd(Y, _mm256_cvtepi32_pd(iy)));
    const __m256d e = _mm256_mul_pd(margin, _mm256_add_pd(R, one)), top = _mm256_sub_pd(one, e);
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

ZAV_AVX2_END
