// Part arithmetic on settings that may hold any 32-bit value: sums and
// products are taken in 64 bits and brought back into the int range, so a
// damaged list moves a part off screen instead of overflowing.
#pragma once

#include <algorithm>
#include <cstdint>

inline int PartInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
inline int PartInt(double v) {
  return v != v ? 0 : static_cast<int>(std::clamp(v, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}
