// The state of one screen layer: 256 signed 32-bit words. The word numbers
// are part of the save-file format (a record is saved whole, 1024 bytes,
// little-endian), so effects name their words by number.
#pragma once

#include <cstdint>

constexpr int kEffectLayerWords = 256;
constexpr int kEffectLayerBytes = kEffectLayerWords * 4;

// Words the manager itself reads and writes.
enum EffectLayerWord : int {
  kLayerActive = 0,     // 1 while shown and running
  kLayerPicture = 1,    // -1 = no picture
  kLayerEffect = 2,     // effect number, -1 = none
  kLayerSrc = 3,        // current source x, y, width, height (3-6)
  kLayerDst = 7,        // current destination (7-10)
  kLayerStartSrc = 11,  // 11-14
  kLayerStartDst = 15,  // 15-18
  kLayerEndSrc = 19,    // 19-22
  kLayerEndDst = 23,    // 23-26
  kLayerFrame = 27,
  kLayerTotal = 28,
  kLayerOwnFirst = 29,  // the effect's own words 29-252
  kLayerOwnLast = 252,
  kLayerOpaque = 253,   // 1: the picture is drawn without its mask
  kLayerLastStarted = 254,
};

struct EffectLayer {
  int32_t word[kEffectLayerWords];

  int32_t& operator[](int i) { return word[i]; }
  const int32_t& operator[](int i) const { return word[i]; }
};

static_assert(sizeof(EffectLayer) == kEffectLayerBytes);

// Layers 0 to 3 and 14 are put without the picture's mask.
inline bool IsOpaqueLayer(int layer) { return (layer >= 0 && layer <= 3) || layer == 14; }
