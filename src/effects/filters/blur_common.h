// What the three box blurs share: their parameter layout, the blur size of
// a frame and the screen area a blur of an opaque or masked picture covers.
#pragma once

#include <cstdint>

#include "effects/common_effect.h"

class CPicture;

// Words: 29 total, 30/31 blur width/height at 100% (1..256, their product at
// most 256), 32/33 strength percent at the end/start (0..100), 34/35 ease
// mode/period (the period not negative), 36 odd sizes only, 37 repeat the
// last row below the picture, 38-44 kept. The caller starts the record with
// the total of word 29.
void StoreBlurParam(EffectLayer& r, const EffectParams& p);

// The frame's blur width and height, 1..256 each and at most 256 pixels in
// all.
struct BlurSize {
  int bx, by;
};
BlurSize FrameBlurSize(const EffectLayer& r);

// The screen rectangle a blur of a picture placed at (x, y) with the layer
// size (w, h) changes: the size narrowed to the picture's valid rectangle,
// widened by the window on each side and cut to the screen; D and F are
// the window's columns left of and rows above its pixel. False when nothing
// is left.
struct BlurArea {
  int left, top, right, bottom;  // right and bottom exclusive
  int D, F;
};
bool FindBlurArea(const CPicture& p, int64_t x, int64_t y, int64_t w, int64_t h, BlurSize s, BlurArea* out);

// The picture's valid rectangle held inside the picture.
struct ValidRect {
  int x0, y0, x1, y1;
};
ValidRect HeldValidRect(const CPicture& p);
