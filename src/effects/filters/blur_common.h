// What the three box blurs share: their parameter layout, the blur size of
// a frame and the screen area a blur of an opaque or masked picture covers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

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

// The picture columns c0..c1 - 1 that any window of the area reaches within
// the valid rectangle, with room for their sums in sums (grown only when a
// wider area needs it). False when there are none.
bool BlurColumns(const BlurArea& a, const ValidRect& v, int64_t x, BlurSize s, std::vector<uint32_t>& sums,
                 int64_t* c0, int64_t* c1);

// The sliding windows of the blurs of an opaque or masked picture placed at
// (x, y): four-lane column sums over picture columns c0..c1 - 1 slide down a
// row at a time (addRow (picture row, +1 or -1) adds or takes a row's
// contributions, ignoring rows it does not count), and each screen pixel of
// the area gets the sum of the window's columns: emit (screen row pointer,
// X, the four sums). cs holds 4 x (c1 - c0) integers.
template <class AddRow, class Emit>
void SlideBlurWindows(const BlurArea& a, int64_t x, int64_t y, BlurSize s, int64_t c0, int64_t c1, uint32_t* cs,
                      uint32_t* screen, int screenWidth, AddRow addRow, Emit emit) {
  std::fill(cs, cs + 4 * static_cast<size_t>(c1 - c0), 0u);
  int64_t firstRow = a.top - y - a.F;
  for (int64_t k = 0; k < s.by; ++k) addRow(firstRow + k, 1);
  for (int Y = a.top; Y < a.bottom; ++Y, ++firstRow) {
    if (Y > a.top) {
      addRow(firstRow - 1, -1);
      addRow(firstRow - 1 + s.by, 1);
    }
    int64_t from = a.left - x - a.D;
    uint32_t sum[4] = {0, 0, 0, 0};
    for (int64_t c = std::max(from, c0); c < std::min(from + s.bx, c1); ++c)
      for (int k = 0; k < 4; ++k) sum[k] += cs[4 * (c - c0) + k];
    uint32_t* out = screen + static_cast<size_t>(Y) * screenWidth;
    for (int X = a.left; X < a.right; ++X, ++from) {
      if (X > a.left) {
        const int64_t leave = from - 1, enter = from - 1 + s.bx;
        if (leave >= c0 && leave < c1)
          for (int k = 0; k < 4; ++k) sum[k] -= cs[4 * (leave - c0) + k];
        if (enter >= c0 && enter < c1)
          for (int k = 0; k < 4; ++k) sum[k] += cs[4 * (enter - c0) + k];
      }
      emit(out, X, sum);
    }
  }
}
