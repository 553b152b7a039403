// The fixed-point inverse transform of two blocks at once in AVX2: each
// block in one 128-bit half, through the same pass and transpose as the
// SSE2 form of one block, so the bytes are the same.
#include <immintrin.h>

#include "base/graphics/avx2_target.h"
#include "base/graphics/jpeg_transform.h"

namespace {

ZAV_AVX2_BEGIN

inline __m256i Add16(__m256i a, __m256i b) { return _mm256_add_epi16(a, b); }
inline __m256i Sub16(__m256i a, __m256i b) { return _mm256_sub_epi16(a, b); }
inline __m256i MulHi16(__m256i a, __m256i b) { return _mm256_mulhi_epi16(a, b); }
inline __m256i Shl2(__m256i a) { return _mm256_slli_epi16(a, 2); }
inline __m256i Shl3(__m256i a) { return _mm256_slli_epi16(a, 3); }
// Keeps the sign, so the descale rounds negative lanes down exactly as the SSE2 form does.
inline __m256i Sar4(__m256i a) { return _mm256_srai_epi16(a, 4); }
template <class V>
inline V Splat16(int16_t v);
template <>
inline __m256i Splat16<__m256i>(int16_t v) { return _mm256_set1_epi16(v); }
// The 256-bit unpacks work inside each 128-bit half and never move lanes across, which is what
// keeps the two blocks apart in Transpose8x8.
inline __m256i UnpackLo16(__m256i a, __m256i b) { return _mm256_unpacklo_epi16(a, b); }
inline __m256i UnpackHi16(__m256i a, __m256i b) { return _mm256_unpackhi_epi16(a, b); }
inline __m256i UnpackLo32(__m256i a, __m256i b) { return _mm256_unpacklo_epi32(a, b); }
inline __m256i UnpackHi32(__m256i a, __m256i b) { return _mm256_unpackhi_epi32(a, b); }
inline __m256i UnpackLo64(__m256i a, __m256i b) { return _mm256_unpacklo_epi64(a, b); }
inline __m256i UnpackHi64(__m256i a, __m256i b) { return _mm256_unpackhi_epi64(a, b); }

#include "base/graphics/jpeg_idct_body.h"

void IdctPairAvx2(const int16_t* in0, const int16_t* in1, int16_t* out0, int16_t* out1) {
  __m256i r[8];
  // Row i of in0 goes into the low half and row i of in1 into the high half. The cast leaves the
  // high half undefined until the insert fills it.
  for (int i = 0; i < 8; ++i)
    r[i] = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in0 + 8 * i))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(in1 + 8 * i)), 1);
  IdctBlockRows(r);
  for (int i = 0; i < 8; ++i) {
    // Nothing is stored until both blocks have been loaded and transformed, so the outputs may
    // overlap the inputs.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out0 + 8 * i), _mm256_castsi256_si128(r[i]));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out1 + 8 * i), _mm256_extracti128_si256(r[i], 1));
  }
}

ZAV_AVX2_END

}  // namespace

// Makes no processor check of its own: the caller has to know that AVX2 is present, or the
// instructions fault.
void JpegIdctFixedAvx2Pair(const int16_t in0[64], const int16_t in1[64], int16_t out0[64], int16_t out1[64]) {
  IdctPairAvx2(in0, in1, out0, out1);
}
