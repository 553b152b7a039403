// Little-endian integers of the data formats, read from bytes in memory: the
// one set of readers the engine and its tools use. Callers check that the
// bytes are there first.
#pragma once

#include <cstdint>

inline uint16_t LeU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

inline uint32_t LeU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

inline uint64_t LeU64(const uint8_t* p) { return LeU32(p) | (static_cast<uint64_t>(LeU32(p + 4)) << 32); }

inline int16_t LeI16(const uint8_t* p) { return static_cast<int16_t>(LeU16(p)); }
inline int32_t LeI32(const uint8_t* p) { return static_cast<int32_t>(LeU32(p)); }
inline int64_t LeI64(const uint8_t* p) { return static_cast<int64_t>(LeU64(p)); }
