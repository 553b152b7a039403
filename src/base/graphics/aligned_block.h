// Blocks aligned to 64 bytes for pixel and mask planes, so that the SIMD
// blitters can load whole cache lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

constexpr size_t kPlaneAlign = 64;

// A zero-filled block of at least n bytes at a 64-byte aligned address, or
// null. Free it with FreeAlignedBlock.
inline uint8_t* AllocAlignedBlock(size_t n) {
  size_t rounded = (n + kPlaneAlign - 1) / kPlaneAlign * kPlaneAlign;
  if (rounded == 0) rounded = kPlaneAlign;
  void* p = std::aligned_alloc(kPlaneAlign, rounded);
  if (p) std::memset(p, 0, rounded);
  return static_cast<uint8_t*>(p);
}

inline void FreeAlignedBlock(void* p) { std::free(p); }
