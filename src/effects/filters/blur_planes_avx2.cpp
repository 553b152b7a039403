// The AVX2 forms of the blur plane loops: eight columns (or screen pixels)
// a step in 32-bit lanes, every product below 2^31 as in the plain rules,
// so the sums and bytes are the same.
#include <immintrin.h>

#include "base/graphics/avx2_target.h"
#include "effects/filters/blur_planes.h"

namespace {

ZAV_AVX2_BEGIN

inline __m256i Load8(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
inline void Store8(uint32_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
// Byte k of each pixel in its 32-bit lane, by one byte shuffle.
inline __m256i Byte(__m256i v, int k) {
  const char z = static_cast<char>(0x80);
  const char a = static_cast<char>(k), b = static_cast<char>(4 + k), c = static_cast<char>(8 + k), d = static_cast<char>(12 + k);
  return _mm256_shuffle_epi8(v, _mm256_setr_epi8(a, z, z, z, b, z, z, z, c, z, z, z, d, z, z, z,  //
                                                 a, z, z, z, b, z, z, z, c, z, z, z, d, z, z, z));
}

// A picture row's lanes for eight columns.
inline __attribute__((always_inline)) void Lanes8(BlurLanes lanes, const uint32_t* px, const uint8_t* m, size_t c, __m256i lane[4]) {
  const __m256i v = Load8(px + c);
  lane[0] = Byte(v, 0);
  lane[1] = Byte(v, 1);
  lane[2] = Byte(v, 2);
  lane[3] = lanes == BlurLanes::kBytes ? _mm256_srli_epi32(v, 24) : _mm256_set1_epi32(1);
  if (lanes == BlurLanes::kMasked) {
    const __m256i w = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(m + c)));
#pragma GCC unroll 3
    for (int k = 0; k < 3; ++k) lane[k] = _mm256_mullo_epi32(lane[k], w);
    lane[3] = w;
  }
}

// The totals of eight column sums x after the totals carry (all eight lanes
// the total before them): a running sum inside each half, then the low
// half's last total carried into the high half. carry becomes the last.
inline __m256i Running(__m256i x, __m256i& carry) {
  x = _mm256_add_epi32(x, _mm256_slli_si256(x, 4));
  x = _mm256_add_epi32(x, _mm256_slli_si256(x, 8));
  const __m256i lowLast = _mm256_shuffle_epi32(x, 0xFF);
  x = _mm256_add_epi32(x, _mm256_add_epi32(_mm256_permute2x128_si256(lowLast, lowLast, 0x08), carry));
  carry = _mm256_permutevar8x32_epi32(x, _mm256_set1_epi32(7));
  return x;
}

// The four planes are written out one by one so that their sums and
// carries stay in registers.
template <BlurLanes kLanes, bool kLeave, bool kEnter>
size_t StepRun(uint32_t* const s[4], uint32_t* const t[4], const uint32_t* leave, const uint8_t* leaveMask,
               const uint32_t* enter, const uint8_t* enterMask, size_t n) {
  uint32_t *s0 = s[0], *s1 = s[1], *s2 = s[2], *s3 = s[3];
  uint32_t *t0 = t[0] + 1, *t1 = t[1] + 1, *t2 = t[2] + 1, *t3 = t[3] + 1;
  __m256i k0 = _mm256_set1_epi32(static_cast<int>(t[0][0])), k1 = _mm256_set1_epi32(static_cast<int>(t[1][0]));
  __m256i k2 = _mm256_set1_epi32(static_cast<int>(t[2][0])), k3 = _mm256_set1_epi32(static_cast<int>(t[3][0]));
  size_t c = 0;
  for (; c + 8 <= n; c += 8) {
    __m256i x0 = Load8(s0 + c), x1 = Load8(s1 + c), x2 = Load8(s2 + c), x3 = Load8(s3 + c);
    if constexpr (kLeave) {
      __m256i out[4];
      Lanes8(kLanes, leave, leaveMask, c, out);
      x0 = _mm256_sub_epi32(x0, out[0]);
      x1 = _mm256_sub_epi32(x1, out[1]);
      x2 = _mm256_sub_epi32(x2, out[2]);
      x3 = _mm256_sub_epi32(x3, out[3]);
    }
    if constexpr (kEnter) {
      __m256i in[4];
      Lanes8(kLanes, enter, enterMask, c, in);
      x0 = _mm256_add_epi32(x0, in[0]);
      x1 = _mm256_add_epi32(x1, in[1]);
      x2 = _mm256_add_epi32(x2, in[2]);
      x3 = _mm256_add_epi32(x3, in[3]);
    }
    if constexpr (kLeave || kEnter) {
      Store8(s0 + c, x0);
      Store8(s1 + c, x1);
      Store8(s2 + c, x2);
      Store8(s3 + c, x3);
    }
    Store8(t0 + c, Running(x0, k0));
    Store8(t1 + c, Running(x1, k1));
    Store8(t2 + c, Running(x2, k2));
    Store8(t3 + c, Running(x3, k3));
  }
  return c;
}

template <BlurLanes kLanes>
size_t StepOf(uint32_t* const s[4], uint32_t* const t[4], const uint32_t* leave, const uint8_t* leaveMask,
              const uint32_t* enter, const uint8_t* enterMask, size_t n) {
  if (leave && enter) return StepRun<kLanes, true, true>(s, t, leave, leaveMask, enter, enterMask, n);
  if (leave) return StepRun<kLanes, true, false>(s, t, leave, leaveMask, enter, enterMask, n);
  if (enter) return StepRun<kLanes, false, true>(s, t, leave, leaveMask, enter, enterMask, n);
  return StepRun<kLanes, false, false>(s, t, leave, leaveMask, enter, enterMask, n);
}

size_t Step(uint32_t* const s[4], uint32_t* const t[4], BlurLanes lanes, const uint32_t* leave,
            const uint8_t* leaveMask, const uint32_t* enter, const uint8_t* enterMask, size_t n) {
  switch (lanes) {
    case BlurLanes::kBytes:
      return StepOf<BlurLanes::kBytes>(s, t, leave, leaveMask, enter, enterMask, n);
    case BlurLanes::kCount:
      return StepOf<BlurLanes::kCount>(s, t, leave, leaveMask, enter, enterMask, n);
    case BlurLanes::kMasked:
      break;
  }
  return StepOf<BlurLanes::kMasked>(s, t, leave, leaveMask, enter, enterMask, n);
}

// The four lane sums of eight windows; the plane pointers are copied out
// so that the stores to the screen do not make them reread.
struct Windows {
  const uint32_t *l0, *l1, *l2, *l3, *h0, *h1, *h2, *h3;
  Windows(const uint32_t* const lo[4], const uint32_t* const hi[4])
      : l0(lo[0]), l1(lo[1]), l2(lo[2]), l3(lo[3]), h0(hi[0]), h1(hi[1]), h2(hi[2]), h3(hi[3]) {}
  void Sums8(size_t x, __m256i S[4]) const {
    S[0] = _mm256_sub_epi32(Load8(h0 + x), Load8(l0 + x));
    S[1] = _mm256_sub_epi32(Load8(h1 + x), Load8(l1 + x));
    S[2] = _mm256_sub_epi32(Load8(h2 + x), Load8(l2 + x));
    S[3] = _mm256_sub_epi32(Load8(h3 + x), Load8(l3 + x));
  }
};

inline __m256i Pack(const __m256i b[4]) {
  return _mm256_or_si256(_mm256_or_si256(b[0], _mm256_slli_epi32(b[1], 8)),
                         _mm256_or_si256(_mm256_slli_epi32(b[2], 16), _mm256_slli_epi32(b[3], 24)));
}

size_t CountPixels(uint32_t* out, const uint32_t* const lo[4], const uint32_t* const hi[4], size_t n,
                   const int32_t* recip) {
  const __m256i top = _mm256_set1_epi32(255), most = _mm256_set1_epi32(256), zero = _mm256_setzero_si256();
  const Windows win(lo, hi);
  size_t x = 0;
  for (; x + 8 <= n; x += 8) {
    __m256i S[4];
    win.Sums8(x, S);
    // Whole windows of a row count the same pixels, so one reciprocal
    // mostly serves the group; a group that differs gathers its own.
    const __m256i N = _mm256_min_epu32(S[3], most);
    const uint32_t first = static_cast<uint32_t>(_mm256_cvtsi256_si32(N));
    const __m256i same = _mm256_set1_epi32(static_cast<int>(first));
    const __m256i q = _mm256_movemask_epi8(_mm256_cmpeq_epi32(N, same)) == -1
                          ? _mm256_set1_epi32(recip[first])
                          : _mm256_i32gather_epi32(recip, N, 4);
    __m256i b[4];
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k)
      b[k] = _mm256_min_epu32(_mm256_srli_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(S[k], 1), q), 14), top);
    const __m256i keep = _mm256_cmpeq_epi32(S[3], zero);
    Store8(out + x, _mm256_blendv_epi8(Pack(b), Load8(out + x), keep));
  }
  return x;
}

