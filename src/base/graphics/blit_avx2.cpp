// AVX2 forms of the hottest row kernels and of the grey and tinted-grey
// span: eight pixels per step. The even bytes (blue, red) and the odd bytes
// (green, fourth) of each pixel are worked in the 16-bit halves of its
// 32-bit lane, so no unpacking is needed; every product and sum stays below
// 65536 as in the plain rules, and the bytes equal the plain kernels'.
// These kernels are chosen only when the processor has AVX2; the SSE2
// kernels (equal to the plain ones) finish the tails.
#include <immintrin.h>

#include <cstdint>
#include <cstring>

#include "base/graphics/blit_kernels.h"
#include "base/graphics/span_kernels.h"
#include "base/graphics/avx2_lanes.h"
#include "base/graphics/avx2_target.h"

namespace {

// Only the kernels below (and the lanes, built for AVX2 in each includer)
// are built for AVX2: code shared with other files stays plain.
ZAV_AVX2_BEGIN

// Pixels from byte results (below 256) of the even and the odd bytes.
inline __m256i Join(__m256i even, __m256i odd) { return _mm256_or_si256(even, _mm256_slli_epi32(odd, 8)); }

// (x * w) >> 8 per byte, w (0..256) in both halves of each lane: of the
// even bytes, and of the odd bytes, which stand in their halves' high bytes,
// so (x << 8) * w >> 16.
inline __m256i ScaleEven(__m256i v, __m256i w) { return _mm256_srli_epi16(_mm256_mullo_epi16(Even(v), w), 8); }
inline __m256i ScaleOdd(__m256i v, __m256i w) {
  return _mm256_mulhi_epu16(_mm256_and_si256(v, _mm256_set1_epi32(0xFF00FF00u)), w);
}
// Of every byte of a pixel.
inline __m256i ScaleBytes(__m256i v, __m256i w) { return Join(ScaleEven(v, w), ScaleOdd(v, w)); }

void MaskRowAvx2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n) {
  const __m256i w256 = _mm256_set1_epi16(256), full = _mm256_set1_epi16(255);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t m8;
    std::memcpy(&m8, m + i, 8);
    if (m8 == 0) continue;
    const __m256i sv = Load8(s + i);
    if (m8 == ~uint64_t{0}) {
      Store8(d + i, sv);
      continue;
    }
    const __m256i ws = Mask8(m + i), dv = Load8(d + i);
    const __m256i wd = _mm256_sub_epi16(w256, ws);
    // ((s * m) >> 8) + ((d * (256 - m)) >> 8): each product shifted alone.
    const __m256i e = _mm256_add_epi16(ScaleEven(sv, ws), ScaleEven(dv, wd));
    const __m256i o = _mm256_add_epi16(ScaleOdd(sv, ws), ScaleOdd(dv, wd));
    Store8(d + i, _mm256_blendv_epi8(Join(e, o), sv, _mm256_cmpeq_epi16(ws, full)));
  }
  if (i < n) Sse2BlitKernels().mask(d + i, s + i, m + i, n - i);
}

// Sixteen pixels a step: the source where it differs from the key. The
// destination is read only under the key; a group with no key pixel is a
// plain copy.
void KeyRowAvx2(uint32_t* d, const uint32_t* s, int n, uint32_t key) {
  const __m256i k = _mm256_set1_epi32(static_cast<int>(key));
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m256i a = Load8(s + i), b = Load8(s + i + 8);
    const __m256i ka = _mm256_cmpeq_epi32(a, k), kb = _mm256_cmpeq_epi32(b, k);
    Store8(d + i, _mm256_blendv_epi8(a, Load8(d + i), ka));
    Store8(d + i + 8, _mm256_blendv_epi8(b, Load8(d + i + 8), kb));
  }
  if (i < n) Sse2BlitKernels().key(d + i, s + i, n - i, key);
}

void TransRowAvx2(uint32_t* d, const uint32_t* s, int n, int L) {
  const __m256i ws = _mm256_set1_epi16(static_cast<short>(L));
  const __m256i wd = _mm256_set1_epi16(static_cast<short>(256 - L));
  int i = 0;
  for (; i + 8 <= n; i += 8) Store8(d + i, Mix8(Load8(s + i), Load8(d + i), ws, wd));
  if (i < n) Sse2BlitKernels().trans(d + i, s + i, n - i, L);
}

