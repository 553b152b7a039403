// Row pieces of the wipe patterns: block copies and fills of n pixels
// (nothing for n <= 0).
#pragma once

#include <emmintrin.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

inline void WipeCopy(uint32_t* d, const uint32_t* s, int n) {
  if (n > 0) std::memcpy(d, s, static_cast<size_t>(n) * 4);
}

// Four pixels a store: the compiler leaves the plain fill a store a pixel.
inline void WipeFill(uint32_t* d, uint32_t v, int n) {
  const __m128i four = _mm_set1_epi32(static_cast<int>(v));
  int i = 0;
  for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), four);
  for (; i < n; ++i) d[i] = v;
}
