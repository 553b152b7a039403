/*
 * Mixes a colour or a row of picture pixels into a span of 32-bit pixels, in place. The two
 * dispatchers pick the scalar path or a chain of vector stages: the AVX2 stage reports how many
 * pixels it did, SSE2 goes on in groups of four, and the scalar loop finishes the rest. Scalar and
 * SSE2 must round alike, or a pixel's result would depend on its place in the span.
 */
#include "parts/status/graph_fill.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>

#include "base/graphics/blit_kernels.h"

namespace {

// Each product is shifted down on its own, so full weight is not an exact copy: 200 at a = 255
// gives 51000 >> 8 = 199. A channel's sum is at most 254 and cannot carry into the next one. The
// top byte comes out 0.
inline uint32_t Blend(uint32_t s, uint32_t c, uint32_t a) {
  uint32_t out = 0;
  for (int k = 0; k < 3; ++k) {
    const uint32_t sk = (s >> (8 * k)) & 0xFF, ck = (c >> (8 * k)) & 0xFF;
    out |= ((sk * a >> 8) + (ck * (255 - a) >> 8)) << (8 * k);
  }
  return out;
}

// (v x w) >> 8 per 16-bit lane of the low or high two pixels of q.
inline __m128i Weigh(__m128i q, bool high, __m128i w) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i lanes = high ? _mm_unpackhi_epi8(q, zero) : _mm_unpacklo_epi8(q, zero);
  // The largest product, 255 x 255 = 65025, still fits an unsigned 16-bit lane, so the low half is
  // the whole product. The shift must be the logical one, since such values have the sign bit set.
  return _mm_srli_epi16(_mm_mullo_epi16(lanes, w), 8);
}

inline __m128i Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store(uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

}  // namespace

void GraphColorSpanScalar(uint32_t* p, size_t n, uint32_t colour, int opacity) {
  const uint32_t a = static_cast<uint32_t>(std::clamp(opacity, 0, 255));
  for (size_t i = 0; i < n; ++i) p[i] = Blend(colour, p[i], a);
}

void GraphColorSpanSse2(uint32_t* p, size_t n, uint32_t colour, int opacity) {
  const int a = std::clamp(opacity, 0, 255);
  const short keep = static_cast<short>(255 - a);
  // The new colour's share is the same for every pixel: one word per lane.
  short share[4];
  for (int k = 0; k < 3; ++k) share[k] = static_cast<short>((((colour >> (8 * k)) & 0xFF) * a) >> 8);
  share[3] = 0;
  const __m128i add = _mm_set_epi16(share[3], share[2], share[1], share[0], share[3], share[2], share[1], share[0]);
  // The top lane has weight 0 here and share 0 above, which clears the top byte just as the scalar
  // form does.
  const __m128i mul = _mm_set_epi16(0, keep, keep, keep, 0, keep, keep, keep);
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i q = Load(p + i);
    const __m128i lo = _mm_add_epi16(Weigh(q, false, mul), add);
    const __m128i hi = _mm_add_epi16(Weigh(q, true, mul), add);
    Store(p + i, _mm_packus_epi16(lo, hi));
  }
  // For n = 10 the loop did 8 pixels and the last 2 are left for here.
  GraphColorSpanScalar(p + i, n - i, colour, opacity);
}

void GraphColorSpan(uint32_t* p, size_t n, uint32_t colour, int opacity) {
  if (!BlitSimd()) return GraphColorSpanScalar(p, n, colour, opacity);
  const size_t done = CpuHasAvx2() ? GraphColorSpanAvx2(p, n, colour, opacity) : 0;
  GraphColorSpanSse2(p + done, n - done, colour, opacity);
}

// A null mask means weight 255 for the whole span.
void GraphPictureSpanScalar(uint32_t* p, size_t n, const uint32_t* src, const uint8_t* mask) {
  for (size_t i = 0; i < n; ++i) p[i] = Blend(src[i], p[i], mask ? mask[i] : 255u);
}

void GraphPictureSpanSse2(uint32_t* p, size_t n, const uint32_t* src, const uint8_t* mask) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i colourOnly = _mm_set1_epi32(0x00FFFFFF);
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128i a4;
    if (mask) {
      uint32_t m;
      std::memcpy(&m, mask + i, 4);
      // Each pixel's mask byte in the four 16-bit lanes of that pixel.
      const __m128i w = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(m)), zero);
      a4 = _mm_unpacklo_epi16(w, w);
    } else {
      a4 = _mm_set1_epi32(0x00FF00FF);
    }
    // Mask bytes m0 to m3 are by now doubled to m0 m0 m1 m1 m2 m2 m3 m3. Doubling the pairs gives
    // four lanes of m0 and four of m1 in aLo, and m2 and m3 likewise in aHi.
    const __m128i aLo = _mm_unpacklo_epi32(a4, a4), aHi = _mm_unpackhi_epi32(a4, a4);
    const __m128i s = Load(src + i), c = Load(p + i);
    const __m128i lo = _mm_add_epi16(Weigh(s, false, aLo), Weigh(c, false, _mm_sub_epi16(full, aLo)));
    const __m128i hi = _mm_add_epi16(Weigh(s, true, aHi), Weigh(c, true, _mm_sub_epi16(full, aHi)));
    // The weights also cover the top lane, so its mixed byte has to be masked off to match the
    // scalar result.
    Store(p + i, _mm_and_si128(_mm_packus_epi16(lo, hi), colourOnly));
  }
  GraphPictureSpanScalar(p + i, n - i, src + i, mask ? mask + i : nullptr);
}

void GraphPictureSpan(uint32_t* p, size_t n, const uint32_t* src, const uint8_t* mask) {
  if (!BlitSimd()) return GraphPictureSpanScalar(p, n, src, mask);
  const size_t done = CpuHasAvx2() ? GraphPictureSpanAvx2(p, n, src, mask) : 0;
  // The source and a given mask advance with the target, so all three stay on the same pixel; a
  // null mask must stay null.
  GraphPictureSpanSse2(p + done, n - done, src + done, mask ? mask + done : nullptr);
}