// (b wb + a wa) >> 8 per byte, wa + wb at most 256; d may be a.
void CrossFadeRowAvx2(uint32_t* d, const uint32_t* a, const uint32_t* b, int n, int wa, int wb) {
  const __m256i ws = _mm256_set1_epi16(static_cast<short>(wb)), wd = _mm256_set1_epi16(static_cast<short>(wa));
  int i = 0;
  for (; i + 8 <= n; i += 8) Store8(d + i, Mix8(Load8(b + i), Load8(a + i), ws, wd));
  if (i < n) ScalarBlitKernels().crossFade(d + i, a + i, b + i, n - i, wa, wb);
}

// Mask 0 keeps D (weights 0 and 256), 255 blends by L and 256 - L, any other
// value by a = (m L) >> 8 and 255 - a: the screen's weight is 255 - ws, one
// more for the masks 0 and 255.
void TransMaskRowAvx2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, int L) {
  const __m256i L16 = _mm256_set1_epi16(static_cast<short>(L)), full = _mm256_set1_epi16(255);
  const __m256i zero = _mm256_setzero_si256();
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t m8;
    std::memcpy(&m8, m + i, 8);
    if (m8 == 0) continue;
    const __m256i mv = Mask8(m + i);
    const __m256i isFull = _mm256_cmpeq_epi16(mv, full);
    const __m256i ends = _mm256_or_si256(isFull, _mm256_cmpeq_epi16(mv, zero));
    const __m256i ws = _mm256_blendv_epi8(_mm256_srli_epi16(_mm256_mullo_epi16(mv, L16), 8), L16, isFull);
    const __m256i wd = _mm256_sub_epi16(_mm256_sub_epi16(full, ws), ends);
    Store8(d + i, Mix8(Load8(s + i), Load8(d + i), ws, wd));
  }
  if (i < n) Sse2BlitKernels().transMask(d + i, s + i, m + i, n - i, L);
}

// g = ((29 b + 150 g) >> 8) + ((76 r) >> 8) of each pixel, in its lane:
// 29 b + 150 g (below 45646) in the low halves and 76 r in the high ones,
// each shifted, then the two halves added.
inline __m256i Grey8(__m256i even, __m256i odd) {
  const __m256i parts = _mm256_add_epi16(_mm256_mullo_epi16(even, _mm256_set1_epi32(29 | 76 << 16)),
                                         _mm256_mullo_epi16(odd, _mm256_set1_epi32(150)));
  return _mm256_madd_epi16(_mm256_srli_epi16(parts, 8), _mm256_set1_epi32(0x00010001));
}

// Byte 0 of each lane into both of its 16-bit halves, and into the three
// colour bytes with the fourth 0.
inline __m256i SpreadHalves(__m256i v) {
  return _mm256_shuffle_epi8(v, _mm256_setr_epi8(0, 1, 0, 1, 4, 5, 4, 5, 8, 9, 8, 9, 12, 13, 12, 13,
                                                 0, 1, 0, 1, 4, 5, 4, 5, 8, 9, 8, 9, 12, 13, 12, 13));
}
inline __m256i SpreadColour(__m256i v) {
  const char z = static_cast<char>(0x80);
  return _mm256_shuffle_epi8(v, _mm256_setr_epi8(0, 0, 0, z, 4, 4, 4, z, 8, 8, 8, z, 12, 12, 12, z,
                                                 0, 0, 0, z, 4, 4, 4, z, 8, 8, 8, z, 12, 12, 12, z));
}

inline __m256i Halves(uint16_t low, uint16_t high) {
  return _mm256_set1_epi32(static_cast<int>(low | static_cast<uint32_t>(high) << 16));
}

// The plain grey: g in blue, green and red, the fourth byte 0.
void GreyOnlyAvx2(uint32_t* p, size_t n) {
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i v = Load8(p + i);
    Store8(p + i, SpreadColour(Grey8(Even(v), Odd(v))));
  }
}

