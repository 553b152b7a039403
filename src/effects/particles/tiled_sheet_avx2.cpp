// The scaled blit's masked mix in AVX2: eight pixels a step, the even bytes
// (blue, red) and the odd ones (green, fourth) in the 16-bit halves of each
// lane; every product is below 65536 and each of the two shifted parts of a
// byte is taken as the plain rule takes it, so the bytes are the same.
#include <immintrin.h>

#include <cstring>

#include "base/graphics/avx2_target.h"
#include "effects/particles/tiled_sheet.h"

namespace {

ZAV_AVX2_BEGIN

int MixRow(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, int L) {
  const __m256i low = _mm256_set1_epi32(0x00FF00FF), full = _mm256_set1_epi16(255);
  const __m256i zero = _mm256_setzero_si256(), level = _mm256_set1_epi16(static_cast<short>(L));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t m8;
    std::memcpy(&m8, m + i, 8);
    if (m8 == 0) continue;
    if (L >= 256 && m8 == ~uint64_t{0}) {
      // Opaque at full strength: the pixels themselves.
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i)));
      continue;
    }
    const __m128i mb = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(m + i));
    const __m256i mv = _mm256_cvtepu8_epi16(_mm_unpacklo_epi8(mb, mb));
    const __m256i w = L >= 256 ? mv : _mm256_srli_epi16(_mm256_mullo_epi16(mv, level), 8);
    const __m256i wd = _mm256_sub_epi16(full, w);
    const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
    const __m256i e = _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(_mm256_and_si256(sv, low), w), 8),
                                       _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_and_si256(dv, low), wd), 8));
    const __m256i o = _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(sv, 8), w), 8),
                                       _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(dv, 8), wd), 8));
    __m256i out = _mm256_or_si256(e, _mm256_slli_epi16(o, 8));
    if (L >= 256) out = _mm256_blendv_epi8(out, sv, _mm256_cmpeq_epi16(mv, full));
    out = _mm256_blendv_epi8(out, dv, _mm256_cmpeq_epi16(mv, zero));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), out);
  }
  return i;
}

int Fetch(uint32_t* px, uint8_t* m, const uint32_t* row, const uint8_t* mask, const int32_t* idx, int n, int width) {
  const __m256i low = _mm256_set1_epi32(0xFF), seven = _mm256_set1_epi32(7), fifteen = _mm256_set1_epi32(15);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i at = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(idx + i));
    // A sheet grown, or shrunk to no less than half, takes its eight
    // columns from within sixteen source pixels from the first: two loads
    // of those and permutes, for the pixels and for their mask bytes, in
    // place of two gathers.
    const int32_t first = idx[i];
    const __m256i rel = _mm256_sub_epi32(at, _mm256_set1_epi32(first));
    if (first >= 0 && first <= width - 16 &&
        _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_max_epu32(rel, fifteen), fifteen)) == -1) {
      // The permutes take the low three bits of each index.
      const __m256i a = _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + first)), rel);
      const __m256i b =
          _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + first + 8)), rel);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(px + i), _mm256_blendv_epi8(a, b, _mm256_cmpgt_epi32(rel, seven)));
      const __m128i r16 = _mm_packus_epi32(_mm256_castsi256_si128(rel), _mm256_extracti128_si256(rel, 1));
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mask + first));
      _mm_storel_epi64(reinterpret_cast<__m128i*>(m + i), _mm_shuffle_epi8(bytes, _mm_packus_epi16(r16, r16)));
      continue;
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(px + i), _mm256_i32gather_epi32(reinterpret_cast<const int*>(row), at, 4));
    const __m256i b = _mm256_and_si256(_mm256_i32gather_epi32(reinterpret_cast<const int*>(mask), at, 1), low);
    // Eight 32-bit lanes to eight bytes.
    const __m128i w = _mm_packus_epi32(_mm256_castsi256_si128(b), _mm256_extracti128_si256(b, 1));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(m + i), _mm_packus_epi16(w, w));
  }
  return i;
}

ZAV_AVX2_END

}  // namespace

int TiledMixRowAvx2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, int L) { return MixRow(d, s, m, n, L); }
int TiledFetchAvx2(uint32_t* px, uint8_t* m, const uint32_t* row, const uint8_t* mask, const int32_t* idx, int n,
                   int width) {
  return Fetch(px, m, row, mask, idx, n, width);
}
