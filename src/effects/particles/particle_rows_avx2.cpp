// AVX2 rows of the particle and weather effects, each equal to the plain
// loop beside its effect; chosen only when the processor has AVX2.
#include <immintrin.h>

#include <cstring>

#include "base/graphics/avx2_target.h"
#include "effects/particles/particle_rows.h"

namespace {

ZAV_AVX2_BEGIN

void NoiseBlocks(uint32_t* row0, uint32_t* row1, const uint32_t* words, int n) {
  const char z = static_cast<char>(0x80);
  // The word's four grey bytes, each over two pixels as (g, g, g, 0).
  const __m256i spread = _mm256_setr_epi8(0, 0, 0, z, 0, 0, 0, z, 1, 1, 1, z, 1, 1, 1, z,  //
                                          2, 2, 2, z, 2, 2, 2, z, 3, 3, 3, z, 3, 3, 3, z);
  for (int j = 0; j < n; ++j) {
    const __m256i v = _mm256_shuffle_epi8(_mm256_set1_epi32(static_cast<int>(words[j] << 1)), spread);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(row0 + 8 * j), v);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(row1 + 8 * j), v);
  }
}

inline __m256i MaskPairs(const uint8_t* m) {
  const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(m));
  return _mm256_cvtepu8_epi16(_mm_unpacklo_epi8(v, v));
}

inline __m256i Halves(int lo, int hi) { return _mm256_set1_epi32((lo & 0xFFFF) | (hi & 0xFFFF) << 16); }

// Per byte (x s) >> 8 of the even (blue, red) and odd (green, fourth) parts.
inline __m256i Scaled(__m256i e, __m256i o, __m256i s) {
  return _mm256_or_si256(_mm256_srli_epi16(_mm256_mullo_epi16(e, s), 8),
                         _mm256_slli_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(o, s), 8), 8));
}

int DappleRow(uint32_t* px, const uint8_t* ma, const uint8_t* mb, int n, const int* add, const int* sub) {
  // A byte only adds or only subtracts: one scaling of the sizes, split by
  // a byte mask of the adding ones.
  const __m256i sizeE = Halves(add[0] + sub[0], add[2] + sub[2]), sizeO = Halves(add[1] + sub[1], add[3] + sub[3]);
  int adding = 0;
  for (int k = 0; k < 4; ++k) adding |= (sub[k] == 0 ? 0xFF : 0) << (8 * k);
  const __m256i up = _mm256_set1_epi32(adding);
  const __m256i full = _mm256_set1_epi16(255), w256 = _mm256_set1_epi16(256);
  // Where both masks are 255 the scale is 256 for all eight pixels.
  const __m256i fullSize = Scaled(sizeE, sizeO, w256);
  const __m256i fullPlus = _mm256_and_si256(fullSize, up), fullMinus = _mm256_andnot_si256(up, fullSize);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t a8, b8;
    std::memcpy(&a8, ma + i, 8);
    std::memcpy(&b8, mb + i, 8);
    if (a8 == 0 || b8 == 0) continue;
    if ((a8 & b8) == ~uint64_t{0}) {
      __m256i* q = reinterpret_cast<__m256i*>(px + i);
      _mm256_storeu_si256(q, _mm256_subs_epu8(_mm256_adds_epu8(_mm256_loadu_si256(q), fullPlus), fullMinus));
      continue;
    }
    // The scale: 256 where both masks are 255, the other mask where one
    // is, else (a b) >> 8; 0 where either is 0, which changes nothing.
    const __m256i va = MaskPairs(ma + i), vb = MaskPairs(mb + i);
    const __m256i aFull = _mm256_cmpeq_epi16(va, full), bFull = _mm256_cmpeq_epi16(vb, full);
    __m256i s = _mm256_srli_epi16(_mm256_mullo_epi16(va, vb), 8);
    s = _mm256_blendv_epi8(s, vb, aFull);
    s = _mm256_blendv_epi8(s, va, bFull);
    s = _mm256_blendv_epi8(s, w256, _mm256_and_si256(aFull, bFull));
    const __m256i size = Scaled(sizeE, sizeO, s);
    const __m256i plus = _mm256_and_si256(size, up), minus = _mm256_andnot_si256(up, size);
    __m256i* q = reinterpret_cast<__m256i*>(px + i);
    const __m256i v = _mm256_loadu_si256(q);
    _mm256_storeu_si256(q, _mm256_subs_epu8(_mm256_adds_epu8(v, plus), minus));
  }
  return i;
}

ZAV_AVX2_END

}  // namespace

void NoiseBlocksAvx2(uint32_t* row0, uint32_t* row1, const uint32_t* words, int n) { NoiseBlocks(row0, row1, words, n); }

int DappleRowAvx2(uint32_t* px, const uint8_t* ma, const uint8_t* mb, int n, const int* add, const int* sub) {
  return DappleRow(px, ma, mb, n, add, sub);
}