// untinted: every tone 256, so the tinted value is the grey itself.
// tint: 0 every tone 256 (the tinted value is the grey itself), 1 tones
// below 256 (t = the high half of g x (tone << 8)), 2 any tones.
template <int tint>
void GreyTintAvx2(uint32_t* p, size_t n, const GreyTintArgs& a) {
  // Tones of the even bytes (blue, red) and of the odd ones (green, fourth).
  const int shift = tint == 1 ? 8 : 0;
  const __m256i toneE = Halves(static_cast<uint16_t>(a.tone[0] << shift), static_cast<uint16_t>(a.tone[2] << shift));
  const __m256i toneO = Halves(static_cast<uint16_t>(a.tone[1] << shift), static_cast<uint16_t>(a.tone[3] << shift));
  const __m256i level = _mm256_set1_epi16(static_cast<short>(a.level));
  const __m256i keep = _mm256_set1_epi16(static_cast<short>(256 - a.level));
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i v = Load8(p + i), even = Even(v), odd = Odd(v);
    const __m256i g = SpreadHalves(Grey8(even, odd));
    __m256i tE = g, tO = g;
    if (tint == 1) {
      tE = _mm256_mulhi_epu16(g, toneE);
      tO = _mm256_mulhi_epu16(g, toneO);
    } else if (tint == 2) {
      tE = _mm256_srli_epi16(_mm256_mullo_epi16(g, toneE), 8);
      tO = _mm256_srli_epi16(_mm256_mullo_epi16(g, toneO), 8);
    }
    Store8(p + i, JoinHigh(_mm256_add_epi16(_mm256_mullo_epi16(tE, level), _mm256_mullo_epi16(even, keep)),
                           _mm256_add_epi16(_mm256_mullo_epi16(tO, level), _mm256_mullo_epi16(odd, keep))));
  }
}

// The grey looks of a picture row: t = (tone x k + s x (256 - k)) >> 8 per
// byte, the tone being the grey in all four bytes or (grey x tone) >> 8
// with the fourth byte 0; then through the mask, (t (m + 1) + d (255 - m)) >> 8,
// t itself at 255 and d kept at 0.
void GreyLookRowAvx2Impl(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, int k, const int* tone) {
  const __m256i level = _mm256_set1_epi16(static_cast<short>(k)), keep = _mm256_set1_epi16(static_cast<short>(256 - k));
  const __m256i toneE = tone ? Halves(static_cast<uint16_t>(tone[0] << 8), static_cast<uint16_t>(tone[2] << 8)) : level;
  const __m256i toneO = tone ? Halves(static_cast<uint16_t>(tone[1] << 8), 0) : level;
  const __m256i full = _mm256_set1_epi16(255), zero = _mm256_setzero_si256(), one = _mm256_set1_epi16(1);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    // An opaque group (every mask byte 255) takes t itself.
    bool opaque = !m;
    if (m) {
      uint64_t m8;
      std::memcpy(&m8, m + i, 8);
      if (m8 == 0) continue;
      opaque = m8 == ~uint64_t{0};
    }
    const __m256i v = Load8(s + i), even = Even(v), odd = Odd(v);
    const __m256i g = SpreadHalves(Grey8(even, odd));
    __m256i tE = g, tO = g;
    if (tone) {
      tE = _mm256_mulhi_epu16(g, toneE);
      tO = _mm256_mulhi_epu16(g, toneO);
    }
    // t per byte, kept in the 16-bit lanes for the mask's blend.
    tE = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(tE, level), _mm256_mullo_epi16(even, keep)), 8);
    tO = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(tO, level), _mm256_mullo_epi16(odd, keep)), 8);
    if (opaque) {
      Store8(d + i, Join(tE, tO));
      continue;
    }
    // (t (m + 1) + d (255 - m)) >> 8; at mask 255 the weights 256 and 0
    // give t itself, at 0 the screen is kept.
    const __m256i mv = Mask8(m + i), dv = Load8(d + i);
    const __m256i wt = _mm256_add_epi16(mv, one), wd = _mm256_sub_epi16(full, mv);
    const __m256i out = JoinHigh(_mm256_add_epi16(_mm256_mullo_epi16(tE, wt), _mm256_mullo_epi16(Even(dv), wd)),
                                 _mm256_add_epi16(_mm256_mullo_epi16(tO, wt), _mm256_mullo_epi16(Odd(dv), wd)));
    Store8(d + i, _mm256_blendv_epi8(out, dv, _mm256_cmpeq_epi16(mv, zero)));
  }
}

