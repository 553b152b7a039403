#include "effects/wipes/mask_wipe_kernels.h"

#include <immintrin.h>

#include <algorithm>

#include "base/graphics/avx2_target.h"
#include "base/graphics/blit_kernels.h"

void MaskWipeRowScalar(uint32_t* d, const uint32_t* s, const uint32_t* t, const uint32_t* m, int n, int S, int P) {
  for (int i = 0; i < n; ++i) {
    uint32_t out = 0;
    for (int c = 0; c < 32; c += 8) {
      const int w = std::min(255, std::max(0, S * static_cast<int>((m[i] >> c) & 0xFF) + P));
      const uint32_t v = ((256 - w) * ((s[i] >> c) & 0xFF) + w * ((t[i] >> c) & 0xFF)) >> 8;
      out |= v << c;
    }
    d[i] = out;
  }
}

void MaskWipeRowSse2(uint32_t* d, const uint32_t* s, const uint32_t* t, const uint32_t* m, int n, int S, int P) {
  // (m x S + P + B) - B with saturation at 0 keeps every lane unsigned:
  // P + B = P + 256 S lies in 0..256 (S + 1).
  const int B = S * 256;
  const __m128i zero = _mm_setzero_si128();
  const __m128i vs = _mm_set1_epi16(static_cast<int16_t>(S));
  const __m128i vpb = _mm_set1_epi16(static_cast<int16_t>(P + B));
  const __m128i vb = _mm_set1_epi16(static_cast<int16_t>(B));
  const __m128i v255 = _mm_set1_epi16(255);
  const __m128i v256 = _mm_set1_epi16(256);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i mv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + i));
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i tv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i));
    __m128i out[2];
    for (int half = 0; half < 2; ++half) {
      const __m128i mh = half ? _mm_unpackhi_epi8(mv, zero) : _mm_unpacklo_epi8(mv, zero);
      const __m128i sh = half ? _mm_unpackhi_epi8(sv, zero) : _mm_unpacklo_epi8(sv, zero);
      const __m128i th = half ? _mm_unpackhi_epi8(tv, zero) : _mm_unpacklo_epi8(tv, zero);
      __m128i w = _mm_subs_epu16(_mm_adds_epu16(_mm_mullo_epi16(mh, vs), vpb), vb);
      w = _mm_sub_epi16(w, _mm_subs_epu16(w, v255));  // min(w, 255)
      const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(_mm_sub_epi16(v256, w), sh), _mm_mullo_epi16(w, th));
      out[half] = _mm_srli_epi16(sum, 8);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(out[0], out[1]));
  }
  if (i < n) MaskWipeRowScalar(d + i, s + i, t + i, m + i, n - i, S, P);
}

ZAV_AVX2_BEGIN

void MaskWipeRowAvx2(uint32_t* d, const uint32_t* s, const uint32_t* t, const uint32_t* m, int n, int S, int P) {
  // Even bytes (blue, red) and odd bytes (green, fourth) in 16-bit lanes.
  // S m + P lies in -32512..32641 for S up to 127, so the weight is formed
  // in signed lanes; (256 - w) s + w t stays below 65536.
  const __m256i low = _mm256_set1_epi16(0xFF), high = _mm256_set1_epi16(static_cast<short>(0xFF00));
  const __m256i vs = _mm256_set1_epi16(static_cast<short>(S)), vp = _mm256_set1_epi16(static_cast<short>(P));
  const __m256i zero = _mm256_setzero_si256(), v256 = _mm256_set1_epi16(256);
  auto weight = [&](__m256i mh) { return _mm256_min_epi16(_mm256_max_epi16(_mm256_add_epi16(_mm256_mullo_epi16(mh, vs), vp), zero), low); };
  auto sum = [&](__m256i w, __m256i sh, __m256i th) {
    return _mm256_add_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(v256, w), sh), _mm256_mullo_epi16(w, th));
  };
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i mv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(m + i));
    const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    const __m256i tv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t + i));
    const __m256i even = sum(weight(_mm256_and_si256(mv, low)), _mm256_and_si256(sv, low), _mm256_and_si256(tv, low));
    const __m256i odd = sum(weight(_mm256_srli_epi16(mv, 8)), _mm256_srli_epi16(sv, 8), _mm256_srli_epi16(tv, 8));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                        _mm256_or_si256(_mm256_srli_epi16(even, 8), _mm256_and_si256(odd, high)));
  }
  if (i < n) MaskWipeRowScalar(d + i, s + i, t + i, m + i, n - i, S, P);
}

ZAV_AVX2_END

void MaskWipeRow(uint32_t* d, const uint32_t* s, const uint32_t* t, const uint32_t* m, int n, int S, int P) {
  if (!BlitSimd()) return MaskWipeRowScalar(d, s, t, m, n, S, P);
  CpuHasAvx2() ? MaskWipeRowAvx2(d, s, t, m, n, S, P) : MaskWipeRowSse2(d, s, t, m, n, S, P);
}

