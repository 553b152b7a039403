// Small pieces the motion effects share: the layer picture they draw, the
// wrap of an offset into the screen, the four tiles of a scroll, a float to
// int conversion that stays defined far off the screen, and the per-channel
// mix most of their pixel loops use.
#pragma once

#include <cstdint>

class CEffectControl;
class CPicture;
struct EffectLayer;

// The layer's own picture when it holds 32-bit pixels, else null.
CPicture* LayerPicture32(CEffectControl* control, int layer);
// v reduced into 0..n-1 (a mathematical modulo); n must be above 0.
int32_t WrapInto(int64_t v, int32_t n);
// The picture's top-left screen-sized area put opaque at (ox - W, oy - H),
// (ox, oy - H), (ox - W, oy) and (ox, oy).
void PutFourTiles(CPicture* picture, int32_t ox, int32_t oy);
// Truncation toward zero, held inside the int range (and far from its ends
// so that sums of a few such values stay defined).
int32_t TruncToInt(double v);
// A 64-bit value held inside the int range.
int32_t HoldToInt(int64_t v);
// Words 7 and 8: the layer's current position, held to +-2^30.
int32_t LayerX(const EffectLayer& r);
int32_t LayerY(const EffectLayer& r);
// EffectEase over the record's frame and total from parameter `from` to
// parameter `to` (parameter k in word 28 + k) by the mode and period
// parameters.
int32_t EaseParams(const EffectLayer& r, int from, int to, int mode, int period);

// The mixes below work on red and blue together and on green alone: every
// product of a byte and a weight of at most 256 stays below 2^16, so the
// two lanes of a 32-bit word never carry into each other, and each result
// is exactly the per-byte arithmetic. The fourth byte becomes 0.
inline uint32_t ScaleBytes(uint32_t p, uint32_t a) {
  return ((((p & 0xFF00FFu) * a) >> 8) & 0xFF00FFu) | ((((p & 0xFF00u) * a) >> 8) & 0xFF00u);
}
// (s x a >> 8) + (d x (256 - a) >> 8) per colour byte; a is 0..256. The
// two truncated parts never sum past 255.
inline uint32_t MixSplit256(uint32_t s, uint32_t d, uint32_t a) { return ScaleBytes(s, a) + ScaleBytes(d, 256 - a); }
// (s x a >> 8) + (d x (255 - a) >> 8) per colour byte; a is 0..255.
inline uint32_t MixSplit255(uint32_t s, uint32_t d, uint32_t a) { return ScaleBytes(s, a) + ScaleBytes(d, 255 - a); }
// (s x a + t x b) >> 8 per colour byte; a + b at most 256.
inline uint32_t MixWhole256Pair(uint32_t s, uint32_t a, uint32_t t, uint32_t b) {
  const uint32_t rb = ((s & 0xFF00FFu) * a + (t & 0xFF00FFu) * b) >> 8;
  const uint32_t g = ((s & 0xFF00u) * a + (t & 0xFF00u) * b) >> 8;
  return (rb & 0xFF00FFu) | (g & 0xFF00u);
}
// (s x a + d x (256 - a)) >> 8 per colour byte; a is 0..256.
inline uint32_t MixWhole256(uint32_t s, uint32_t d, uint32_t a) { return MixWhole256Pair(s, a, d, 256 - a); }
