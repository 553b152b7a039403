// AVX2 rows of the colour-mapping look and the clip's visible part: eight
// pixels a step, the even bytes (blue, red) and the odd ones (green,
// fourth) of each pixel in the 16-bit halves of its lane, every product and
// sum below 65536 as in the plain rules, so the bytes are the same. Chosen
// only when the processor has AVX2; each returns how many pixels it did
// (whole groups of eight) and the caller's plain loop does the rest.
#include <immintrin.h>

#include <cstdint>
#include <cstring>

#include "base/graphics/avx2_target.h"
#include "base/graphics/avx2_lanes.h"
#include "effects/filters/filter_spans.h"

namespace {

ZAV_AVX2_BEGIN

inline __m256i Halves(uint32_t low, uint32_t high) {
  return _mm256_set1_epi32(static_cast<int>((low & 0xFFFF) | (high & 0xFFFF) << 16));
}

void SaikeRow(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, const uint32_t* mul, const uint32_t* add) {
  const __m256i mulE = Halves(mul[0], mul[2]), mulO = Halves(mul[1], 0);
  const __m256i addE = Halves(add[0], add[2]), addO = Halves(add[1], 0);
  const __m256i low = _mm256_set1_epi16(0xFF), one = _mm256_set1_epi16(1), full = _mm256_set1_epi16(255);
  const __m256i zero = _mm256_setzero_si256();
  for (int i = 0; i + 8 <= n; i += 8) {
    uint64_t m8;
    std::memcpy(&m8, m + i, 8);
    if (m8 == 0) continue;
    const __m256i sv = Load8(s + i), dv = Load8(d + i);
    // ((c x mul) mod 65536 >> 8) + add, mod 256; the fourth byte 0.
    const __m256i vE = _mm256_and_si256(_mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(Even(sv), mulE), 8), addE), low);
    __m256i vO = _mm256_and_si256(_mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(Odd(sv), mulO), 8), addO), low);
    vO = _mm256_and_si256(vO, _mm256_set1_epi32(0x0000FFFF));
    const __m256i v = _mm256_or_si256(vE, _mm256_slli_epi16(vO, 8));
    if (m8 == ~uint64_t{0}) {
      Store8(d + i, v);
      continue;
    }
    // (v (m + 1) + d (255 - m)) >> 8: v itself at 255, the screen kept at 0.
    const __m256i mv = Mask8(m + i);
    const __m256i out = Mix8(v, dv, _mm256_add_epi16(mv, one), _mm256_sub_epi16(full, mv));
    Store8(d + i, _mm256_blendv_epi8(out, dv, _mm256_cmpeq_epi16(mv, zero)));
  }
}

void ClipRow(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, int o) {
  const __m256i o16 = _mm256_set1_epi16(static_cast<short>(o)), one = _mm256_set1_epi16(1);
  const __m256i w256 = _mm256_set1_epi16(256), zero = _mm256_setzero_si256();
  const __m256i opaque = _mm256_set1_epi16(255);
  for (int i = 0; i + 8 <= n; i += 8) {
    __m256i mv = opaque;
    if (m) {
      uint64_t m8;
      std::memcpy(&m8, m + i, 8);
      if (m8 == 0) continue;
      mv = Mask8(m + i);
    }
    // a = ((m + 1) o) >> 8 and (a c + (256 - a) d) >> 8.
    const __m256i a = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_add_epi16(mv, one), o16), 8);
    const __m256i dv = Load8(d + i);
    const __m256i out = Mix8(Load8(s + i), dv, a, _mm256_sub_epi16(w256, a));
    Store8(d + i, _mm256_blendv_epi8(out, dv, _mm256_cmpeq_epi16(mv, zero)));
  }
}