namespace {

// (c x w) >> 7 of every byte, w at most 128: two bytes at a time in the
// halves of a 32-bit word, each product within its half.
inline uint32_t Weighted(uint32_t p, uint32_t w) {
  const uint32_t even = ((p & 0x00FF00FF) * w >> 7) & 0x00FF00FF;
  const uint32_t odd = (((p >> 8) & 0x00FF00FF) * w >> 7) & 0x00FF00FF;
  return even | odd << 8;
}

inline void DisplacedPixel(uint32_t* d, const uint32_t* map, int x, int y, const DisplaceRowJob& j) {
  const int dx = ((static_cast<int>(map[x] & 0xFF) - 128) * j.D) >> 8;
  const int dy = ((static_cast<int>((map[x] >> 8) & 0xFF) - 128) * j.D) >> 8;
  const int sx = std::clamp(x + dx, 0, j.W - 1), sy = std::clamp(y + dy, 0, j.H - 1);
  // The two weights add up to 128, so no byte's sum passes 255.
  d[x] = Weighted(j.source[sy * j.sourceStride + sx], j.ws) + Weighted(j.target[sy * j.targetStride + sx], j.wt);
}

}  // namespace

void DisplaceRowPlain(uint32_t* d, const uint32_t* map, int y, const DisplaceRowJob& job) {
  for (int x = 0; x < job.W; ++x) DisplacedPixel(d, map, x, y, job);
}

namespace {

ZAV_AVX2_BEGIN

// (c x w) >> 7 of every byte of eight pixels, in 16-bit lanes.
inline __m256i Weighted8(__m256i p, __m256i w) {
  const __m256i low = _mm256_set1_epi16(0xFF);
  const __m256i even = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_and_si256(p, low), w), 7);
  const __m256i odd = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(p, 8), w), 7);
  return _mm256_or_si256(even, _mm256_slli_epi16(odd, 8));
}

// The eight pixels at the index lanes, read one by one (faster than a
// gather on the processors at hand).
inline __m256i Fetch8(const int* p, __m256i index) {
  // The indices taken from the register, not through memory: a store of
  // the whole vector read back a lane at a time stalls.
  const __m128i lo = _mm256_castsi256_si128(index), hi = _mm256_extracti128_si256(index, 1);
  return _mm256_setr_epi32(p[_mm_cvtsi128_si32(lo)], p[_mm_extract_epi32(lo, 1)],
                           p[_mm_extract_epi32(lo, 2)], p[_mm_extract_epi32(lo, 3)],
                           p[_mm_cvtsi128_si32(hi)], p[_mm_extract_epi32(hi, 1)],
                           p[_mm_extract_epi32(hi, 2)], p[_mm_extract_epi32(hi, 3)]);
}

ZAV_AVX2_END

}  // namespace

ZAV_AVX2_BEGIN

void DisplaceRowAvx2(uint32_t* d, const uint32_t* map, int y, const DisplaceRowJob& j) {
  // Offsets, sample points and strides in 16-bit lanes: the first lane of
  // each pixel holds its x, the second its y, and one multiply-add of the
  // pair with (1, stride) gives the sample's index.
  if (j.W > 32000 || j.H > 32000 || j.sourceStride > 32767 || j.targetStride > 32767 || j.sourceStride < 0 ||
      j.targetStride < 0 || y < 0 || y >= j.H)
    return DisplaceRowPlain(d, map, y, j);
  const __m256i k128 = _mm256_set1_epi16(128), strength = _mm256_set1_epi16(static_cast<short>(j.D));
  const __m256i zero = _mm256_setzero_si256();
  const __m256i limit = _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(j.H - 1) << 16 | static_cast<uint32_t>(j.W - 1)));
  const __m256i ss = _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(j.sourceStride) << 16 | 1u));
  const __m256i ts = _mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(j.targetStride) << 16 | 1u));
  const __m256i ws = _mm256_set1_epi16(static_cast<short>(j.ws)), wt = _mm256_set1_epi16(static_cast<short>(j.wt));
  const __m256i step = _mm256_set1_epi32(8);
  __m256i at = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(y) << 16)),
                                _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  const int* source = reinterpret_cast<const int*>(j.source);
  const int* target = reinterpret_cast<const int*>(j.target);
  int x = 0;
  for (; x + 8 <= j.W; x += 8, at = _mm256_add_epi32(at, step)) {
    const __m256i m = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(map + x));
    // Blue in the first lane, green in the second; ((c - 128) x D) >> 8
    // lies in -128..127 and its product in 16 bits.
    const __m256i bg = _mm256_or_si256(_mm256_and_si256(m, _mm256_set1_epi32(0xFF)),
                                       _mm256_slli_epi32(_mm256_and_si256(m, _mm256_set1_epi32(0xFF00)), 8));
    const __m256i shift = _mm256_srai_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(bg, k128), strength), 8);
    const __m256i point = _mm256_min_epi16(_mm256_max_epi16(_mm256_add_epi16(at, shift), zero), limit);
    const __m256i s = Fetch8(source, _mm256_madd_epi16(point, ss));
    const __m256i t = Fetch8(target, _mm256_madd_epi16(point, ts));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), _mm256_add_epi32(Weighted8(s, ws), Weighted8(t, wt)));
  }
  for (; x < j.W; ++x) DisplacedPixel(d, map, x, y, j);
}

ZAV_AVX2_END

void DisplaceRow(uint32_t* d, const uint32_t* map, int y, const DisplaceRowJob& job) {
  if (BlitSimd() && CpuHasAvx2()) return DisplaceRowAvx2(d, map, y, job);
  DisplaceRowPlain(d, map, y, job);
}