size_t MaskedPixels(uint32_t* out, const uint32_t* const lo[4], const uint32_t* const hi[4], size_t n,
                    int32_t recip) {
  const __m256i q = _mm256_set1_epi32(recip), top = _mm256_set1_epi32(255), zero = _mm256_setzero_si256();
  const __m256i low = _mm256_set1_epi32(0xFFFF), most = _mm256_set1_epi32(254);
  const Windows win(lo, hi);
  size_t x = 0;
  for (; x + 8 <= n; x += 8) {
    __m256i S[4];
    win.Sums8(x, S);
    const __m256i alpha = _mm256_slli_epi32(_mm256_srli_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(S[3], 1), q), 16), 1);
    const __m256i weight = _mm256_sub_epi32(most, alpha);
    const __m256i d = Load8(out + x);
    __m256i b[4];
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) {
      __m256i v = _mm256_mullo_epi32(Byte(d, k), weight);
      if (k < 3) {
        const __m256i whole = _mm256_mullo_epi32(_mm256_srli_epi32(S[k], 16), q);
        const __m256i part = _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(_mm256_and_si256(S[k], low), 1), q), 16);
        v = _mm256_add_epi32(v, _mm256_and_si256(_mm256_add_epi32(whole, _mm256_slli_epi32(part, 1)), low));
      }
      b[k] = _mm256_min_epu32(_mm256_srli_epi32(v, 8), top);
    }
    Store8(out + x, _mm256_blendv_epi8(Pack(b), d, _mm256_cmpeq_epi32(S[3], zero)));
  }
  return x;
}

