// Little-endian words and bounded texts at byte offsets of a save
// record: the game's chunk fillers and readers share them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "host/sjis.h"

namespace save_bytes {

inline void Put(char* chunk, size_t at, int32_t v) { std::memcpy(chunk + at, &v, 4); }
inline int32_t Get(const char* chunk, size_t at) {
  int32_t v;
  std::memcpy(&v, chunk + at, 4);
  return v;
}
inline void PutShort(char* chunk, size_t at, int16_t v) { std::memcpy(chunk + at, &v, 2); }
inline int16_t GetShort(const char* chunk, size_t at) {
  int16_t v;
  std::memcpy(&v, chunk + at, 2);
  return v;
}

// A text of at most max - 1 bytes, cut on a character boundary, NUL-padded
// to max.
inline void PutText(char* to, const char* text, size_t max) { SjisCopyField(to, text, max); }
// A field of a record, always ended within it.
inline std::string TakeText(const char* from, size_t max) { return std::string(from, strnlen(from, max - 1)); }

}  // namespace save_bytes
