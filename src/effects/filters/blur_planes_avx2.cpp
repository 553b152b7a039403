// The AVX2 forms of the blur loops. A register holds four columns of four
// 16-bit lanes; every product is taken in a width where it is exact (or,
// for the colour of the mask-weighted blur, modulo 65536 as the rule itself
// reduces it), so the sums and bytes are the plain loops' own.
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
// byte (each product at most 65025), split into their low bytes (low) and
// their high bytes (high), in 16-bit lanes.
inline void Masked16(const uint32_t* px, const uint8_t* m, __m256i& low, __m256i& high) {
  const __m256i v = _mm256_or_si256(_mm256_and_si256(Bytes16(px), ColourLanes16()), CountLane16());
  int32_t m4;
  std::memcpy(&m4, m, 4);
  const char z = static_cast<char>(0x80);
  const __m256i w = _mm256_shuffle_epi8(_mm256_set1_epi32(m4), _mm256_setr_epi8(0, z, 0, z, 0, z, 0, z, 1, z, 1, z, 1, z, 1, z,  //
                                                                                2, z, 2, z, 2, z, 2, z, 3, z, 3, z, 3, z, 3, z));
  const __m256i product = _mm256_mullo_epi16(v, w);
  low = _mm256_and_si256(product, _mm256_set1_epi16(0xFF));
  high = _mm256_srli_epi16(product, 8);
}

template <bool kLeave, bool kEnter>
size_t StepMaskedRun(uint16_t* sLow, uint16_t* tLow, uint16_t* sHigh, uint16_t* tHigh, const uint32_t* leave,
                     const uint8_t* leaveMask, const uint32_t* enter, const uint8_t* enterMask, size_t n) {
  uint64_t firstLow, firstHigh;
  std::memcpy(&firstLow, tLow, 8);
  std::memcpy(&firstHigh, tHigh, 8);
  __m256i carryLow = _mm256_set1_epi64x(static_cast<long long>(firstLow));
  __m256i carryHigh = _mm256_set1_epi64x(static_cast<long long>(firstHigh));
  size_t c = 0;
  for (; c + 4 <= n; c += 4) {
    __m256i xl = Load(sLow + 4 * c), xh = Load(sHigh + 4 * c);
    if constexpr (kLeave && kEnter) {
      __m256i el, eh, ll, lh;
      Masked16(enter + c, enterMask + c, el, eh);
      Masked16(leave + c, leaveMask + c, ll, lh);
      xl = _mm256_add_epi16(xl, _mm256_sub_epi16(el, ll));
      xh = _mm256_add_epi16(xh, _mm256_sub_epi16(eh, lh));
    } else if constexpr (kEnter) {
      __m256i el, eh;
      Masked16(enter + c, enterMask + c, el, eh);
      xl = _mm256_add_epi16(xl, el);
      xh = _mm256_add_epi16(xh, eh);
    } else if constexpr (kLeave) {
      __m256i ll, lh;
      Masked16(leave + c, leaveMask + c, ll, lh);
      xl = _mm256_sub_epi16(xl, ll);
      xh = _mm256_sub_epi16(xh, lh);
    }
    if constexpr (kLeave || kEnter) {
      Store(sLow + 4 * c, xl);
      Store(sHigh + 4 * c, xh);
    }
    Store(tLow + 4 * (c + 1), Running16(xl, carryLow));
    Store(tHigh + 4 * (c + 1), Running16(xh, carryHigh));
  }
  return c;
}

// Rows of four columns (64 bits a column) become the columns of the four
// rows, and back.
inline void Transpose4(__m256i r[4]) {
  const __m256i a = _mm256_unpacklo_epi64(r[0], r[1]), b = _mm256_unpackhi_epi64(r[0], r[1]);
  const __m256i c = _mm256_unpacklo_epi64(r[2], r[3]), d = _mm256_unpackhi_epi64(r[2], r[3]);
  r[0] = _mm256_permute2x128_si256(a, c, 0x20);
  r[1] = _mm256_permute2x128_si256(b, d, 0x20);
  r[2] = _mm256_permute2x128_si256(a, c, 0x31);
  r[3] = _mm256_permute2x128_si256(b, d, 0x31);
}

// Running totals of four rows' sums of four columns (row j's in r[j]):
// with a register holding one column of each row, the total across the
// rows is one addition a column; carry holds every row's total before the
// group and becomes its last.
inline void Running16x4(__m256i r[4], __m256i& carry) {
  Transpose4(r);
  r[0] = _mm256_add_epi16(r[0], carry);
  r[1] = _mm256_add_epi16(r[1], r[0]);
  r[2] = _mm256_add_epi16(r[2], r[1]);
  r[3] = _mm256_add_epi16(r[3], r[2]);
  carry = r[3];
  Transpose4(r);
}

inline __m256i FirstTotals(uint16_t* const t[4]) {
  long long first[4];
  for (int j = 0; j < 4; ++j) std::memcpy(&first[j], t[j], 8);
  return _mm256_setr_epi64x(first[0], first[1], first[2], first[3]);
}

