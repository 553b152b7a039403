// blit::MixSplit for weights that add up to 256, two channels at a time in
// the halves of a 32-bit word: ((S x ws) >> 8) + ((D x (256 - ws)) >> 8)
// per byte. Each product fits its half, and the two shifted products of a
// byte add up to at most 255, so no channel carries into the next: the
// result equals the per-byte rule for every ws in 0..256.
#pragma once

#include <cstdint>

namespace blit {

inline uint32_t ScaledHalves(uint32_t p, uint32_t w) {
  const uint32_t even = ((p & 0x00FF00FFu) * w >> 8) & 0x00FF00FFu;
  const uint32_t odd = (((p >> 8) & 0x00FF00FFu) * w >> 8) & 0x00FF00FFu;
  return even | odd << 8;
}

inline uint32_t MixSplitWords(uint32_t s, uint32_t d, uint32_t ws) { return ScaledHalves(s, ws) + ScaledHalves(d, 256 - ws); }

}  // namespace blit
