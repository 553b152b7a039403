/*
 * Walks a slot file's bytes from front to back and accepts them only when each chunk sits where
 * the fixed order puts it. CheckSlotFile passes one offset through TakeChunk, which checks a
 * chunk, records it and steps past it. INFO comes early because its counts and flags decide which
 * optional and extension chunks must follow. The first failure ends the walk, and its reason goes
 * to the caller.
 */
#include "saves/slot_file_layout.h"

#include <cstdio>
#include <cstring>

#include "host/byte_order.h"
#include "saves/save_chunk.h"

namespace {

struct FixedChunk {
  uint32_t type;
  uint32_t size;  // 0: sized by its contents
  const char* name;
};

// The loop in CheckSlotFile takes these in array order, so the order here is the file order.
constexpr FixedChunk kFixed[] = {
    {kSlotInfo, kSlotInfoBytes, "INFO"},
    {kSlotGameStatus, kSlotGameStatusBytes, "GAMESTATUS"},
    {kSlotMiniCG, 0, "MINICG"},
    {kSlotGameVar, kSlotGameVarBytes, "GAMEVAR"},
    {kSlotEffect, kSlotEffectBytes, "EFFECT"},
    {kSlotEffectFileName, kSlotEffectFileNameBytes, "EFFECTFILENAME"},
    {kSlotMessage, kSlotMessageBytes, "MESSAGE"},
};
constexpr FixedChunk kOmake = {kSlotOmakeClass, kSlotOmakeClassBytes, "OMAKECLASS"};
constexpr FixedChunk kCutin = {kSlotCutin, kSlotCutinBytes, "CUTIN"};

std::string Describe(const char* what, size_t at, const char* name) {
  char buf[160];
  std::snprintf(buf, sizeof(buf), "%s at byte %zu (%s)", what, at, name);
  return buf;
}

// The chunk at `at`: header whole, type, name (when given) and size as
// expected (expect_size 0: any size from the header on), all of it inside
// the bytes and not above max_chunk.
bool TakeChunk(const uint8_t* data, size_t size, size_t* at, uint32_t type, const char* name, uint32_t expect_size,
               size_t max_chunk, SlotFileSummary* out, std::string* problem) {
  const char* label = name ? name : "head";
  ChunkHeader h;
  // An offset past the end is passed as 0 bytes available, since the unsigned subtraction would
  // wrap to a huge count.
  if (!ReadChunkHeader(data + *at, *at <= size ? size - *at : 0, &h)) {
    *problem = Describe("the file ends before the chunk", *at, label);
    return false;
  }
  if (h.type != type) {
    *problem = Describe("a chunk of another type", *at, label);
    return false;
  }
  // The comparison runs through the terminating NUL, so a longer name that merely begins with the
  // expected one fails.
  if (name && std::strncmp(h.name, name, kChunkNameBytes) != 0) {
    *problem = Describe("a chunk of another name", *at, label);
    return false;
  }
  if (h.size < kChunkHeaderBytes || (expect_size && h.size != expect_size) || h.size > max_chunk) {
    *problem = Describe("a chunk of the wrong size", *at, label);
    return false;
  }
  // The header fitted, so the subtraction cannot wrap; adding the untrusted size to the offset
  // instead might.
  if (h.size > size - *at) {
    *problem = Describe("the chunk is cut short", *at, label);
    return false;
  }
  out->chunks.push_back({type, *at, h.size});
  *at += h.size;
  return true;
}

}  // namespace

std::string SlotExtName(int index) { return "EXT" + std::to_string(index + 1); }

bool CheckSlotFile(const uint8_t* data, size_t size, SlotFileSummary* out, std::string* problem, size_t max_chunk) {
  SlotFileSummary s;
  std::string why;
  size_t at = 0;
  bool ok = TakeChunk(data, size, &at, kSlotHead, nullptr, kSlotHeadBytes, max_chunk, &s, &why);
  for (const FixedChunk& c : kFixed) {
    if (!ok) break;
    // The sides are read before TakeChunk has checked anything, so the 48 bytes that hold them
    // must be there first.
    if (c.type == kSlotMiniCG) {
      // The thumbnail's chunk is as long as its pixels say.
      if (size - at < kSlotMiniCGHeadBytes) {
        ok = false;
        why = Describe("the file ends before the chunk", at, c.name);
        break;
      }
      s.thumbWidth = LeI32(data + at + 32);
      s.thumbHeight = LeI32(data + at + 36);
      if (s.thumbWidth < 0 || s.thumbHeight < 0 || s.thumbWidth > kSlotThumbnailMaxSide ||
          s.thumbHeight > kSlotThumbnailMaxSide) {
        ok = false;
        why = Describe("a thumbnail of an impossible size", at, c.name);
        break;
      }
      // A 160 x 120 thumbnail gives 48 + 4 * 19200 = 76848 bytes. The side limit keeps the largest
      // result at 67108912, so the cast to 32 bits loses nothing.
      const uint64_t bytes = kSlotMiniCGHeadBytes + uint64_t{4} * s.thumbWidth * s.thumbHeight;
      ok = TakeChunk(data, size, &at, c.type, c.name, static_cast<uint32_t>(bytes), max_chunk, &s, &why);
      continue;
    }
    ok = TakeChunk(data, size, &at, c.type, c.name, c.size, max_chunk, &s, &why);
    if (ok && c.type == kSlotInfo) {
      const uint8_t* info = data + s.chunks.back().offset + kChunkHeaderBytes;
      s.chunkCount = LeI32(info);
      s.version = LeI32(info + 4);
      s.extCount = LeI32(info + 8);
      s.hasOmake = LeI32(info + 12);
      s.hasCutin = LeI32(info + 16);
      // The 8 is the head plus the seven entries of kFixed: three extensions with OMAKECLASS and
      // no CUTIN need a count of 12. The range tests come first, so the sum cannot overflow.
      if (s.extCount < 0 || s.extCount > 256 || (s.hasOmake != 0 && s.hasOmake != 1) ||
          (s.hasCutin != 0 && s.hasCutin != 1) || s.chunkCount != 8 + s.extCount + s.hasOmake + s.hasCutin) {
        ok = false;
        why = Describe("INFO counts that do not agree", s.chunks.back().offset, "INFO");
      }
    } else if (ok && c.type == kSlotGameStatus) {
      const uint8_t* body = data + s.chunks.back().offset + kChunkHeaderBytes;
      for (int i = 0; i < 8; ++i) s.time[i] = LeI32(body + kStatusTime + 4 * i);
      s.mode = LeI32(body + kStatusMode);
      s.level = LeI32(body + kStatusLevel);
    }
  }
  if (ok && s.hasOmake) ok = TakeChunk(data, size, &at, kOmake.type, kOmake.name, kOmake.size, max_chunk, &s, &why);
  if (ok && s.hasCutin) ok = TakeChunk(data, size, &at, kCutin.type, kCutin.name, kCutin.size, max_chunk, &s, &why);
  // Type and name both follow the index: entry 2 must have type 102 and the name "EXT3".
  for (int i = 0; ok && i < s.extCount; ++i) {
    const std::string name = SlotExtName(i);
    ok = TakeChunk(data, size, &at, kSlotExtFirst + static_cast<uint32_t>(i), name.c_str(), 0, max_chunk, &s, &why);
  }
  if (problem) *problem = ok ? std::string() : why;
  // The summary is handed over only on success; after a failure the caller's copy is unchanged.
  if (ok && out) *out = std::move(s);
  return ok;
}