void BalanceRow(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, const uint32_t* both) {
  const char z = static_cast<char>(0x80);
  const __m256i signs = _mm256_setr_epi8(3, 3, 3, z, 7, 7, 7, z, 11, 11, 11, z, 15, 15, 15, z,  //
                                         3, 3, 3, z, 7, 7, 7, z, 11, 11, 11, z, 15, 15, 15, z);
  const __m256i bits = _mm256_set1_epi32(0x00040201), sizes = _mm256_set1_epi32(0x00FFFFFF);
  const __m256i w256 = _mm256_set1_epi16(256), lowHalf = _mm256_set1_epi32(0xFFFF);
  const __m256i kWeightsE = Halves(29, 77), kWeightsO = Halves(150, 0);
  for (int i = 0; i + 8 <= n; i += 8) {
    uint64_t m8;
    std::memcpy(&m8, m + i, 8);
    if (m8 == 0) continue;
    const __m256i sv = Load8(s + i);
    // k = (29 b + 150 g + 77 r) >> 8: 29 b + 150 g in the low halves, 77 r
    // in the high ones, added as 32-bit values.
    const __m256i parts = _mm256_add_epi16(_mm256_mullo_epi16(Even(sv), kWeightsE), _mm256_mullo_epi16(Odd(sv), kWeightsO));
    const __m256i k = _mm256_srli_epi32(_mm256_add_epi32(_mm256_and_si256(parts, lowHalf), _mm256_srli_epi32(parts, 16)), 8);
    // One entry a pixel: each colour byte's sign bit spread over the byte
    // picks whether its size adds or subtracts.
    const __m256i e = _mm256_i32gather_epi32(reinterpret_cast<const int*>(both), k, 4);
    const __m256i take = _mm256_cmpeq_epi8(_mm256_and_si256(_mm256_shuffle_epi8(e, signs), bits), bits);
    const __m256i size = _mm256_and_si256(e, sizes);
    const __m256i up = _mm256_andnot_si256(take, size), down = _mm256_and_si256(take, size);
    const __m256i v = _mm256_subs_epu8(_mm256_adds_epu8(sv, up), down);
    // (v m + d (256 - m)) >> 8, also at 255; 0 keeps the screen as it is.
    const __m256i mv = Mask8(m + i);
    Store8(d + i, Mix8(v, Load8(d + i), mv, _mm256_sub_epi16(w256, mv)));
  }
}

void LayerRow(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, int o) {
  const __m256i o16 = _mm256_set1_epi16(static_cast<short>(o)), w256 = _mm256_set1_epi16(256);
  const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi16(255);
  for (int i = 0; i + 8 <= n; i += 8) {
    uint64_t m8;
    std::memcpy(&m8, m + i, 8);
    if (m8 == 0) continue;
    const __m256i sv = Load8(s + i);
    if (o == 256 && m8 == ~uint64_t{0}) {
      Store8(d + i, sv);
      continue;
    }
    // q = (o m) >> 8, then (s q + d (256 - q)) >> 8; o m of 65280 (o 256,
    // m 255) copies, q 0 keeps the screen.
    const __m256i mv = Mask8(m + i), dv = Load8(d + i);
    const __m256i q = _mm256_srli_epi16(_mm256_mullo_epi16(mv, o16), 8);
    __m256i out = Mix8(sv, dv, q, _mm256_sub_epi16(w256, q));
    if (o == 256) out = _mm256_blendv_epi8(out, sv, _mm256_cmpeq_epi16(mv, full));
    Store8(d + i, _mm256_blendv_epi8(out, dv, _mm256_cmpeq_epi16(q, zero)));
  }
}

