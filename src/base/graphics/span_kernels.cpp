/*
 * Does the per-pixel arithmetic of the filters and painters, in place, on a run of n pixels. Apart
 * from FillSpan, which has one form only, the entry functions ask BlitSimd() on each call whether
 * to take the plain or the packed loop; grey and fade prefer AVX2 where the processor has it. The
 * packed loops here take 4 or 8 pixels at a time and pass the rest to the plain loop with the same
 * arguments. Both forms must therefore round alike, or the last pixels of a run would differ from
 * their neighbours.
 */
#include "base/graphics/span_kernels.h"

#include <emmintrin.h>

#include <algorithm>

#include "base/graphics/blit_kernels.h"

namespace {

inline uint32_t Byte(uint32_t p, int i) { return (p >> (8 * i)) & 0xFF; }

// The four 16-bit values of one pixel, twice: the lanes of two pixels.
inline __m128i Lanes2(const uint16_t v[4]) {
  // _mm_set_epi16 takes the highest lane first, hence the reversed order: v[0] lands in the lowest
  // lane, where unpacking puts blue.
  return _mm_set_epi16(static_cast<short>(v[3]), static_cast<short>(v[2]),
                       static_cast<short>(v[1]), static_cast<short>(v[0]),
                       static_cast<short>(v[3]), static_cast<short>(v[2]),
                       static_cast<short>(v[1]), static_cast<short>(v[0]));
}

inline __m128i Bytes4(const uint8_t v[4]) {
  // The fourth byte is cast before its shift because a value of 128 or more, shifted by 24, does
  // not fit a signed int.
  const uint32_t w = v[0] | v[1] << 8 | v[2] << 16 | static_cast<uint32_t>(v[3]) << 24;
  return _mm_set1_epi32(static_cast<int>(w));
}

inline __m128i Load(const uint32_t* p) {
  // The unaligned form is needed because a rectangle's row can start at any pixel.
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline void Store(uint32_t* p, __m128i v) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

}  // namespace

// ---- scale and add ----

void ScaleAddSpanScalar(uint32_t* p, size_t n, const ScaleAddArgs& a) {
  for (size_t i = 0; i < n; ++i) {
    const uint32_t c = p[i];
    uint32_t out = 0;
    // The limit on add and mul keeps each result within 255, so no channel spills into the next.
    // With add 0 and mul 128, a byte of 200 becomes 100.
    for (int k = 0; k < 4; ++k) out |= ((a.add[k] + Byte(c, k) * a.mul[k]) >> 8) << (8 * k);
    p[i] = out;
  }
}

void ScaleAddSpanSse2(uint32_t* p, size_t n, const ScaleAddArgs& a) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i add = Lanes2(a.add), mul = Lanes2(a.mul);
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i v = Load(p + i);
    // Widens the bytes to 16-bit lanes, two pixels in each half. The low 16 bits of the product
    // are then the whole product, given the callers' limit.
    __m128i lo = _mm_unpacklo_epi8(v, zero), hi = _mm_unpackhi_epi8(v, zero);
    // The shift must be the logical one: sums above 32767 would count as negative in an arithmetic
    // shift.
    lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(lo, mul), add), 8);
    hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(hi, mul), add), 8);
    Store(p + i, _mm_packus_epi16(lo, hi));
  }
  // Takes the 0 to 3 pixels left over; n = 0 passes through both loops without touching memory.
  ScaleAddSpanScalar(p + i, n - i, a);
}

void ScaleAddSpan(uint32_t* p, size_t n, const ScaleAddArgs& a) {
  BlitSimd() ? ScaleAddSpanSse2(p, n, a) : ScaleAddSpanScalar(p, n, a);
}

// ---- saturating add and subtract ----

AddSubArgs SignedAmounts(int red, int green, int blue, uint32_t keep) {
  AddSubArgs a{{0, 0, 0, 0}, {0, 0, 0, 0}, keep};
  const int v[3] = {blue, green, red};
  for (int k = 0; k < 3; ++k) {
    // Limited before narrowing to a byte, where 300 would turn into 44. At most one of add and sub
    // is then non-zero per channel, so the add and subtract steps together equal one clamped
    // signed sum: -40 takes a byte of 30 to 0.
    const int c = std::clamp(v[k], -255, 255);
    a.add[k] = static_cast<uint8_t>(std::max(c, 0));
    a.sub[k] = static_cast<uint8_t>(std::max(-c, 0));
  }
  return a;
}


