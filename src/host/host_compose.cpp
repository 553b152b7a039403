#include "host/host_compose.h"

#include <emmintrin.h>

#include <cstddef>
#include <cstring>

void HostCopyRowRgbPlain(const uint8_t* in, uint32_t* out, int n) {
  for (int i = 0; i < n; ++i) {
    uint32_t p;
    std::memcpy(&p, in + static_cast<ptrdiff_t>(i) * 4, 4);
    out[i] = p & 0xFFFFFF;
  }
}

// SSE2, which every x86-64 processor has: one pass over the row, where a copy
// followed by a masking loop would read and write it twice. The loop is bound
// by memory, so wider registers would gain nothing.
void HostCopyRowRgbPacked(const uint8_t* in, uint32_t* out, int n) {
  const __m128i mask = _mm_set1_epi32(0x00FFFFFF);
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    const uint8_t* s = in + static_cast<ptrdiff_t>(i) * 4;
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 32));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 48));
    __m128i* o = reinterpret_cast<__m128i*>(out + i);
    _mm_storeu_si128(o, _mm_and_si128(a, mask));
    _mm_storeu_si128(o + 1, _mm_and_si128(b, mask));
    _mm_storeu_si128(o + 2, _mm_and_si128(c, mask));
    _mm_storeu_si128(o + 3, _mm_and_si128(d, mask));
  }
  for (; i + 4 <= n; i += 4) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + static_cast<ptrdiff_t>(i) * 4));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_and_si128(a, mask));
  }
  HostCopyRowRgbPlain(in + static_cast<ptrdiff_t>(i) * 4, out + i, n - i);
}
