/*
 * Blends rows of 32-bit pixels in place, by key colour, by byte mask, by tint, by added colour or
 * as a zoom blur. The plain functions set the arithmetic one pixel at a time; each SSE2 function
 * repeats it on blocks of four and hands the last 0 to 3 pixels to its plain partner, so both must
 * round alike. The packed forms compute all four results first and then select the old pixel back
 * wherever key or mask leaves it. Loads and stores are unaligned, so rows may start at any pixel.
 */
#include "effects/motion/blend_rows.h"

#include <emmintrin.h>

#include <cstring>

#include "effects/motion/motion_draw.h"

void KeyedFadeRowPlain(uint32_t* d, const uint32_t* s, int n, uint32_t key, uint32_t a) {
  for (int i = 0; i < n; ++i) {
    // The comparison takes all 32 bits, so a pixel with the key's colour but another fourth byte
    // is drawn.
    if (s[i] == key) continue;
    // At 256 the source goes over whole, fourth byte included, while a mix clears that byte. Both
    // products are cut before they are added: 255 over 255 at a = 128 gives 127 + 127 = 254.
    d[i] = a == 256 ? s[i] : MixSplit256(s[i], d[i], a);
  }
}

void MaskedFadeRowPlain(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, uint32_t a) {
  // A full mask at a = 256 gives weight 255, not 256, so 200 over 100 becomes 199 + 0 = 199.
  for (int i = 0; i < n; ++i)
    if (m[i] != 0) d[i] = MixSplit256(s[i], d[i], (a * m[i]) >> 8);
}

void TintRowPlain(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, uint32_t tint, uint32_t level) {
  for (int i = 0; i < n; ++i) {
    if (m[i] == 0) continue;
    // The sum is taken on the whole word, so each tint byte must leave room for the scaled source
    // or it carries into the next channel. At level 64 a source byte of 255 scales to 191, which
    // leaves 64.
    const uint32_t t = tint + ScaleBytes(s[i], 256 - level);
    d[i] = m[i] == 255 ? t : MixSplit256(t, d[i], m[i]);
  }
}

void AddColourRowPlain(uint32_t* d, int n, int red, int green, int blue) {
  // Ordered by byte position: c = 0 is the lowest byte, blue.
  const int add[3] = {blue, green, red};
  for (int i = 0; i < n; ++i) {
    uint32_t out = d[i] & 0xFF000000u;
    for (int c = 0; c < 3; ++c) {
      const int v = static_cast<int>((d[i] >> (8 * c)) & 0xFF) + add[c];
      out |= static_cast<uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v)) << (8 * c);
    }
    d[i] = out;
  }
}

void ZoomBlurRowPlain(uint32_t* dst, const uint32_t* src, const int32_t* column, int n, int dir, uint32_t a,
                      uint32_t b) {
  // The products are summed before the shift, unlike the split mix: 255 and 255 at a = b = 128
  // stay 255. Steps must run upwards from 0, since src may be the row being written.
  for (int i = 0; i < n; ++i) dst[i * dir] = MixWhole256Pair(src[column[i]], a, dst[i * dir], b);
}