void AddSubSpanScalar(uint32_t* p, size_t n, const AddSubArgs& a) {
  for (size_t i = 0; i < n; ++i) {
    const uint32_t c = p[i];
    uint32_t out = 0;
    for (int k = 0; k < 4; ++k) {
      // The order matters when both amounts are set: 200 with add 100 and sub 50 gives 255, then
      // 205, not 250.
      const uint32_t up = std::min<uint32_t>(255, Byte(c, k) + a.add[k]);
      const uint32_t down = up > a.sub[k] ? up - a.sub[k] : 0;
      out |= down << (8 * k);
    }
    p[i] = out & a.keep;
  }
}

namespace {

// ops: 1 add only, 2 subtract only, 3 both; masked: the keep mask is applied.
template <int ops, bool masked>
void AddSubSse2(uint32_t* p, size_t n, const AddSubArgs& a) {
  const __m128i add = Bytes4(a.add), sub = Bytes4(a.sub);
  const __m128i keep = _mm_set1_epi32(static_cast<int>(a.keep));
  auto step = [&](__m128i v) {
    // ops and masked are template constants, so each variant needs just its own steps and no test
    // per pixel.
    if (ops & 1) v = _mm_adds_epu8(v, add);
    if (ops & 2) v = _mm_subs_epu8(v, sub);
    if (masked) v = _mm_and_si128(v, keep);
    return v;
  };
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m128i v0 = Load(p + i), v1 = Load(p + i + 4);
    Store(p + i, step(v0));
    Store(p + i + 4, step(v1));
  }
  // The plain loop performs every step, but an amount that this variant skips is zero, so the
  // results agree.
  AddSubSpanScalar(p + i, n - i, a);
}

}  // namespace

void AddSubSpanSse2(uint32_t* p, size_t n, const AddSubArgs& a) {
  uint32_t add = 0, sub = 0;
  for (int k = 0; k < 4; ++k) add |= a.add[k], sub |= a.sub[k];
  const int ops = (add ? 1 : 0) | (sub ? 2 : 0);
  // Tested before the early return below: with no amounts at all the mask must still be applied.
  // That case runs the variant for both operations, which adds and subtracts zeros.
  if (a.keep != 0xFFFFFFFF) {
    ops == 1 ? AddSubSse2<1, true>(p, n, a) : ops == 2 ? AddSubSse2<2, true>(p, n, a) : AddSubSse2<3, true>(p, n, a);
    return;
  }
  if (ops == 0) return;  // nothing to add, subtract or clear
  ops == 1 ? AddSubSse2<1, false>(p, n, a) : ops == 2 ? AddSubSse2<2, false>(p, n, a) : AddSubSse2<3, false>(p, n, a);
}

void AddSubSpan(uint32_t* p, size_t n, const AddSubArgs& a) {
  BlitSimd() ? AddSubSpanSse2(p, n, a) : AddSubSpanScalar(p, n, a);
}

// ---- grey, tinted and blended back ----

void GreyTintSpanScalar(uint32_t* p, size_t n, const GreyTintArgs& a) {
  // The two weights sum to 256, so a blend never exceeds 255. At level 128 a grey of 100 over a
  // byte of 200 gives (12800 + 25600) >> 8 = 150. A level above 256 would wrap this unsigned
  // difference.
  const uint32_t keep = 256 - a.level;
  for (size_t i = 0; i < n; ++i) {
    const uint32_t c = p[i];
    const uint32_t g = PixelGrey(c);
    uint32_t out = 0;
    for (int k = 0; k < 4; ++k) {
      // The tinted grey is cut to whole numbers before blending; the packed loops shift at the
      // same point to match.
      const uint32_t t = (g * a.tone[k]) >> 8;
      out |= ((t * a.level + Byte(c, k) * keep) >> 8) << (8 * k);
    }
    p[i] = out;
  }
}