// The two-picture blend's term (x W) / 16384 of every byte, W (0..16384)
// in both halves of each lane: for the even bytes the high half of (4 x) W,
// for the odd ones, standing in their halves' high bytes, the high half of
// (x << 8) W shifted down by 6 more; both floors of the same quotient.
inline __m256i PairTermEven(__m256i v, __m256i w) { return _mm256_mulhi_epu16(_mm256_slli_epi16(Even(v), 2), w); }
inline __m256i PairTermOdd(__m256i v, __m256i w) {
  return _mm256_srli_epi16(_mm256_mulhi_epu16(_mm256_and_si256(v, _mm256_set1_epi32(0xFF00FF00u)), w), 6);
}
// Pixels from byte sums (each at most 765) held to 255.
inline __m256i JoinHeld(__m256i even, __m256i odd) {
  const __m256i top = _mm256_set1_epi16(255);
  return Join(_mm256_min_epu16(even, top), _mm256_min_epu16(odd, top));
}

// With masks: weights W1, W2 (0, 64 f at 255, else (m f) >> 2) and W0 =
// max(0, 16384 - W1 - W2), each term floored alone; both weights 0 keep D.
// When f1 + f2 is at most 256, W1 + W2 is at most 16384: W0 needs no
// floor, the three weights sum to 16384 so the bytes need no limit, and
// weights both 0 give D itself.
template <bool kWithin>
void ChangeTransMaskedAvx2(uint32_t* d, const uint32_t* a, const uint32_t* b, const uint8_t* ma, const uint8_t* mb,
                           int n, int f1, int f2) {
  const __m256i g1 = _mm256_set1_epi16(static_cast<short>(f1)), g2 = _mm256_set1_epi16(static_cast<short>(f2));
  const __m256i w1Full = _mm256_set1_epi16(static_cast<short>(64 * f1)), w2Full = _mm256_set1_epi16(static_cast<short>(64 * f2));
  const __m256i full = _mm256_set1_epi16(255), whole = _mm256_set1_epi16(16384), zero = _mm256_setzero_si256();
  for (int i = 0; i + 8 <= n; i += 8) {
    const __m256i m1 = Mask8(ma + i), m2 = Mask8(mb + i);
    const __m256i w1 = _mm256_blendv_epi8(_mm256_srli_epi16(_mm256_mullo_epi16(m1, g1), 2), w1Full, _mm256_cmpeq_epi16(m1, full));
    const __m256i w2 = _mm256_blendv_epi8(_mm256_srli_epi16(_mm256_mullo_epi16(m2, g2), 2), w2Full, _mm256_cmpeq_epi16(m2, full));
    __m256i w0 = _mm256_sub_epi16(whole, _mm256_add_epi16(w1, w2));
    // Past 16384, W1 + W2 (at most 32768) leaves a difference that fits a
    // signed lane.
    if constexpr (!kWithin) w0 = _mm256_max_epi16(w0, zero);
    const __m256i p1 = Load8(a + i), p2 = Load8(b + i), dv = Load8(d + i);
    const __m256i e = _mm256_add_epi16(_mm256_add_epi16(PairTermEven(p1, w1), PairTermEven(p2, w2)), PairTermEven(dv, w0));
    const __m256i o = _mm256_add_epi16(_mm256_add_epi16(PairTermOdd(p1, w1), PairTermOdd(p2, w2)), PairTermOdd(dv, w0));
    if constexpr (kWithin) {
      Store8(d + i, Join(e, o));
    } else {
      const __m256i none = _mm256_cmpeq_epi16(_mm256_or_si256(w1, w2), zero);
      Store8(d + i, _mm256_blendv_epi8(JoinHeld(e, o), dv, none));
    }
  }
}

