#include "effects/wipes/wipe_blend_kernels.h"

#include <emmintrin.h>

#include <algorithm>

#include "base/graphics/blit_kernels.h"

namespace {

uint32_t BlendPixel(uint32_t t, uint32_t s, int a, int b) {
  uint32_t out = 0;
  for (int c = 0; c < 32; c += 8) {
    const uint32_t tv = ((((t >> c) & 0xFF) * static_cast<uint32_t>(a)) & 0xFFFF) >> 8;
    const uint32_t sv = ((((s >> c) & 0xFF) * static_cast<uint32_t>(b)) & 0xFFFF) >> 8;
    out |= std::min<uint32_t>(tv + sv, 255) << c;
  }
  return out;
}

}  // namespace

void WipeBlendRunScalar(uint32_t* d, const uint32_t* t, const uint32_t* s, int n, int a, int b, int step) {
  for (int i = 0; i < n; ++i) {
    d[i] = BlendPixel(t[i], s[i], a, b);
    a = std::max(a - step, 0);
    b = std::min(b + step, 65535);
  }
}

void WipeBlendRunSse2(uint32_t* d, const uint32_t* t, const uint32_t* s, int n, int a, int b, int step) {
  const __m128i zero = _mm_setzero_si128();
  int i = 0;
  for (; i + 2 <= n; i += 2) {
    const int a1 = std::max(a - step, 0), b1 = std::min(b + step, 65535);
    const __m128i wa = _mm_set_epi16(static_cast<int16_t>(a1), static_cast<int16_t>(a1), static_cast<int16_t>(a1),
                                     static_cast<int16_t>(a1), static_cast<int16_t>(a), static_cast<int16_t>(a),
                                     static_cast<int16_t>(a), static_cast<int16_t>(a));
    const __m128i wb = _mm_set_epi16(static_cast<int16_t>(b1), static_cast<int16_t>(b1), static_cast<int16_t>(b1),
                                     static_cast<int16_t>(b1), static_cast<int16_t>(b), static_cast<int16_t>(b),
                                     static_cast<int16_t>(b), static_cast<int16_t>(b));
    const __m128i tv = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(t + i)), zero);
    const __m128i sv = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + i)), zero);
    const __m128i sum = _mm_adds_epu16(_mm_srli_epi16(_mm_mullo_epi16(tv, wa), 8), _mm_srli_epi16(_mm_mullo_epi16(sv, wb), 8));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(sum, zero));
    a = std::max(a1 - step, 0);
    b = std::min(b1 + step, 65535);
  }
  if (i < n) WipeBlendRunScalar(d + i, t + i, s + i, n - i, a, b, step);
}

void WipeBlendRun(uint32_t* d, const uint32_t* t, const uint32_t* s, int n, int a, int b, int step) {
  if (BlitSimd()) {
    WipeBlendRunSse2(d, t, s, n, a, b, step);
  } else {
    WipeBlendRunScalar(d, t, s, n, a, b, step);
  }
}
