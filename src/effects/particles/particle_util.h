// Small helpers the weather and particle effects share: bounds for words
// that come from scripts and save files, a remainder that is never
// negative, and the checks on a layer picture used as a sprite sheet.
#pragma once

#include <algorithm>
#include <cstdint>

#include "effects/game_random.h"

class CCommonEffect;
class CPicture;
class CEffectControl;
struct EffectLayer;

// Positions, sizes and speeds beyond any screen mean nothing; held to this,
// the effects' sums and products of two such values stay inside 32 bits
// where they need to, and inside 64 bits everywhere.
constexpr int32_t kWordLimit = 1 << 20;

inline int32_t Bound(int32_t v, int32_t lo = -kWordLimit, int32_t hi = kWordLimit) {
  return std::clamp(v, lo, hi);
}
// Holds words first..last of the record to lo..hi.
void BoundWords(EffectLayer& r, int first, int last, int32_t lo = -kWordLimit, int32_t hi = kWordLimit);

// a mod n taken into 0..n-1 (n >= 1).
inline int64_t Wrap(int64_t a, int64_t n) {
  const int64_t m = a % n;
  return m < 0 ? m + n : m;
}

// One draw of the shared generator, its remainder by n; a divisor below 1
// (from bad data) still takes its draw, so the sequence stays, and gives 0.
inline int RandMod(int64_t n) {
  const int r = GameRand();
  return n >= 1 ? static_cast<int>(r % n) : 0;
}

// Each of the four bytes of x plus (minus) the same byte of y, limited to
// 255 (0): the per-byte sums of the glows, worked on the whole word at once.
inline uint32_t AddBytesSaturated(uint32_t x, uint32_t y) {
  const uint32_t low = ((x & 0x7F7F7F7Fu) + (y & 0x7F7F7F7Fu)) ^ ((x ^ y) & 0x80808080u);
  const uint32_t carry = ((x & y) | ((x | y) & ~low)) & 0x80808080u;
  return low | (carry >> 7) * 0xFFu;
}
inline uint32_t SubBytesSaturated(uint32_t x, uint32_t y) { return ~AddBytesSaturated(~x, y); }

// Starts the effect again with its own stored words 29 .. 29 + count - 1 as
// its script parameters: after a load, for the effects that rebuild what
// they keep in the object.
void RestartFromWords(CCommonEffect& effect, EffectLayer& r, int count, int layer);

// The picture holds 32-bit or paletted pixels that Blt can draw.
bool SheetDrawable(const CPicture* p);
// The layer picture of layer n (n < 0 read as this layer), or null when it
// holds nothing drawable.
CPicture* SheetOfLayer(CEffectControl* control, int n, int layer);
