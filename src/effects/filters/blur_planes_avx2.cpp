// The AVX2 forms of the blur loops. The 16-bit sums hold four columns of
// four lanes in a register, the 32-bit ones two; every product is taken in
// a width where it is exact (or, for the colour of the mask-weighted blur,
// modulo 65536 as the rule itself reduces it), so the sums and bytes are
// the plain loops' own.
#include <immintrin.h>

#include <cstring>

#include "base/graphics/avx2_target.h"
#include "effects/filters/blur_planes.h"

namespace {

ZAV_AVX2_BEGIN

inline __m256i Load(const void* p) { return _mm256_loadu_si256(static_cast<const __m256i*>(p)); }
inline void Store(void* p, __m256i v) { _mm256_storeu_si256(static_cast<__m256i*>(p), v); }
inline __m128i Load4(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

// Four pixels' bytes in 16-bit lanes.
inline __m256i Bytes16(const uint32_t* px) { return _mm256_cvtepu8_epi16(Load4(px)); }
// The colour lanes of four columns (the fourth 0), and 1 in the fourth.
inline __m256i ColourLanes16() { return _mm256_set1_epi64x(0x0000FFFFFFFFFFFFll); }
inline __m256i CountLane16() { return _mm256_set1_epi64x(static_cast<long long>(1ull << 48)); }

// Running totals of four columns of 16-bit lanes (64 bits a column): the
// totals inside each half, then the low half's last carried into the high
// half; carry (every column the total before the group) is added and
// becomes the group's last total.
inline __m256i Running16(__m256i x, __m256i& carry) {
  x = _mm256_add_epi16(x, _mm256_slli_si256(x, 8));
  x = _mm256_add_epi16(x, _mm256_blend_epi32(_mm256_setzero_si256(), _mm256_permute4x64_epi64(x, 0x55), 0xF0));
  const __m256i t = _mm256_add_epi16(x, carry);
  carry = _mm256_add_epi16(carry, _mm256_permute4x64_epi64(x, 0xFF));
  return t;
}

// With the count in the fourth lane, a row that enters as another leaves
// leaves the count as it is.
template <bool kCount, bool kLeave, bool kEnter>
size_t Step16Run(uint16_t* s, uint16_t* t, const uint32_t* leave, const uint32_t* enter, size_t n) {
  uint64_t first;
  std::memcpy(&first, t, 8);
  __m256i carry = _mm256_set1_epi64x(static_cast<long long>(first));
  size_t c = 0;
  for (; c + 4 <= n; c += 4) {
    __m256i x = Load(s + 4 * c);
    if constexpr (kLeave && kEnter) {
      __m256i d = _mm256_sub_epi16(Bytes16(enter + c), Bytes16(leave + c));
      if constexpr (kCount) d = _mm256_and_si256(d, ColourLanes16());
      x = _mm256_add_epi16(x, d);
    } else if constexpr (kEnter || kLeave) {
      __m256i d = Bytes16(kEnter ? enter + c : leave + c);
      if constexpr (kCount) d = _mm256_or_si256(_mm256_and_si256(d, ColourLanes16()), CountLane16());
      x = kEnter ? _mm256_add_epi16(x, d) : _mm256_sub_epi16(x, d);
    }
    if constexpr (kLeave || kEnter) Store(s + 4 * c, x);
    Store(t + 4 * (c + 1), Running16(x, carry));
  }
  return c;
}

template <bool kCount>
size_t Step16Of(uint16_t* s, uint16_t* t, const uint32_t* leave, const uint32_t* enter, size_t n) {
  if (leave && enter) return Step16Run<kCount, true, true>(s, t, leave, enter, n);
  if (leave) return Step16Run<kCount, true, false>(s, t, leave, enter, n);
  if (enter) return Step16Run<kCount, false, true>(s, t, leave, enter, n);
  return Step16Run<kCount, false, false>(s, t, leave, enter, n);
}

// Four pixels' blue, green and red times their mask byte, and the mask
// byte, in 16-bit lanes (each product at most 65025), widened to 32 bits:
// pixels 0 and 1 in lo, 2 and 3 in hi.
inline void Masked32(const uint32_t* px, const uint8_t* m, __m256i& lo, __m256i& hi) {
  const __m128i v = _mm_or_si128(_mm_and_si128(Load4(px), _mm_set1_epi32(0x00FFFFFF)), _mm_set1_epi32(0x01000000));
  int32_t m4;
  std::memcpy(&m4, m, 4);
  const __m128i spread = _mm_shuffle_epi8(_mm_cvtsi32_si128(m4), _mm_setr_epi8(0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3));
  const __m256i product = _mm256_mullo_epi16(_mm256_cvtepu8_epi16(v), _mm256_cvtepu8_epi16(spread));
  lo = _mm256_cvtepu16_epi32(_mm256_castsi256_si128(product));
  hi = _mm256_cvtepu16_epi32(_mm256_extracti128_si256(product, 1));
}

// Running totals of two columns of 32-bit lanes (128 bits a column).
inline __m256i Running32(__m256i x, __m256i& carry) {
  x = _mm256_add_epi32(x, _mm256_permute2x128_si256(x, x, 0x08));
  const __m256i t = _mm256_add_epi32(x, carry);
  carry = _mm256_add_epi32(carry, _mm256_permute4x64_epi64(x, 0xEE));
  return t;
}

// The change of four columns when one row leaves and another enters, in
// one multiply-add a lane: the entering and the leaving bytes side by side
// (the fourth 1), times the entering mask byte and the leaving one negated.
// Columns 0 and 1 in lo, 2 and 3 in hi.
inline void MaskedChange32(const uint32_t* leave, const uint8_t* leaveMask, const uint32_t* enter,
                           const uint8_t* enterMask, __m256i& lo, __m256i& hi) {
  const __m128i e = Load4(enter), l = Load4(leave);
  const __m256i ones = _mm256_set1_epi16(1);
  const __m256i a = _mm256_blend_epi16(_mm256_cvtepu8_epi16(_mm_unpacklo_epi8(e, l)), ones, 0xC0);
  const __m256i b = _mm256_blend_epi16(_mm256_cvtepu8_epi16(_mm_unpackhi_epi8(e, l)), ones, 0xC0);
  int32_t me, ml;
  std::memcpy(&me, enterMask, 4);
  std::memcpy(&ml, leaveMask, 4);
  const __m128i w = _mm_sign_epi16(_mm_cvtepu8_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(me), _mm_cvtsi32_si128(ml))),
                                   _mm_setr_epi16(1, -1, 1, -1, 1, -1, 1, -1));
  const __m256i w256 = _mm256_castsi128_si256(w);
  lo = _mm256_madd_epi16(a, _mm256_permutevar8x32_epi32(w256, _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1)));
  hi = _mm256_madd_epi16(b, _mm256_permutevar8x32_epi32(w256, _mm256_setr_epi32(2, 2, 2, 2, 3, 3, 3, 3)));
}