void EmbossRun(uint32_t* p, size_t n, int l) {
  const __m256i mid = _mm256_set1_epi16(128), top = _mm256_set1_epi16(255);
  const __m256i we = _mm256_set1_epi16(static_cast<short>(64 * l));
  const __m256i wc = _mm256_set1_epi16(static_cast<short>(64 * (256 - l)));
  // Each byte: e = ((c - d) >> 1) + 128, then ((4e x 64l) >> 16) + ((4c x
  // 64 (256 - l)) >> 16), held to 255 (never below 0).
  for (size_t i = 0; i + 8 <= n; i += 8) {
    const __m256i c = Load8(p + i), d = Load8(p + i + 1);
    const __m256i cE = Even(c), cO = Odd(c);
    const __m256i eE = _mm256_add_epi16(_mm256_srai_epi16(_mm256_sub_epi16(cE, Even(d)), 1), mid);
    const __m256i eO = _mm256_add_epi16(_mm256_srai_epi16(_mm256_sub_epi16(cO, Odd(d)), 1), mid);
    const __m256i rE = _mm256_min_epi16(_mm256_add_epi16(_mm256_mulhi_epi16(_mm256_slli_epi16(eE, 2), we),
                                                         _mm256_mulhi_epi16(_mm256_slli_epi16(cE, 2), wc)), top);
    const __m256i rO = _mm256_min_epi16(_mm256_add_epi16(_mm256_mulhi_epi16(_mm256_slli_epi16(eO, 2), we),
                                                         _mm256_mulhi_epi16(_mm256_slli_epi16(cO, 2), wc)), top);
    Store8(p + i, _mm256_or_si256(rE, _mm256_slli_epi16(rO, 8)));
  }
}

void ContrastRun(uint32_t* p, size_t n, int k) {
  const __m256i zero = _mm256_setzero_si256(), mid = _mm256_set1_epi16(128);
  const __m256i scale = _mm256_set1_epi16(static_cast<short>(64 * k));
  // Each byte: ((4 (c - 128)) x 64k) >> 16, plus 128, packed to 0..255;
  // the unpacking and the pack both stay within each half.
  auto half = [&](__m256i c) {
    return _mm256_add_epi16(_mm256_mulhi_epi16(_mm256_slli_epi16(_mm256_sub_epi16(c, mid), 2), scale), mid);
  };
  for (size_t i = 0; i + 8 <= n; i += 8) {
    const __m256i v = Load8(p + i);
    Store8(p + i, _mm256_packus_epi16(half(_mm256_unpacklo_epi8(v, zero)), half(_mm256_unpackhi_epi8(v, zero))));
  }
}

void MaskAppearRow(uint32_t* d, const uint32_t* src, const uint8_t* m, const uint32_t* order, int n, int s, int T,
                   bool invert) {
  const __m256i sharp = _mm256_set1_epi16(static_cast<short>(s)), w256 = _mm256_set1_epi16(256);
  const __m256i top = _mm256_set1_epi16(255), flip = _mm256_set1_epi16(invert ? 255 : 0);
  const __m256i up = _mm256_set1_epi16(static_cast<short>(T > 0 ? T : 0));
  const __m256i down = _mm256_set1_epi16(static_cast<short>(static_cast<uint16_t>(T < 0 ? -T : 0)));
  for (int i = 0; i + 8 <= n; i += 8) {
    uint64_t m8;
    std::memcpy(&m8, m + i, 8);
    if (m8 == 0) continue;
    const __m256i e = Load8(order + i), mv = Mask8(m + i);
    // clamp(s E + T, 0, 255): s E fits 16 bits unsigned, and the
    // saturating add or subtract of T gives the clamp at 0 as well.
    auto weight = [&](__m256i ev) {
      const __m256i t = _mm256_subs_epu16(_mm256_adds_epu16(_mm256_mullo_epi16(_mm256_xor_si256(ev, flip), sharp), up), down);
      return _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_min_epu16(t, top), mv), 8);
    };
    const __m256i wE = weight(Even(e)), wO = weight(Odd(e));
    const __m256i sv = Load8(src + i), dv = Load8(d + i);
    const __m256i oE = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(Even(sv), wE), _mm256_mullo_epi16(Even(dv), _mm256_sub_epi16(w256, wE))), 8);
    const __m256i oO = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(Odd(sv), wO), _mm256_mullo_epi16(Odd(dv), _mm256_sub_epi16(w256, wO))), 8);
    Store8(d + i, _mm256_or_si256(oE, _mm256_slli_epi16(oO, 8)));
  }
}