namespace {

// The grey of the two pixels in the 16-bit lanes of v, in all four lanes of
// its pixel: 29 b + 150 g and 76 r come out of one multiply-add as two 32-bit
// sums, each shifted before they are added as the rule says.
inline __m128i GreyLanes(__m128i v) {
  const __m128i w = _mm_set_epi16(0, 76, 150, 29, 0, 76, 150, 29);
  const __m128i parts = _mm_srli_epi32(_mm_madd_epi16(v, w), 8);
  // The shuffle swaps the two sums within each pixel, so after the addition both 32-bit halves
  // hold the full grey. The next line copies it into their upper 16 bits.
  const __m128i grey = _mm_add_epi32(parts, _mm_shuffle_epi32(parts, _MM_SHUFFLE(2, 3, 0, 1)));
  return _mm_or_si128(grey, _mm_slli_epi32(grey, 16));
}

// The grey of four pixels, one per 32-bit lane, without unpacking: the
// multiply-adds take blue and red, or green, from the lanes' 16-bit halves.
inline __m128i Grey32(__m128i v) {
  const __m128i low = _mm_set1_epi32(0x00FF00FF);
  // Leaves blue in the low and red in the high half of each lane; the next line does so for green
  // and the fourth byte. A weight set in one half only makes the multiply-add ignore the other,
  // which is how the fourth byte drops out.
  const __m128i br = _mm_and_si128(v, low);
  const __m128i gx = _mm_and_si128(_mm_srli_epi32(v, 8), low);
  const __m128i bg = _mm_add_epi32(_mm_madd_epi16(br, _mm_set1_epi32(29)), _mm_madd_epi16(gx, _mm_set1_epi32(150)));
  const __m128i r = _mm_madd_epi16(br, _mm_set1_epi32(76 << 16));
  // Each part is shifted before the addition, as in PixelGrey. White gives 178 + 75 = 253, whereas
  // shifting the joint sum 65025 would give 254.
  return _mm_add_epi32(_mm_srli_epi32(bg, 8), _mm_srli_epi32(r, 8));
}

// Grey only (level 256, tones 256, 256, 256, 0): g in blue, green and red.
void GreySse2(uint32_t* p, size_t n, const GreyTintArgs& a) {
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i g = Grey32(Load(p + i));
    // The grey is at most 253, so copies shifted by 8 and 16 do not overlap, and the fourth byte
    // stays 0.
    const __m128i gg = _mm_or_si128(g, _mm_slli_epi32(g, 8));
    Store(p + i, _mm_or_si128(gg, _mm_slli_epi32(g, 16)));
  }
  GreyTintSpanScalar(p + i, n - i, a);
}

// untinted: tones all 256, so the tinted value is the grey itself.
template <bool untinted>
void GreyTintSse2(uint32_t* p, size_t n, const GreyTintArgs& a) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i tone = Lanes2(a.tone);
  const __m128i level = _mm_set1_epi16(static_cast<short>(a.level));
  const __m128i keep = _mm_set1_epi16(static_cast<short>(256 - a.level));
  auto half = [&](__m128i c) {
    __m128i t = GreyLanes(c);
    // Skipped when untinted, since (g x 256) >> 8 is g again.
    if (!untinted) t = _mm_srli_epi16(_mm_mullo_epi16(t, tone), 8);
    // With weights summing to 256 the total is at most 255 x 256 = 65280, which fits an unsigned
    // 16-bit lane.
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(t, level), _mm_mullo_epi16(c, keep)), 8);
  };
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i v = Load(p + i);
    Store(p + i, _mm_packus_epi16(half(_mm_unpacklo_epi8(v, zero)), half(_mm_unpackhi_epi8(v, zero))));
  }
  GreyTintSpanScalar(p + i, n - i, a);
}

}  // namespace

void GreyTintSpanSse2(uint32_t* p, size_t n, const GreyTintArgs& a) {
  // Looks at the three colour tones only; the fourth decides between the loops. Untinted grey with
  // a fourth tone of 0 and a level below 256 needs the general loop, which fades the fourth byte
  // separately.
  const bool untinted = a.tone[0] == 256 && a.tone[1] == 256 && a.tone[2] == 256;
  if (untinted && a.level == 256 && a.tone[3] == 0) return GreySse2(p, n, a);
  if (untinted && a.tone[3] == 256) return GreyTintSse2<true>(p, n, a);
  GreyTintSse2<false>(p, n, a);
}