namespace {

const __m128i kZero = _mm_setzero_si128();
const __m128i kColours = _mm_set1_epi32(0x00FFFFFF);

[[gnu::always_inline]] inline __m128i Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
[[gnu::always_inline]] inline void Store(uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
// Each mask lane has to be all ones or all zeros, as the compare instructions deliver it; other
// values would mix bits of both inputs.
[[gnu::always_inline]] inline __m128i Select(__m128i mask, __m128i yes, __m128i no) {
  return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

// (x x w >> 8) per 16-bit lane, x a byte and w at most 256.
[[gnu::always_inline]] inline __m128i Scale16(__m128i x, __m128i w) { return _mm_srli_epi16(_mm_mullo_epi16(x, w), 8); }

// mix(s, d, w) of four pixels, the weights given per 16-bit lane for the
// low two pixels (wLo) and the high two (wHi).
[[gnu::always_inline]] inline __m128i Mix(__m128i s, __m128i d, __m128i wLo, __m128i wHi) {
  const __m128i k256 = _mm_set1_epi16(256);
  // With the fourth byte cleared in both inputs, the result's fourth byte is 0, as in the plain
  // mix.
  s = _mm_and_si128(s, kColours);
  d = _mm_and_si128(d, kColours);
  // A product is at most 255 x 256 = 65280, which fits an unsigned 16-bit lane, and the two
  // shifted parts add up to at most 255, so the pack never has to saturate.
  const __m128i lo = _mm_add_epi16(Scale16(_mm_unpacklo_epi8(s, kZero), wLo),
                                   Scale16(_mm_unpacklo_epi8(d, kZero), _mm_sub_epi16(k256, wLo)));
  const __m128i hi = _mm_add_epi16(Scale16(_mm_unpackhi_epi8(s, kZero), wHi),
                                   Scale16(_mm_unpackhi_epi8(d, kZero), _mm_sub_epi16(k256, wHi)));
  return _mm_packus_epi16(lo, hi);
}

// Four mask bytes as 32-bit lanes, and as 16-bit lanes for the low and the
// high two pixels (each pixel's value in its four lanes).
struct Weights {
  __m128i lanes32, lo, hi;
};
[[gnu::always_inline]] inline Weights Spread(const uint8_t* m) {
  uint32_t four;
  // Copies exactly four bytes, so the read needs no alignment and does not pass the end of the
  // mask.
  std::memcpy(&four, m, 4);
  const __m128i w16 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), kZero);  // m0..m3 as 16 bits
  const __m128i pairs = _mm_unpacklo_epi16(w16, w16);                                  // m0 m0 m1 m1 m2 m2 m3 m3
  return {_mm_unpacklo_epi16(w16, kZero), _mm_unpacklo_epi32(pairs, pairs), _mm_unpackhi_epi32(pairs, pairs)};
}

}  // namespace

void KeyedFadeRowSse2(uint32_t* d, const uint32_t* s, int n, uint32_t key, uint32_t a) {
  const __m128i keys = _mm_set1_epi32(static_cast<int>(key)), w = _mm_set1_epi16(static_cast<short>(a));
  int i = 0;
  // With n = 10 two blocks run and two pixels are left for the plain row.
  for (; i + 4 <= n; i += 4) {
    const __m128i sv = Load(s + i), dv = Load(d + i);
    const __m128i drawn = a == 256 ? sv : Mix(sv, dv, w, w);
    // Keyed pixels are stored too, but with the bytes just loaded from them.
    Store(d + i, Select(_mm_cmpeq_epi32(sv, keys), dv, drawn));
  }
  KeyedFadeRowPlain(d + i, s + i, n - i, key, a);
}

void MaskedFadeRowSse2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, uint32_t a) {
  const __m128i level = _mm_set1_epi16(static_cast<short>(a));
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const Weights mw = Spread(m + i);
    const __m128i dv = Load(d + i);
    const __m128i mixed = Mix(Load(s + i), dv, Scale16(mw.lo, level), Scale16(mw.hi, level));
    Store(d + i, Select(_mm_cmpeq_epi32(mw.lanes32, kZero), dv, mixed));
  }
  MaskedFadeRowPlain(d + i, s + i, m + i, n - i, a);
}

void TintRowSse2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, uint32_t tint, uint32_t level) {
  // Widened to 16 bits for two pixels; both halves of a block use the same vector because all
  // pixels share the tint.
  const __m128i tints = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(tint & 0x00FFFFFF)), kZero);
  const __m128i rest = _mm_set1_epi16(static_cast<short>(256 - level));
  const __m128i k255 = _mm_set1_epi32(255);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const Weights mw = Spread(m + i);
    const __m128i sv = _mm_and_si128(Load(s + i), kColours), dv = Load(d + i);
    const __m128i t = _mm_packus_epi16(_mm_add_epi16(tints, Scale16(_mm_unpacklo_epi8(sv, kZero), rest)),
                                       _mm_add_epi16(tints, Scale16(_mm_unpackhi_epi8(sv, kZero), rest)));
    // Mask 255 needs its own choice because Mix at weight 255 would still let 1/256 of the old
    // pixel in.
    __m128i out = Select(_mm_cmpeq_epi32(mw.lanes32, k255), t, Mix(t, dv, mw.lo, mw.hi));
    out = Select(_mm_cmpeq_epi32(mw.lanes32, kZero), dv, out);
    Store(d + i, out);
  }
  TintRowPlain(d + i, s + i, m + i, n - i, tint, level);
}

