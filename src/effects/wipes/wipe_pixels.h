// Row pieces of the wipe patterns: block copies and fills of n pixels
// (nothing for n <= 0).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

inline void WipeCopy(uint32_t* d, const uint32_t* s, int n) {
  if (n > 0) std::memcpy(d, s, static_cast<size_t>(n) * 4);
}

inline void WipeFill(uint32_t* d, uint32_t v, int n) {
  if (n > 0) std::fill(d, d + n, v);
}