// Without masks: ((P1 f1) >> 8) + ((P2 f2) >> 8), held to 255.
void ChangeTransRowAvx2Impl(uint32_t* d, const uint32_t* a, const uint32_t* b, const uint8_t* ma, const uint8_t* mb,
                            int n, int f1, int f2) {
  if (ma && mb) {
    if (f1 + f2 <= 256)
      ChangeTransMaskedAvx2<true>(d, a, b, ma, mb, n, f1, f2);
    else
      ChangeTransMaskedAvx2<false>(d, a, b, ma, mb, n, f1, f2);
    return;
  }
  const __m256i g1 = _mm256_set1_epi16(static_cast<short>(f1)), g2 = _mm256_set1_epi16(static_cast<short>(f2));
  for (int i = 0; i + 8 <= n; i += 8) {
    const __m256i p1 = Load8(a + i), p2 = Load8(b + i);
    const __m256i e = _mm256_add_epi16(ScaleEven(p1, g1), ScaleEven(p2, g2));
    const __m256i o = _mm256_add_epi16(ScaleOdd(p1, g1), ScaleOdd(p2, g2));
    Store8(d + i, JoinHeld(e, o));
  }
}

void AddSubRowAvx2Impl(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, int L, bool subtract) {
  const __m256i level = _mm256_set1_epi16(static_cast<short>(L)), w256 = _mm256_set1_epi16(256);
  const __m256i zero = _mm256_setzero_si256();
  for (int i = 0; i + 8 <= n; i += 8) {
    uint64_t m8;
    std::memcpy(&m8, m + i, 8);
    if (m8 == 0) continue;
    const __m256i dv = Load8(d + i), t = ScaleBytes(Load8(s + i), level);
    const __m256i u = subtract ? _mm256_subs_epu8(dv, t) : _mm256_adds_epu8(dv, t);
    const __m256i mv = Mask8(m + i), wd = _mm256_sub_epi16(w256, mv);
    // ((u m) >> 8) + ((d (256 - m)) >> 8), the screen kept where m is 0.
    const __m256i e = _mm256_add_epi16(ScaleEven(u, mv), ScaleEven(dv, wd));
    const __m256i o = _mm256_add_epi16(ScaleOdd(u, mv), ScaleOdd(dv, wd));
    Store8(d + i, _mm256_blendv_epi8(Join(e, o), dv, _mm256_cmpeq_epi16(mv, zero)));
  }
}

void ColorAddRowAvx2Impl(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, uint32_t key, uint32_t add32,
                         uint32_t sub32, int L, bool transparent) {
  const __m256i add = _mm256_set1_epi32(static_cast<int>(add32)), sub = _mm256_set1_epi32(static_cast<int>(sub32));
  const __m256i L16 = _mm256_set1_epi16(static_cast<short>(L)), K16 = _mm256_set1_epi16(static_cast<short>(256 - L));
  const __m256i full = _mm256_set1_epi16(255), zero = _mm256_setzero_si256();
  const __m256i keyv = _mm256_set1_epi32(static_cast<int>(key));
  for (int i = 0; i + 8 <= n; i += 8) {
    const __m256i sv = Load8(s + i);
    const __m256i c = _mm256_subs_epu8(_mm256_adds_epu8(sv, add), sub);
    if (transparent && m) {
      uint64_t m8;
      std::memcpy(&m8, m + i, 8);
      if (m8 == 0) continue;
      const __m256i mv = Mask8(m + i), dv = Load8(d + i);
      // a = m at level 100, else (m L) >> 8; 255 takes the colour as it is.
      const __m256i a = L == 256 ? mv : _mm256_srli_epi16(_mm256_mullo_epi16(mv, L16), 8);
      __m256i out = Mix8(c, dv, a, _mm256_sub_epi16(full, a));
      out = _mm256_blendv_epi8(out, c, _mm256_cmpeq_epi16(a, full));
      Store8(d + i, _mm256_blendv_epi8(out, dv, _mm256_cmpeq_epi16(mv, zero)));
      continue;
    }
    const __m256i dv = Load8(d + i);
    __m256i out = L == 256 ? c : Mix8(c, dv, L16, K16);
    if (transparent) out = _mm256_blendv_epi8(out, dv, _mm256_cmpeq_epi32(sv, keyv));
    Store8(d + i, out);
  }
}