size_t WindowValues(uint32_t* out, const uint32_t* const lo[4], const uint32_t* const hi[4], size_t n,
                    int32_t recip) {
  const __m256i q = _mm256_set1_epi32(recip), top = _mm256_set1_epi32(255);
  const Windows win(lo, hi);
  size_t x = 0;
  for (; x + 8 <= n; x += 8) {
    __m256i S[4];
    win.Sums8(x, S);
    __m256i b[4];
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k)
      b[k] = _mm256_min_epu32(
          _mm256_slli_epi32(_mm256_srli_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(S[k], 1), q), 16), 1), top);
    Store8(out + x, Pack(b));
  }
  return x;
}

ZAV_AVX2_END

}  // namespace

size_t BlurStepAvx2(uint32_t* const s[4], uint32_t* const t[4], BlurLanes lanes, const uint32_t* leave,
                    const uint8_t* leaveMask, const uint32_t* enter, const uint8_t* enterMask, size_t n) {
  return Step(s, t, lanes, leave, leaveMask, enter, enterMask, n);
}
size_t BlurCountPixelsAvx2(uint32_t* out, const uint32_t* const lo[4], const uint32_t* const hi[4], size_t n,
                           const int32_t* recip) {
  return CountPixels(out, lo, hi, n, recip);
}
size_t BlurMaskedPixelsAvx2(uint32_t* out, const uint32_t* const lo[4], const uint32_t* const hi[4], size_t n,
                            int32_t recip) {
  return MaskedPixels(out, lo, hi, n, recip);
}
size_t BlurWindowValuesAvx2(uint32_t* out, const uint32_t* const lo[4], const uint32_t* const hi[4], size_t n,
                            int32_t recip) {
  return WindowValues(out, lo, hi, n, recip);
}
