// The row drawing of the wave and interference effects: the layer picture
// placed whole at (x, y), each visible row moved sideways by the offset of
// its screen row and blended through the mask at an opacity.
#pragma once

#include <cstdint>

class CPicture;

// offsets: one per screen row. o: 0..256. Nothing when the picture is
// missing, paletted or without a mask.
void DrawShiftedRows(const CPicture* p, int64_t x, int64_t y, const int32_t* offsets, int o);

// A wave offset held so that a shifted row keeps at least one pixel on the
// screen: -W or less becomes 1 - W, W - 1 or more becomes W - 2.
int32_t HeldWaveOffset(double value, int width);
