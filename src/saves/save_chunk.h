// The 32-byte header that frames every chunk of a slot file and every block
// of the system file: {u32 size including the header, u32 type or id, u32 0,
// u32 0, char name[16]}, little-endian, then the body.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "host/byte_order.h"

constexpr size_t kChunkHeaderBytes = 32;
constexpr size_t kChunkNameBytes = 16;

inline void PutLe32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}

// Writes a header. Slot chunk names are NUL-padded (pad '\0'); system file
// block names are padded with blanks (pad ' ') to 15 characters. At most 15
// characters of the name are kept, so the last byte is always NUL.
inline void WriteChunkHeader(uint8_t* chunk, uint32_t size, uint32_t type, const char* name, char pad) {
  PutLe32(chunk, size);
  PutLe32(chunk + 4, type);
  PutLe32(chunk + 8, 0);
  PutLe32(chunk + 12, 0);
  char* n = reinterpret_cast<char*>(chunk + 16);
  std::memset(n, pad, kChunkNameBytes - 1);
  n[kChunkNameBytes - 1] = '\0';
  const size_t len = name ? std::strlen(name) : 0;
  std::memcpy(n, name, len < kChunkNameBytes - 1 ? len : kChunkNameBytes - 1);
}

// A header read from bytes; valid when 32 bytes were there.
struct ChunkHeader {
  uint32_t size = 0;
  uint32_t type = 0;
  char name[kChunkNameBytes] = {};
};

inline bool ReadChunkHeader(const uint8_t* data, size_t avail, ChunkHeader* out) {
  if (avail < kChunkHeaderBytes) return false;
  out->size = LeU32(data);
  out->type = LeU32(data + 4);
  std::memcpy(out->name, data + 16, kChunkNameBytes);
  out->name[kChunkNameBytes - 1] = '\0';
  return true;
}
