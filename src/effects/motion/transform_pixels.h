// What the scaled and the rotated layer share: 16.16 fixed point from a
// double, the signed colour offset, and the range of a row's columns whose
// fixed-point source position lies inside the picture.
#pragma once

#include <cstdint>

// Integer part by floor, the fraction times 65536 truncated; held far
// inside 64 bits.
int64_t ToFixed16(double v);

// Eased offsets of -255..255 per channel: the positive parts are added and
// the magnitudes of the negative parts subtracted, each saturating.
struct ColourOffset {
  uint32_t add[3] = {0, 0, 0};  // blue, green, red
  uint32_t sub[3] = {0, 0, 0};
  ColourOffset() = default;
  ColourOffset(int red, int green, int blue);
  uint32_t Apply(uint32_t pixel) const;
};

// The columns c (first..last inclusive, within 0..width-1) for which
// base + c x step lies in [0, limit). False when there are none.
bool FixedRange(int64_t base, int64_t step, int64_t limit, int width, int* first, int* last);
