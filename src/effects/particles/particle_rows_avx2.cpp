// AVX2 rows of the particle and weather effects, each equal to the plain
// loop beside its effect; chosen only when the processor has AVX2.
#include <immintrin.h>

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

ZAV_AVX2_END

}  // namespace

void NoiseBlocksAvx2(uint32_t* row0, uint32_t* row1, const uint32_t* words, int n) { NoiseBlocks(row0, row1, words, n); }