template <bool kCount>
size_t Step16x4Of(uint16_t* s, uint16_t* const t[4], const int count[4], const uint32_t* const leave[4],
                  const uint32_t* const enter[4], size_t n) {
  __m256i delta[4];
  for (int j = 0; j < 4; ++j)
    delta[j] = _mm256_set1_epi64x(static_cast<long long>(uint64_t{static_cast<uint16_t>(count[j])} << 48));
  __m256i carry = FirstTotals(t);
  const uint32_t* const in[4] = {enter[0], enter[1], enter[2], enter[3]};
  const uint32_t* const out[4] = {leave[0], leave[1], leave[2], leave[3]};
  uint16_t* const totals[4] = {t[0], t[1], t[2], t[3]};
  size_t c = 0;
  for (; c + 4 <= n; c += 4) {
    __m256i x = Load(s + 4 * c), r[4];
#pragma GCC unroll 4
    for (int j = 0; j < 4; ++j) {
      __m256i d = _mm256_sub_epi16(Bytes16(in[j] + c), Bytes16(out[j] + c));
      // The fourth lane of each column: the row's change of the count.
      if constexpr (kCount) d = _mm256_blend_epi16(d, delta[j], 0x88);
      r[j] = x = _mm256_add_epi16(x, d);
    }
    Store(s + 4 * c, x);
    Running16x4(r, carry);
#pragma GCC unroll 4
    for (int j = 0; j < 4; ++j) Store(totals[j] + 4 * (c + 1), r[j]);
  }
  return c;
}

size_t StepMasked4(uint16_t* sLow, uint16_t* const tLow[4], uint16_t* sHigh, uint16_t* const tHigh[4],
                   const uint32_t* const leave[4], const uint8_t* const leaveMask[4], const uint32_t* const enter[4],
                   const uint8_t* const enterMask[4], size_t n) {
  __m256i carryLow = FirstTotals(tLow), carryHigh = FirstTotals(tHigh);
  const uint32_t* const in[4] = {enter[0], enter[1], enter[2], enter[3]};
  const uint32_t* const out[4] = {leave[0], leave[1], leave[2], leave[3]};
  const uint8_t* const inMask[4] = {enterMask[0], enterMask[1], enterMask[2], enterMask[3]};
  const uint8_t* const outMask[4] = {leaveMask[0], leaveMask[1], leaveMask[2], leaveMask[3]};
  uint16_t* const low[4] = {tLow[0], tLow[1], tLow[2], tLow[3]};
  uint16_t* const high[4] = {tHigh[0], tHigh[1], tHigh[2], tHigh[3]};
  size_t c = 0;
  for (; c + 4 <= n; c += 4) {
    __m256i xl = Load(sLow + 4 * c), xh = Load(sHigh + 4 * c), rl[4], rh[4];
#pragma GCC unroll 4
    for (int j = 0; j < 4; ++j) {
      __m256i el, eh, ll, lh;
      Masked16(in[j] + c, inMask[j] + c, el, eh);
      Masked16(out[j] + c, outMask[j] + c, ll, lh);
      rl[j] = xl = _mm256_add_epi16(xl, _mm256_sub_epi16(el, ll));
      rh[j] = xh = _mm256_add_epi16(xh, _mm256_sub_epi16(eh, lh));
    }
    Store(sLow + 4 * c, xl);
    Store(sHigh + 4 * c, xh);
    Running16x4(rl, carryLow);
    Running16x4(rh, carryHigh);
#pragma GCC unroll 4
    for (int j = 0; j < 4; ++j) {
      Store(low[j] + 4 * (c + 1), rl[j]);
      Store(high[j] + 4 * (c + 1), rh[j]);
    }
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
size_t CountPixelsOf(uint32_t* out, const uint16_t* lo, const uint16_t* hi, size_t n, int32_t q) {
  const __m256i q16 = _mm256_set1_epi16(static_cast<short>(kSmallQ ? 4 * q : q));
  size_t x = 0;
  for (; x + 8 <= n; x += 8) {
    const __m256i a = Window16(lo, hi, x), b = Window16(lo, hi, x + 4);
    if constexpr (kSmallQ)
      Store(out + x, Pack8(CountedBy4q(a, q16), CountedBy4q(b, q16)));
    else
      Store(out + x, Pack8(Counted(a, q16), Counted(b, q16)));
  }
  return x;
}

size_t CountPixels(uint32_t* out, const uint16_t* lo, const uint16_t* hi, size_t n, uint32_t count, int32_t q) {
  if (count == 0) return n;
  return q < 16384 ? CountPixelsOf<true>(out, lo, hi, n, q) : CountPixelsOf<false>(out, lo, hi, n, q);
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

// Four masked windows from the window sums of the products' low bytes L
// and high bytes H over the screen's pixels d (16-bit lanes). The colour
// sum S = L + 256 H is below 2^24: its low 16 bits are L + (H << 8) taken
// modulo 65536, and S >> 16 is H >> 8 plus the carry of that addition.
// Every step after is the plain rule in 16 bits: the colour is taken
// modulo 65536 as the rule says; the sum of the colour and the screen's
// share saturates at 65535, whose high byte is the 255 the rule holds the
// byte to. The mask sum stands in the fourth lane of L (H is 0 there).
inline __m256i Masked4(__m256i L, __m256i H, __m256i d, __m256i q) {
  const __m256i lo = _mm256_add_epi16(L, _mm256_slli_epi16(H, 8));
  const __m256i noCarry = _mm256_cmpeq_epi16(_mm256_max_epu16(lo, L), lo);
  const __m256i hi = _mm256_add_epi16(_mm256_add_epi16(_mm256_srli_epi16(H, 8), _mm256_set1_epi16(1)), noCarry);
  // 2 x (((lo >> 1) x q) >> 16): the colour's second term in the colour
  // lanes, the average mask a in the fourth.
  const __m256i part = _mm256_slli_epi16(_mm256_mulhi_epu16(_mm256_srli_epi16(lo, 1), q), 1);
  const __m256i fourth = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15,  //
                                          6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
  const __m256i a = _mm256_shuffle_epi8(part, fourth);
  const __m256i colour = _mm256_and_si256(_mm256_add_epi16(_mm256_mullo_epi16(hi, q), part), ColourLanes16());
  const __m256i behind = _mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(254), a));
  const __m256i v = _mm256_srli_epi16(_mm256_adds_epu16(colour, behind), 8);
  const __m256i empty = _mm256_shuffle_epi8(_mm256_cmpeq_epi16(lo, _mm256_setzero_si256()), fourth);
  return _mm256_blendv_epi8(v, d, empty);
}

size_t MaskedPixels(uint32_t* out, const uint16_t* lowLo, const uint16_t* lowHi, const uint16_t* highLo,
                    const uint16_t* highHi, size_t n, int32_t recip) {
  const __m256i q = _mm256_set1_epi16(static_cast<short>(recip));
  size_t x = 0;
  for (; x + 8 <= n; x += 8) {
    const __m256i a = Masked4(Window16(lowLo, lowHi, x), Window16(highLo, highHi, x), Bytes16(out + x), q);
    const __m256i b = Masked4(Window16(lowLo, lowHi, x + 4), Window16(highLo, highHi, x + 4), Bytes16(out + x + 4), q);
    Store(out + x, Pack8(a, b));
  }
  return x;
}

ZAV_AVX2_END

}  // namespace

