/*
 * Rescales contrast and embosses runs of 32-bit pixels in place, treating all four bytes of a
 * pixel alike. Each entry point picks the widest loop the processor and the BlitSimd switch allow,
 * and hands what is left to the next narrower one: AVX2 takes groups of eight, SSE2 groups of
 * four, the plain loop the rest. A run of 15 pixels is thus split 8, 4 and 3. The loops must agree
 * to the byte, or a seam would show where one takes over from another.
 */
#include "effects/filters/filter_spans.h"

#include <emmintrin.h>

#include <algorithm>

#include "base/graphics/blit_kernels.h"

namespace {

inline int ByteOf(uint32_t p, int i) { return static_cast<int>((p >> (8 * i)) & 0xFF); }

inline __m128i Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store(uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

}  // namespace

void ContrastSpanScalar(uint32_t* p, size_t n, int k) {
  for (size_t i = 0; i < n; ++i) {
    uint32_t out = 0;
    for (int c = 0; c < 4; ++c) {
      // The factors 4 and 64 together make 256, so the shift by 16 leaves (c - 128) k / 256, while
      // each factor still fits the signed 16-bit multiply of the SIMD loops. With k 128, c 200
      // gives 288 x 8192 >> 16 = 36, so 164. The shift rounds down, also below zero: with k 1, c
      // 127 stays 127 but c 129 becomes 128.
      const int v = (((4 * (ByteOf(p[i], c) - 128)) * (64 * k)) >> 16) + 128;
      out |= static_cast<uint32_t>(std::clamp(v, 0, 255)) << (8 * c);
    }
    p[i] = out;
  }
}

void ContrastSpanSse2(uint32_t* p, size_t n, int k) {
  const __m128i zero = _mm_setzero_si128(), mid = _mm_set1_epi16(128);
  const __m128i scale = _mm_set1_epi16(static_cast<short>(64 * k));
  auto half = [&](__m128i c) {
    return _mm_add_epi16(_mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(c, mid), 2), scale), mid);
  };
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i v = Load(p + i);
    // Unpacking and packing with the same register order puts the bytes back in place, and the
    // pack's saturation does the work of the plain loop's clamp.
    Store(p + i, _mm_packus_epi16(half(_mm_unpacklo_epi8(v, zero)), half(_mm_unpackhi_epi8(v, zero))));
  }
  ContrastSpanScalar(p + i, n - i, k);
}

void ContrastSpan(uint32_t* p, size_t n, int k) {
  if (!BlitSimd()) return ContrastSpanScalar(p, n, k);
  const size_t done = CpuHasAvx2() ? ContrastSpanAvx2(p, n, k) : 0;
  ContrastSpanSse2(p + done, n - done, k);
}

void EmbossSpanScalar(uint32_t* p, size_t n, int l) {
  for (size_t i = 0; i < n; ++i) {
    // Going upwards matters: p[i + 1] is read before its own turn to be overwritten. The last step
    // reads p[n], which must be readable but is not changed.
    const uint32_t c = p[i], d = p[i + 1];
    uint32_t out = 0;
    for (int b = 0; b < 4; ++b) {
      const int cb = ByteOf(c, b);
      const int e = ((cb - ByteOf(d, b)) >> 1) + 128;
      // The two products are shifted separately, so adding them before the shift could change the
      // result. With l 128, c 200 and d 100, e is 178 and the sum 89 + 100 = 189; l 0 leaves c as
      // it is.
      const int v = (((4 * e) * (64 * l)) >> 16) + (((4 * cb) * (64 * (256 - l))) >> 16);
      out |= static_cast<uint32_t>(std::clamp(v, 0, 255)) << (8 * b);
    }
    p[i] = out;
  }
}

void EmbossSpanSse2(uint32_t* p, size_t n, int l) {
  const __m128i zero = _mm_setzero_si128(), mid = _mm_set1_epi16(128);
  const __m128i we = _mm_set1_epi16(static_cast<short>(64 * l));
  const __m128i wc = _mm_set1_epi16(static_cast<short>(64 * (256 - l)));
  auto half = [&](__m128i c, __m128i d) {
    const __m128i e = _mm_add_epi16(_mm_srai_epi16(_mm_sub_epi16(c, d), 1), mid);
    return _mm_add_epi16(_mm_mulhi_epi16(_mm_slli_epi16(e, 2), we),
                         _mm_mulhi_epi16(_mm_slli_epi16(c, 2), wc));
  };
  size_t i = 0;
  // The neighbours are loaded before the group is stored, so each pixel is
  // weighed against its neighbour's old value as in the plain loop.
  for (; i + 4 <= n; i += 4) {
    const __m128i c = Load(p + i), d = Load(p + i + 1);
    Store(p + i, _mm_packus_epi16(half(_mm_unpacklo_epi8(c, zero), _mm_unpacklo_epi8(d, zero)),
                                  half(_mm_unpackhi_epi8(c, zero), _mm_unpackhi_epi8(d, zero))));
  }
  EmbossSpanScalar(p + i, n - i, l);
}

void EmbossSpan(uint32_t* p, size_t n, int l) {
  if (!BlitSimd()) return EmbossSpanScalar(p, n, l);
  if (!CpuHasAvx2()) return EmbossSpanSse2(p, n, l);
  // The wide part must come first: its last pixel needs the old value of p[done], which the SSE2
  // loop then overwrites.
  const size_t done = EmbossSpanAvx2(p, n, l);
  EmbossSpanSse2(p + done, n - done, l);
}