// The screen operation's row through the mask at weight L: a = (m L) >> 8,
// 255 copies, 0 keeps the screen, else (a S) >> 8 + ((256 - a) D) >> 8 of
// every byte, each product shifted on its own as the plain rule does.
// (A mask byte of 0 keeps the screen pixel: its blend at a = 0 is that pixel.)
void ScreenOpRowAvx2Impl(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, int L) {
  const __m256i level = _mm256_set1_epi16(static_cast<short>(L)), full = _mm256_set1_epi16(256);
  const __m256i opaque = _mm256_set1_epi16(255);
  const __m256i high = _mm256_set1_epi32(static_cast<int>(0xFF00FF00u));
  for (int i = 0; i + 8 <= n; i += 8) {
    uint64_t m8;
    std::memcpy(&m8, m + i, 8);
    if (m8 == 0) continue;
    const __m256i a = _mm256_srli_epi16(_mm256_mullo_epi16(Mask8(m + i), level), 8), b = _mm256_sub_epi16(full, a);
    const __m256i sv = Load8(s + i), dv = Load8(d + i);
    const __m256i even = _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(Even(sv), a), 8),
                                          _mm256_srli_epi16(_mm256_mullo_epi16(Even(dv), b), 8));
    const __m256i odd = _mm256_add_epi16(_mm256_and_si256(_mm256_mullo_epi16(Odd(sv), a), high),
                                         _mm256_and_si256(_mm256_mullo_epi16(Odd(dv), b), high));
    // A mask byte of 0 gives a = 0, whose blend is the screen pixel itself.
    Store8(d + i, _mm256_blendv_epi8(_mm256_or_si256(even, odd), sv, _mm256_cmpeq_epi16(a, opaque)));
  }
}

ZAV_AVX2_END

}  // namespace

int ScreenOpRowAvx2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, int L) {
  ScreenOpRowAvx2Impl(d, s, m, n, L);
  return n / 8 * 8;
}

bool CpuHasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

const BlitRowKernels& Avx2BlitKernels() {
  static const BlitRowKernels k = [] {
    BlitRowKernels t = Sse2BlitKernels();
    t.key = KeyRowAvx2;
    t.mask = MaskRowAvx2;
    t.trans = TransRowAvx2;
    t.transMask = TransMaskRowAvx2;
    t.crossFade = CrossFadeRowAvx2;
    return t;
  }();
  return k;
}

void GreyTintSpanAvx2(uint32_t* p, size_t n, const GreyTintArgs& a) {
  const bool untinted = a.tone[0] == 256 && a.tone[1] == 256 && a.tone[2] == 256;
  if (untinted && a.tone[3] == 0 && a.level == 256)
    GreyOnlyAvx2(p, n);
  else if (untinted && a.tone[3] == 256)
    GreyTintAvx2<0>(p, n, a);
  else if (a.tone[0] < 256 && a.tone[1] < 256 && a.tone[2] < 256 && a.tone[3] < 256)
    GreyTintAvx2<1>(p, n, a);
  else
    GreyTintAvx2<2>(p, n, a);
  const size_t done = n / 8 * 8;
  if (done < n) GreyTintSpanScalar(p + done, n - done, a);
}

int GreyLookRowAvx2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, int k, const int* tone) {
  GreyLookRowAvx2Impl(d, s, m, n, k, tone);
  return n / 8 * 8;
}

int ChangeTransRowAvx2(uint32_t* d, const uint32_t* a, const uint32_t* b, const uint8_t* ma, const uint8_t* mb, int n,
                       int f1, int f2) {
  ChangeTransRowAvx2Impl(d, a, b, ma, mb, n, f1, f2);
  return n / 8 * 8;
}

int AddSubRowAvx2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, int L, bool subtract) {
  AddSubRowAvx2Impl(d, s, m, n, L, subtract);
  return n / 8 * 8;
}

int ColorAddRowAvx2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, uint32_t key, int r, int g, int b,
                    int L, int transparent) {
  // The offsets as saturating byte adds and subtracts on blue, green, red.
  const int off[3] = {b, g, r};
  uint32_t add = 0, sub = 0;
  for (int c = 0; c < 3; ++c) {
    const int v = off[c] < -255 ? -255 : off[c] > 255 ? 255 : off[c];
    if (v > 0) add |= static_cast<uint32_t>(v) << (8 * c);
    if (v < 0) sub |= static_cast<uint32_t>(-v) << (8 * c);
  }
  ColorAddRowAvx2Impl(d, s, m, n, key, add, sub, L, transparent != 0);
  return n / 8 * 8;
}