size_t BlurStep16Avx2(uint16_t* s, uint16_t* t, bool count, const uint32_t* leave, const uint32_t* enter, size_t n) {
  return count ? Step16Of<true>(s, t, leave, enter, n) : Step16Of<false>(s, t, leave, enter, n);
}

size_t BlurStepMaskedAvx2(uint16_t* sLow, uint16_t* tLow, uint16_t* sHigh, uint16_t* tHigh, const uint32_t* leave,
                          const uint8_t* leaveMask, const uint32_t* enter, const uint8_t* enterMask, size_t n) {
  if (leave && enter) return StepMaskedRun<true, true>(sLow, tLow, sHigh, tHigh, leave, leaveMask, enter, enterMask, n);
  if (leave) return StepMaskedRun<true, false>(sLow, tLow, sHigh, tHigh, leave, leaveMask, enter, enterMask, n);
  if (enter) return StepMaskedRun<false, true>(sLow, tLow, sHigh, tHigh, leave, leaveMask, enter, enterMask, n);
  return StepMaskedRun<false, false>(sLow, tLow, sHigh, tHigh, leave, leaveMask, enter, enterMask, n);
}

size_t BlurStep16x4Avx2(uint16_t* s, uint16_t* const t[4], bool countLanes, const int count[4],
                        const uint32_t* const leave[4], const uint32_t* const enter[4], size_t n) {
  return countLanes ? Step16x4Of<true>(s, t, count, leave, enter, n) : Step16x4Of<false>(s, t, count, leave, enter, n);
}

size_t BlurStepMasked4Avx2(uint16_t* sLow, uint16_t* const tLow[4], uint16_t* sHigh, uint16_t* const tHigh[4],
                           const uint32_t* const leave[4], const uint8_t* const leaveMask[4],
                           const uint32_t* const enter[4], const uint8_t* const enterMask[4], size_t n) {
  return StepMasked4(sLow, tLow, sHigh, tHigh, leave, leaveMask, enter, enterMask, n);
}

size_t BlurCountPixelsAvx2(uint32_t* out, const uint16_t* lo, const uint16_t* hi, size_t n, uint32_t count,
                           int32_t q) {
  return CountPixels(out, lo, hi, n, count, q);
}

size_t BlurMaskedPixelsAvx2(uint32_t* out, const uint16_t* lowLo, const uint16_t* lowHi, const uint16_t* highLo,
                            const uint16_t* highHi, size_t n, int32_t recip) {
  return MaskedPixels(out, lowLo, lowHi, highLo, highHi, n, recip);
}

size_t BlurWindowValuesAvx2(uint32_t* out, const uint16_t* lo, const uint16_t* hi, size_t n, int32_t recip) {
  return WindowValues(out, lo, hi, n, recip);
}