void ZoomBlurRowSse2(uint32_t* dst, const uint32_t* src, const int32_t* column, int n, int dir, uint32_t a,
                     uint32_t b) {
  const __m128i wa = _mm_set1_epi16(static_cast<short>(a)), wb = _mm_set1_epi16(static_cast<short>(b));
  auto blend = [&](__m128i s, __m128i d) {
    s = _mm_and_si128(s, kColours);
    d = _mm_and_si128(d, kColours);
    // Since a + b is at most 256, the sum of both products stays within 65280 and cannot wrap its
    // 16-bit lane.
    const __m128i lo = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, kZero), wa), _mm_mullo_epi16(_mm_unpacklo_epi8(d, kZero), wb)), 8);
    const __m128i hi = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(s, kZero), wa), _mm_mullo_epi16(_mm_unpackhi_epi8(d, kZero), wb)), 8);
    return _mm_packus_epi16(lo, hi);
  };
  // The four sources are read before the four pixels are written: each lies
  // at or past the pixel that reads it, so none is written yet.
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const uint32_t s0 = src[column[i]], s1 = src[column[i + 1]], s2 = src[column[i + 2]], s3 = src[column[i + 3]];
    if (dir > 0) {
      uint32_t* d = dst + i;
      Store(d, blend(_mm_set_epi32(static_cast<int>(s3), static_cast<int>(s2), static_cast<int>(s1), static_cast<int>(s0)), Load(d)));
    } else {
      // Walking left, step i + 3 has the lowest address, so the block starts there and the sources
      // go in reversed. At i = 4 it covers dst - 7 to dst - 4, and s0 belongs to dst - 4.
      uint32_t* d = dst - i - 3;
      Store(d, blend(_mm_set_epi32(static_cast<int>(s0), static_cast<int>(s1), static_cast<int>(s2), static_cast<int>(s3)), Load(d)));
    }
  }
  // src is not advanced: the column entries count from its start, whatever the step.
  ZoomBlurRowPlain(dst + i * dir, src, column + i, n - i, dir, a, b);
}

void AddColourRowSse2(uint32_t* d, int n, int red, int green, int blue) {
  // A positive part is added and a negative part subtracted, both with
  // saturation: the same as the clamped sum, since only one is non-zero.
  auto part = [](int v, bool positive) {
    // A byte cannot move by more than 255, so the clamp changes no result and keeps each part
    // inside its own eight bits.
    const int clamped = v < -255 ? -255 : (v > 255 ? 255 : v);
    return static_cast<uint32_t>(positive ? (clamped > 0 ? clamped : 0) : (clamped < 0 ? -clamped : 0));
  };
  // For a part of -40 plus holds 0 and minus 40, so a byte of 30 ends at 0. The fourth byte is 0
  // in both words, which keeps the pixel's own.
  const uint32_t plus = part(red, true) << 16 | part(green, true) << 8 | part(blue, true);
  const uint32_t minus = part(red, false) << 16 | part(green, false) << 8 | part(blue, false);
  const __m128i add = _mm_set1_epi32(static_cast<int>(plus)), sub = _mm_set1_epi32(static_cast<int>(minus));
  int i = 0;
  for (; i + 4 <= n; i += 4) Store(d + i, _mm_subs_epu8(_mm_adds_epu8(Load(d + i), add), sub));
  AddColourRowPlain(d + i, n - i, red, green, blue);
}