void DualMaskRow(uint32_t* d, const uint32_t* src, const uint8_t* u, const uint8_t* v, int n, int o, const int* tint) {
  const __m256i one = _mm256_set1_epi16(1), w256 = _mm256_set1_epi16(256), top = _mm256_set1_epi16(255);
  const __m256i o16 = _mm256_set1_epi16(static_cast<short>(o));
  const __m256i e16 = _mm256_set1_epi16(static_cast<short>(tint ? tint[3] : 0));
  const __m256i addE = tint ? Halves(static_cast<uint32_t>(tint[0]), static_cast<uint32_t>(tint[2])) : _mm256_setzero_si256();
  const __m256i addO = tint ? Halves(static_cast<uint32_t>(tint[1]), 0) : _mm256_setzero_si256();
  const __m256i colourOnly = _mm256_set1_epi32(0x000000FF);
  for (int i = 0; i + 8 <= n; i += 8) {
    uint64_t u8, v8;
    std::memcpy(&u8, u + i, 8);
    std::memcpy(&v8, v + i, 8);
    if (u8 == 0 || v8 == 0) continue;
    // a = (((u (v + 1)) >> 8) o) >> 8; 0 where either mask is 0, which
    // keeps the screen.
    const __m256i a = _mm256_srli_epi16(
        _mm256_mullo_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(Mask8(u + i), _mm256_add_epi16(Mask8(v + i), one)), 8), o16),
        8);
    const __m256i sv = Load8(src + i), dv = Load8(d + i);
    __m256i cE = Even(sv), cO = Odd(sv);
    if (tint) {
      // ((c e) >> 8) + the tint's part, held to 255; the fourth byte 0.
      cE = _mm256_min_epu16(_mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(cE, e16), 8), addE), top);
      cO = _mm256_and_si256(_mm256_min_epu16(_mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(cO, e16), 8), addO), top),
                            colourOnly);
    }
    const __m256i wd = _mm256_sub_epi16(w256, a);
    const __m256i oE = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(cE, a), _mm256_mullo_epi16(Even(dv), wd)), 8);
    const __m256i oO = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(cO, a), _mm256_mullo_epi16(Odd(dv), wd)), 8);
    Store8(d + i, _mm256_or_si256(oE, _mm256_slli_epi16(oO, 8)));
  }
}

ZAV_AVX2_END

}  // namespace

int SaikeRowAvx2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, const uint32_t* mul, const uint32_t* add) {
  SaikeRow(d, s, m, n, mul, add);
  return n / 8 * 8;
}

int ClipRowAvx2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, int o) {
  ClipRow(d, s, m, n, o);
  return n / 8 * 8;
}

int BalanceRowAvx2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, const uint32_t* both) {
  BalanceRow(d, s, m, n, both);
  return n / 8 * 8;
}

int LayerRowAvx2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, int o) {
  LayerRow(d, s, m, n, o);
  return n / 8 * 8;
}

size_t EmbossSpanAvx2(uint32_t* p, size_t n, int l) {
  EmbossRun(p, n, l);
  return n / 8 * 8;
}

size_t ContrastSpanAvx2(uint32_t* p, size_t n, int k) {
  ContrastRun(p, n, k);
  return n / 8 * 8;
}

int MaskAppearRowAvx2(uint32_t* d, const uint32_t* src, const uint8_t* m, const uint32_t* order, int n, int s, int T,
                      bool invert) {
  MaskAppearRow(d, src, m, order, n, s, T, invert);
  return n / 8 * 8;
}

int DualMaskRowAvx2(uint32_t* d, const uint32_t* src, const uint8_t* u, const uint8_t* v, int n, int o, const int* tint) {
  DualMaskRow(d, src, u, v, n, o, tint);
  return n / 8 * 8;
}