void GreyTintSpan(uint32_t* p, size_t n, const GreyTintArgs& a) {
  // The switch comes first, so turning BlitSimd() off selects the plain loop even on a processor
  // with AVX2.
  if (!BlitSimd()) return GreyTintSpanScalar(p, n, a);
  CpuHasAvx2() ? GreyTintSpanAvx2(p, n, a) : GreyTintSpanSse2(p, n, a);
}

// ---- fade towards a colour ----

void FadeSpanScalar(uint32_t* p, size_t n, const FadeArgs& a) {
  for (size_t i = 0; i < n; ++i) {
    const uint32_t c = p[i];
    uint32_t out = 0;
    for (int k = 0; k < 4; ++k) {
      // The screen's share is shifted while still unsigned, and only then is the signed colour
      // added. With screen 16383 and colour 99, a byte of 200 gives 99 + 99 = 198.
      const int v = static_cast<int>((2 * Byte(c, k) * a.screen) >> 16) + a.colour[k];
      out |= static_cast<uint32_t>(std::clamp(v, 0, 255)) << (8 * k);
    }
    p[i] = out;
  }
}

void FadeSpanSse2(uint32_t* p, size_t n, const FadeArgs& a) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i screen = _mm_set1_epi16(static_cast<short>(a.screen));
  const __m128i colour = _mm_set_epi16(a.colour[3], a.colour[2], a.colour[1], a.colour[0],
                                       a.colour[3], a.colour[2], a.colour[1], a.colour[0]);
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i v = Load(p + i);
    // Doubled here so that the high half of the 16-bit product is the (2c x screen) >> 16 of the
    // plain loop.
    __m128i lo = _mm_slli_epi16(_mm_unpacklo_epi8(v, zero), 1);
    __m128i hi = _mm_slli_epi16(_mm_unpackhi_epi8(v, zero), 1);
    lo = _mm_add_epi16(_mm_mulhi_epu16(lo, screen), colour);
    hi = _mm_add_epi16(_mm_mulhi_epu16(hi, screen), colour);
    // The sums lie within -255..509 and fit signed lanes; packing with unsigned saturation then
    // does the clamp to 0..255.
    Store(p + i, _mm_packus_epi16(lo, hi));
  }
  FadeSpanScalar(p + i, n - i, a);
}

void FadeSpan(uint32_t* p, size_t n, const FadeArgs& a) {
  if (!BlitSimd()) return FadeSpanScalar(p, n, a);
  CpuHasAvx2() ? FadeSpanAvx2(p, n, a) : FadeSpanSse2(p, n, a);
}

// ---- invert bits, fill ----

void XorSpanScalar(uint32_t* p, size_t n, uint32_t bits) {
  for (size_t i = 0; i < n; ++i) p[i] ^= bits;
}

void XorSpanSse2(uint32_t* p, size_t n, uint32_t bits) {
  const __m128i x = _mm_set1_epi32(static_cast<int>(bits));
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    Store(p + i, _mm_xor_si128(Load(p + i), x));
    Store(p + i + 4, _mm_xor_si128(Load(p + i + 4), x));
  }
  XorSpanScalar(p + i, n - i, bits);
}

void XorSpan(uint32_t* p, size_t n, uint32_t bits) {
  BlitSimd() ? XorSpanSse2(p, n, bits) : XorSpanScalar(p, n, bits);
}

void FillSpan(uint32_t* p, size_t n, uint32_t colour) {
  const __m128i c = _mm_set1_epi32(static_cast<int>(colour));
  size_t i = 0;
  // Single pixels up to a 16-byte boundary, which the aligned stores below require. For example,
  // 23 pixels starting 8 bytes past a boundary are written as 2 singles, a block of 16, a group of
  // 4 and 1 single.
  for (; i < n && (reinterpret_cast<uintptr_t>(p + i) & 15) != 0; ++i) p[i] = colour;
  for (; i + 16 <= n; i += 16) {
    __m128i* q = reinterpret_cast<__m128i*>(p + i);
    _mm_store_si128(q, c);
    _mm_store_si128(q + 1, c);
    _mm_store_si128(q + 2, c);
    _mm_store_si128(q + 3, c);
  }
  for (; i + 4 <= n; i += 4) _mm_store_si128(reinterpret_cast<__m128i*>(p + i), c);
  for (; i < n; ++i) p[i] = colour;
}