template <bool kLeave, bool kEnter>
size_t Step32Run(uint32_t* s, uint32_t* t, const uint32_t* leave, const uint8_t* leaveMask, const uint32_t* enter,
                 const uint8_t* enterMask, size_t n) {
  __m256i carry = _mm256_broadcastsi128_si256(Load4(t));
  size_t c = 0;
  for (; c + 4 <= n; c += 4) {
    __m256i x0 = Load(s + 4 * c), x1 = Load(s + 4 * c + 8);
    if constexpr (kLeave && kEnter) {
      __m256i lo, hi;
      MaskedChange32(leave + c, leaveMask + c, enter + c, enterMask + c, lo, hi);
      x0 = _mm256_add_epi32(x0, lo);
      x1 = _mm256_add_epi32(x1, hi);
    } else if constexpr (kLeave) {
      __m256i lo, hi;
      Masked32(leave + c, leaveMask + c, lo, hi);
      x0 = _mm256_sub_epi32(x0, lo);
      x1 = _mm256_sub_epi32(x1, hi);
    } else if constexpr (kEnter) {
      __m256i lo, hi;
      Masked32(enter + c, enterMask + c, lo, hi);
      x0 = _mm256_add_epi32(x0, lo);
      x1 = _mm256_add_epi32(x1, hi);
    }
    if constexpr (kLeave || kEnter) {
      Store(s + 4 * c, x0);
      Store(s + 4 * c + 8, x1);
    }
    Store(t + 4 * (c + 1), Running32(x0, carry));
    Store(t + 4 * (c + 3), Running32(x1, carry));
  }
  return c;
}

