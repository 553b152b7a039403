// What the three box blurs share: their parameter layout, their column
// sums, the blur size of a frame and the screen area a blur of an opaque or
// masked picture covers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "effects/common_effect.h"
#include "effects/filters/blur_planes.h"

class CPicture;

// Words: 29 total, 30/31 blur width/height at 100% (1..256, their product at
// most 256), 32/33 strength percent at the end/start (0..100), 34/35 ease
// mode/period (the period not negative), 36 odd sizes only, 37 repeat the
// last row below the picture, 38-44 kept. The caller starts the record with
// the total of word 29.
void StoreBlurParam(EffectLayer& r, const EffectParams& p);

// The base of the three blurs: SetParam stores the parameters above, and
// the column sums are made for the screen width and `extra` columns more.
class CBlurEffect : public CCommonEffect {
 public:
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;

 protected:
  CBlurEffect(CEffectControl* control, int number, size_t extra, BlurLanes lanes);

  BlurPlanes planes_;

 private:
  int number_;
};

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
// the valid rectangle. False when there are none.
bool BlurColumns(const BlurArea& a, const ValidRect& v, int64_t x, BlurSize s, int64_t* c0, int64_t* c1);

// A frame of the blur of an opaque or masked picture standing at the
// layer's place (x, y).
struct BlurFrame {
  BlurSize s;
  int64_t x, y;
  BlurArea a;
  ValidRect v;
  int64_t c0, c1;
};
// Sets up the frame of the layer's record; false when nothing is left to
// slide: a blur of one pixel draws the picture itself (Blt in `mode`), and
// a picture out of the screen or its valid rectangle draws nothing.
bool StartBlurFrame(CPicture& p, const EffectLayer& r, int mode, BlurFrame* f);

// The sliding windows of the blurs of an opaque or masked picture placed at
// (x, y): the column sums over picture columns c0..c1 - 1 slide down a row
// at a time (rowOf (picture row) gives the pixels and mask of a row that
// counts, its start at column c0, or null pixels for one that does not),
// and each
// screen pixel of the area gets its window's sums: edge (screen pixel, the
// four sums) for a window cut by the ends of the columns, run (first screen
// pixel, first window's total index, its end index, pixel count) for a run
// of whole windows.
struct BlurRow {
  const uint32_t* px;
  const uint8_t* m;
};
template <class RowOf, class Edge, class Run>
void SlideBlurWindows(const BlurFrame& f, BlurPlanes& planes, uint32_t* screen, int screenWidth, BlurLanes lanes,
                      RowOf rowOf, Edge edge, Run run) {
  const BlurArea& a = f.a;
  const BlurSize s = f.s;
  const int64_t x = f.x, y = f.y, c0 = f.c0, c1 = f.c1;
  const int64_t C = c1 - c0;
  planes.Reset(static_cast<size_t>(C), lanes);
  int64_t firstRow = a.top - y - a.F;
  for (int64_t k = 0; k < s.by; ++k)
    if (const BlurRow row = rowOf(firstRow + k); row.px) planes.AddRow(row.px, row.m);
  planes.MakeTotals();
  // Screen column X's window starts at total index X - base.
  const int64_t base = x + a.D + c0;
  const int64_t whole0 = std::min<int64_t>(std::max<int64_t>(a.left, base), a.right), whole1 = std::max(whole0, std::min<int64_t>(a.right, base + C - s.bx + 1));
  auto draw = [&](int Y) {
    uint32_t* out = screen + static_cast<size_t>(Y) * screenWidth;
    auto cut = [&](int64_t X) {
      const size_t lo = static_cast<size_t>(std::clamp<int64_t>(X - base, 0, C));
      const size_t hi = static_cast<size_t>(std::clamp<int64_t>(X - base + s.bx, 0, C));
      uint32_t S[4];
      planes.WindowSum(lo, hi, S);
      edge(out + X, S);
    };
    for (int64_t X = a.left; X < whole0; ++X) cut(X);
    if (whole1 > whole0)
      run(out + whole0, static_cast<size_t>(whole0 - base), static_cast<size_t>(whole0 - base + s.bx),
          static_cast<size_t>(whole1 - whole0));
    for (int64_t X = whole1; X < a.right; ++X) cut(X);
  };
  draw(a.top);
  // Then four rows at a time: row j's window loses picture row firstRow + j
  // - 1 and gains firstRow + j - 1 + by.
  ++firstRow;
  int Y = a.top + 1;
  for (; Y + BlurPlanes::kRows <= a.bottom; Y += BlurPlanes::kRows, firstRow += BlurPlanes::kRows) {
    BlurPlanes::Steps steps;
    for (int j = 0; j < BlurPlanes::kRows; ++j) {
      const BlurRow leave = rowOf(firstRow + j - 1), enter = rowOf(firstRow + j - 1 + s.by);
      steps.leave[j] = leave.px, steps.leaveMask[j] = leave.m, steps.enter[j] = enter.px, steps.enterMask[j] = enter.m;
    }
    planes.Step4(steps);
    for (int j = 0; j < BlurPlanes::kRows; ++j) {
      planes.Read(j);
      draw(Y + j);
    }
  }
  for (; Y < a.bottom; ++Y, ++firstRow) {
    const BlurRow leave = rowOf(firstRow - 1), enter = rowOf(firstRow - 1 + s.by);
    planes.Step(leave.px, leave.m, enter.px, enter.m);
    draw(Y);
  }
}
