// The layout of a save slot file "data%d.sav": tagged chunks in a fixed
// order (head, INFO, GAMESTATUS, MINICG, GAMEVAR, EFFECT, EFFECTFILENAME,
// MESSAGE, OMAKECLASS and CUTIN when present, then one EXT%d per
// extension entry), and the check that a file holds together before any of
// it is used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum ESlotChunk : uint32_t {
  kSlotHead = 0,
  kSlotInfo = 1,
  kSlotGameStatus = 2,
  kSlotMiniCG = 3,
  kSlotGameVar = 4,
  kSlotEffect = 5,
  kSlotEffectFileName = 6,
  kSlotMessage = 7,
  kSlotOmakeClass = 8,
  kSlotCutin = 9,
  kSlotExtFirst = 100,
};

// Whole chunk sizes, header included.
constexpr uint32_t kSlotHeadBytes = 32;
constexpr uint32_t kSlotInfoBytes = 64;
constexpr uint32_t kSlotGameStatusBytes = 7088;
constexpr uint32_t kSlotMiniCGHeadBytes = 48;
constexpr uint32_t kSlotGameVarBytes = 4128;
constexpr uint32_t kSlotEffectBytes = 32800;
constexpr uint32_t kSlotEffectFileNameBytes = 8224;
constexpr uint32_t kSlotMessageBytes = 16416;
constexpr uint32_t kSlotOmakeClassBytes = 12832;
constexpr uint32_t kSlotCutinBytes = 1056;
// A thumbnail side longer than this is not a thumbnail.
constexpr int kSlotThumbnailMaxSide = 4096;

// Offsets inside the GAMESTATUS body (chunk offset - 32).
constexpr size_t kStatusTime = 0;   // 8 x i32
constexpr size_t kStatusMode = 48;  // the mode to resume in
constexpr size_t kStatusWritten = 52;
constexpr size_t kStatusLevel = 64;

// One chunk found in the bytes: where it starts and how long it is.
struct SlotChunk {
  uint32_t type = 0;
  size_t offset = 0;
  size_t size = 0;
};

struct SlotFileSummary {
  int32_t chunkCount = 0;
  int32_t version = 0;
  int32_t extCount = 0;
  int32_t hasOmake = 0;
  int32_t hasCutin = 0;
  int32_t mode = 0;
  int32_t level = 0;
  int32_t time[8] = {};
  int32_t thumbWidth = 0, thumbHeight = 0;
  // In file order: head, INFO, GAMESTATUS, MINICG, the four fixed chunks,
  // the optional two, then the extension chunks.
  std::vector<SlotChunk> chunks;
};

// Checks every chunk against the bytes: each header whole, its type and
// name the ones of its place, its size the chunk's own (MINICG: 48 plus its
// pixels; EXT: at least the header), no chunk longer than max_chunk, INFO's
// counts in agreement, nothing cut short. Bytes after the last chunk are
// ignored. False with the reason when it does not hold together.
bool CheckSlotFile(const uint8_t* data, size_t size, SlotFileSummary* out, std::string* problem,
                   size_t max_chunk = SIZE_MAX);

// "EXT%d" of extension entry i (from 0): "EXT1" for the first.
std::string SlotExtName(int index);