// Eight pixels from the 16-bit results of pixels 0-3 (a) and 4-7 (b), each
// at most 255.
inline __m256i Pack8(__m256i a, __m256i b) {
  return _mm256_permute4x64_epi64(_mm256_packus_epi16(a, b), 0xD8);
}

inline __m256i Window16(const uint16_t* lo, const uint16_t* hi, size_t x) {
  return _mm256_sub_epi16(Load(hi + 4 * x), Load(lo + 4 * x));
}

// ((S >> 1) x q) >> 14 held to 255: the product's high half shifted up by
// two and the top two bits of its low half.
inline __m256i Counted(__m256i S, __m256i q) {
  const __m256i half = _mm256_srli_epi16(S, 1);
  const __m256i v = _mm256_or_si256(_mm256_slli_epi16(_mm256_mulhi_epu16(half, q), 2),
                                    _mm256_srli_epi16(_mm256_mullo_epi16(half, q), 14));
  return _mm256_min_epu16(v, _mm256_set1_epi16(255));
}

// From three pixels on the reciprocal is below 16384, so the product
// shifted by 14 is the high half of the product with 4q; and it is at most
// 255 (the sum at most 255 N, the reciprocal at most 32768 / N).
inline __m256i CountedBy4q(__m256i S, __m256i q4) { return _mm256_mulhi_epu16(_mm256_srli_epi16(S, 1), q4); }

template <bool kSmallQ>
size_t CountPixelsOf(uint32_t* out, const uint16_t* lo, const uint16_t* hi, size_t n, uint32_t count, int32_t q) {
  const __m256i q16 = _mm256_set1_epi16(static_cast<short>(kSmallQ ? 4 * q : q));
  const __m256i want = _mm256_set1_epi64x(static_cast<long long>(uint64_t{count} << 48));
  const __m256i fourth = _mm256_set1_epi64x(static_cast<long long>(0xFFFFull << 48));
  size_t x = 0;
  for (; x + 8 <= n; x += 8) {
    const __m256i a = Window16(lo, hi, x), b = Window16(lo, hi, x + 4);
    const __m256i same = _mm256_and_si256(_mm256_cmpeq_epi64(_mm256_and_si256(a, fourth), want),
                                          _mm256_cmpeq_epi64(_mm256_and_si256(b, fourth), want));
    if (_mm256_movemask_epi8(same) != -1) break;
    if (count == 0) continue;
    if constexpr (kSmallQ)
      Store(out + x, Pack8(CountedBy4q(a, q16), CountedBy4q(b, q16)));
    else
      Store(out + x, Pack8(Counted(a, q16), Counted(b, q16)));
  }
  return x;
}

size_t CountPixels(uint32_t* out, const uint16_t* lo, const uint16_t* hi, size_t n, uint32_t count, int32_t q) {
  return q < 16384 ? CountPixelsOf<true>(out, lo, hi, n, count, q) : CountPixelsOf<false>(out, lo, hi, n, count, q);
}

inline __m256i WindowValue(__m256i S, __m256i q) {
  // At most 32638, so the signed pack holds it to 255.
  return _mm256_slli_epi16(_mm256_mulhi_epu16(_mm256_srli_epi16(S, 1), q), 1);
}

size_t WindowValues(uint32_t* out, const uint16_t* lo, const uint16_t* hi, size_t n, int32_t recip) {
  const __m256i q = _mm256_set1_epi16(static_cast<short>(recip));
  size_t x = 0;
  for (; x + 8 <= n; x += 8)
    Store(out + x, Pack8(WindowValue(Window16(lo, hi, x), q), WindowValue(Window16(lo, hi, x + 4), q)));
  return x;
}

// Four masked windows from their 32-bit sums (pixels 0, 1 in s0 and 2, 3 in
// s1) over the screen's pixels d (16-bit lanes in the order 0, 2, 1, 3, as
// the packs leave them). Every step is the plain rule in 16 bits: a window's
// sums are below 2^24, so S >> 16 is below 256 and the mask sum below
// 65536; the colour is taken modulo 65536 as the rule says; the sum of the
// colour and the screen's share saturates at 65535, whose high byte is the
// 255 the rule holds the byte to.
inline __m256i Masked4(__m256i s0, __m256i s1, __m256i d, __m256i q) {
  const __m256i low = _mm256_set1_epi32(0xFFFF);
  const __m256i lo = _mm256_packus_epi32(_mm256_and_si256(s0, low), _mm256_and_si256(s1, low));
  const __m256i hi = _mm256_packus_epi32(_mm256_srli_epi32(s0, 16), _mm256_srli_epi32(s1, 16));
  // 2 x (((lo >> 1) x q) >> 16): the colour's second term in the colour
  // lanes, the average mask a in the fourth.
  const __m256i part = _mm256_slli_epi16(_mm256_mulhi_epu16(_mm256_srli_epi16(lo, 1), q), 1);
  const __m256i fourth = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15,  //
                                          6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
  const __m256i a = _mm256_shuffle_epi8(part, fourth);
  const __m256i colourLanes = _mm256_set1_epi64x(0x0000FFFFFFFFFFFFll);
  const __m256i colour = _mm256_and_si256(_mm256_add_epi16(_mm256_mullo_epi16(hi, q), part), colourLanes);
  const __m256i behind = _mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(254), a));
  const __m256i v = _mm256_srli_epi16(_mm256_adds_epu16(colour, behind), 8);
  const __m256i empty = _mm256_shuffle_epi8(_mm256_cmpeq_epi16(lo, _mm256_setzero_si256()), fourth);
  return _mm256_blendv_epi8(v, d, empty);
}

size_t MaskedPixels(uint32_t* out, const uint32_t* lo, const uint32_t* hi, size_t n, int32_t recip) {
  const __m256i q = _mm256_set1_epi16(static_cast<short>(recip));
  // Screen pixels to the order of the packs: 0, 2, 4, 6, 1, 3, 5, 7.
  const __m256i spread = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7), gather = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  const __m256i zero = _mm256_setzero_si256();
  size_t x = 0;
  for (; x + 8 <= n; x += 8) {
    const uint32_t *l = lo + 4 * x, *h = hi + 4 * x;
    const __m256i d = _mm256_permutevar8x32_epi32(Load(out + x), spread);
    const __m256i a = Masked4(_mm256_sub_epi32(Load(h), Load(l)), _mm256_sub_epi32(Load(h + 8), Load(l + 8)),
                              _mm256_unpacklo_epi8(d, zero), q);
    const __m256i b = Masked4(_mm256_sub_epi32(Load(h + 16), Load(l + 16)), _mm256_sub_epi32(Load(h + 24), Load(l + 24)),
                              _mm256_unpackhi_epi8(d, zero), q);
    Store(out + x, _mm256_permutevar8x32_epi32(_mm256_packus_epi16(a, b), gather));
  }
  return x;
}

ZAV_AVX2_END

}  // namespace

size_t BlurStep16Avx2(uint16_t* s, uint16_t* t, bool count, const uint32_t* leave, const uint32_t* enter, size_t n) {
  return count ? Step16Of<true>(s, t, leave, enter, n) : Step16Of<false>(s, t, leave, enter, n);
}

size_t BlurStep32Avx2(uint32_t* s, uint32_t* t, const uint32_t* leave, const uint8_t* leaveMask,
                      const uint32_t* enter, const uint8_t* enterMask, size_t n) {
  if (leave && enter) return Step32Run<true, true>(s, t, leave, leaveMask, enter, enterMask, n);
  if (leave) return Step32Run<true, false>(s, t, leave, leaveMask, enter, enterMask, n);
  if (enter) return Step32Run<false, true>(s, t, leave, leaveMask, enter, enterMask, n);
  return Step32Run<false, false>(s, t, leave, leaveMask, enter, enterMask, n);
}

size_t BlurCountPixelsAvx2(uint32_t* out, const uint16_t* lo, const uint16_t* hi, size_t n, uint32_t count,
                           int32_t q) {
  return CountPixels(out, lo, hi, n, count, q);
}

size_t BlurMaskedPixelsAvx2(uint32_t* out, const uint32_t* lo, const uint32_t* hi, size_t n, int32_t recip) {
  return MaskedPixels(out, lo, hi, n, recip);
}

size_t BlurWindowValuesAvx2(uint32_t* out, const uint16_t* lo, const uint16_t* hi, size_t n, int32_t recip) {
  return WindowValues(out, lo, hi, n, recip);
}
