// The blitters' cells: every entry point of the pictures, at the levels
// 0/33/50/100, with gradient masks, the colour key, scaled and mirrored
// blits, and clipping at every edge of the cell.
#include <cmath>
#include <memory>

#include "base/graphics/blitters.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "sheet.h"

namespace {

// Registers one sheet cell for each way of drawing a picture. A CELL line stores a position, a
// label and a small function; nothing is drawn until zav-blitsheet sorts the cells and paints
// them, each on a fresh background. The source pictures are built on first use and shared by the
// cells, so a body must draw from them and leave them unchanged.
constexpr int kX = (kCellW - 64) / 2;  // a 64 x 48 picture in the middle
constexpr int kY = (kCellH - 48) / 2;

// A second masked picture: the ramp under a mask that rises from left to right.
CPicture& RampRising() {
  // Built when a cell first asks for it and kept until the program ends, so later calls return the
  // same object.
  static std::unique_ptr<CPicture> p;
  if (!p) {
    p = std::make_unique<CPicture>();
    p->Init();
    p->Resize(64, 48);
    p->CreateMaskBuffer(64 * 48);
    const CPicture& ramp = SheetRamp();
    for (int i = 0; i < 64 * 48; ++i) {
      p->pixels[i] = ramp.pixels[i];
      // Column 0 gets 0, column 31 gets 125 and column 63 gets exactly 255; dividing by 63 and not
      // 64 is what lets the last column reach the full value.
      p->mask[i] = static_cast<uint8_t>((i % 64) * 255 / 63);
    }
    p->loaded = 1;
  }
  return *p;
}

// A second cell-sized picture: horizontal bars.
CPicture& Bars() {
  static std::unique_ptr<CPicture> p;
  if (!p) {
    p = std::make_unique<CPicture>();
    p->Init();
    p->Resize(kCellW, kCellH);
    // Ten rows of pale yellow alternate with ten of red. SheetFullScreen has upright stripes, so a
    // crossfade of the two shows both patterns at once.
    for (int y = 0; y < kCellH; ++y)
      for (int x = 0; x < kCellW; ++x)
        p->pixels[y * kCellW + x] = ((y / 10) % 2) ? 0x00E02020 : 0x00FFE080;
    p->loaded = 1;
  }
  return *p;
}

// Places overlapping each edge and two corners of the cell.
template <typename F>
void AtEdges(int w, int h, F draw) {
  // A 64 x 48 picture is cut in half at each side. At the top left corner it starts at -21, -16
  // and keeps 43 x 32 pixels; at the bottom right it keeps 42 x 32. The w and h passed in must be
  // the size as drawn, or the cuts fall elsewhere.
  const int places[6][2] = {{-w / 2, kY},          {kCellW - w / 2, kY}, {kX, -h / 2},
                            {kX, kCellH - h / 2},  {-w / 3, -h / 3},     {kCellW - 2 * w / 3, kCellH - 2 * h / 3}};
  for (const auto& p : places) draw(p[0], p[1]);
}

// The number n becomes part of a variable's name and must be unique in this file, while order
// alone decides the place on the sheet. The lambda captures nothing. Braces do not shield commas
// from the preprocessor, so a body with "int a, b;" would be split into two macro arguments;
// commas inside parentheses are fine.
#define CELL(n, order, label, body) const SheetCellRegistrar kCell##n(order, label, [] { body; })

CELL(0, 100, "COPY", SheetRamp().Put(kX, kY, 0));
CELL(1, 101, "KEY", SheetKeyed().Put(kX, kY, 1));
// The offset 16, 12 is added to the target as well as the source, so the middle piece lands where
// it would lie in the whole picture and can be compared with the cell before.
CELL(2, 102, "KEY PART RECT", SheetKeyed().Blt(kX + 16, kY + 12, 16, 12, 32, 24, 1));
CELL(3, 103, "MASK GRADIENT", SheetMasked().Put(kX, kY, 1));
CELL(4, 104, "MASKBLT PART", SheetMasked().MaskBlt(kX, kY, 32, 0, 32, 48));

// Three entry points run through the same four levels. The digits in their names do not follow the
// order here: the plain one takes the ramp, 3 the masked picture and 2 the keyed one.
CELL(10, 110, "TRANS 0", SheetRamp().TransLucentBlt(kX, kY, 0, 0, 64, 48, 0));
CELL(11, 111, "TRANS 33", SheetRamp().TransLucentBlt(kX, kY, 0, 0, 64, 48, 33));
CELL(12, 112, "TRANS 50", SheetRamp().TransLucentBlt(kX, kY, 0, 0, 64, 48, 50));
CELL(13, 113, "TRANS 100", SheetRamp().TransLucentBlt(kX, kY, 0, 0, 64, 48, 100));
CELL(14, 114, "TRANS MASK 0", SheetMasked().TransLucentBlt3(kX, kY, 0, 0, 64, 48, 0));
CELL(15, 115, "TRANS MASK 33", SheetMasked().TransLucentBlt3(kX, kY, 0, 0, 64, 48, 33));
CELL(16, 116, "TRANS MASK 50", SheetMasked().TransLucentBlt3(kX, kY, 0, 0, 64, 48, 50));
CELL(17, 117, "TRANS MASK 100", SheetMasked().TransLucentBlt3(kX, kY, 0, 0, 64, 48, 100));
CELL(18, 118, "TRANS KEY 0", SheetKeyed().TransLucentBlt2(kX, kY, 0, 0, 64, 48, 0));
CELL(19, 119, "TRANS KEY 33", SheetKeyed().TransLucentBlt2(kX, kY, 0, 0, 64, 48, 33));
CELL(20, 120, "TRANS KEY 50", SheetKeyed().TransLucentBlt2(kX, kY, 0, 0, 64, 48, 50));
CELL(21, 121, "TRANS KEY 100", SheetKeyed().TransLucentBlt2(kX, kY, 0, 0, 64, 48, 100));

CELL(30, 130, "ADD", SheetRamp().AddBlt(kX, kY, 0, 0, 64, 48));
CELL(31, 131, "ADD MASK +50", SheetMasked().AddSubBlt(kX, kY, 0, 0, 64, 48, 50));
// The same call as the cell above; the sign of the last argument alone turns adding into
// subtracting.
CELL(32, 132, "SUB MASK -50", SheetMasked().AddSubBlt(kX, kY, 0, 0, 64, 48, -50));
CELL(33, 133, "COLOR KEY +80,0,-80", SheetKeyed().ColorAddBlt(kX, kY, 0, 0, 64, 48, 1, 80, 0, -80, 100));
CELL(34, 134, "COLOR MASK G+80 50", SheetMasked().ColorAddBlt(kX, kY, 0, 0, 64, 48, 1, 0, 80, 0, 50));
CELL(35, 135, "COLOR OPAQUE -80 33", SheetRamp().ColorAddBlt(kX, kY, 0, 0, 64, 48, 0, -80, -80, -80, 33));
CELL(36, 136, "LUMA", SheetRamp().YUVChangeBlt(kX, kY, 0, 0, 64, 48, 0, 0));
CELL(37, 137, "LUMA MASK", SheetMasked().YUVChangeBlt(kX, kY, 0, 0, 64, 48, 0, 0));

// The two percentages belong to the first and the second picture. They add up to 100 in these
// cells, with 100/0 as the limit where the second has no share.
CELL(40, 140, "PAIR 50/50", SheetRamp().ChangeTransLucentBlt2(kX, kY, 0, 0, 64, 48, 50, 50, &SheetKeyed(), 0, 0));
CELL(41, 141, "PAIR MASK 30/70", SheetMasked().ChangeTransLucentBlt(kX, kY, 0, 0, 64, 48, 30, 70, &RampRising(), 0, 0));
CELL(42, 142, "PAIR MASK 100/0", SheetMasked().ChangeTransLucentBlt(kX, kY, 0, 0, 64, 48, 100, 0, &RampRising(), 0, 0));
CELL(43, 143, "CROSSFADE 33", SheetFullScreen().OverrapBlt(33));
// The crossfades take no position or size, so they are given pictures of exactly the cell's size.
CELL(44, 144, "CROSSFADE 50", SheetFullScreen().OverrapBlt(50));
CELL(45, 145, "CROSSFADE 2 PICS 33", SheetFullScreen().OverrapBlt2(&Bars(), 33));

// Target position and size come first, then the source rectangle: 64 x 48 drawn as 96 x 72 is the
// factor 1.5. The literal positions centre the result in a cell of 160 x 120 (32 + 96 + 32),
// unlike kX and kY, which follow the cell's size.
CELL(50, 150, "STRETCH X1.5", SheetRamp().StretchBlt(32, 24, 96, 72, 0, 0, 64, 48, 100, 0));
CELL(51, 151, "STRETCH 0.5", SheetRamp().StretchBlt(64, 48, 32, 24, 0, 0, 64, 48, 100, 0));
// A negative source width reads backwards, so the start is the last column, 63, and 64 steps end
// at column 0. Starting at 0 would leave the picture at once. The rows do the same with 47 and
// -48.
CELL(52, 152, "MIRROR X", SheetRamp().StretchBlt(kX, kY, 64, 48, 63, 0, -64, 48, 100, 0));
CELL(53, 153, "MIRROR Y", SheetRamp().StretchBlt(kX, kY, 64, 48, 0, 47, 64, -48, 100, 0));
CELL(54, 154, "MIRROR XY X2", SheetRamp().StretchBlt(16, 12, 128, 96, 63, 47, -64, -48, 100, 0));
CELL(55, 155, "STRETCH KEY X2", SheetKeyed().StretchBlt(16, 12, 128, 96, 0, 0, 64, 48, 100, 1));
CELL(56, 156, "STRETCH KEY 33", SheetKeyed().StretchBlt(16, 12, 128, 96, 0, 0, 64, 48, 33, 1));
CELL(57, 157, "STRETCH MASK X1.5", SheetMasked().StretchBlt(32, 24, 96, 72, 0, 0, 64, 48, 100, 1));
CELL(58, 158, "STRETCH MASK 50", SheetMasked().StretchBlt(32, 24, 96, 72, 0, 0, 64, 48, 50, 1));
CELL(59, 159, "STRETCH ADDSUB", SheetKeyed().StretchAddSubBlt(32, 24, 96, 72, 64, 48, 100, 1, 60, -60, 0));

CELL(60, 160, "SHAPE MASK", SheetMasked().ShapeBlt(kX, kY, 0, 0, 64, 48, 255, 255, 0));
CELL(61, 161, "GREY 256 MASK", SheetMasked().GreyBlt(kX, kY, 0, 0, 64, 48, 256, 0));
CELL(62, 162, "GREY 128", SheetRamp().GreyBlt(kX, kY, 0, 0, 64, 48, 128, 0));
CELL(63, 163, "SEPIA 256", SheetRamp().ShapeBltVariant(kX, kY, 0, 0, 64, 48, 256, 255, 200, 140, 0));
CELL(64, 164, "MONO GREEN", SheetRamp().MaskBltVariant(kX, kY, 0, 0, 64, 48, 0));
CELL(65, 165, "MONO KEY", SheetKeyed().MaskBltVariant(kX, kY, 0, 0, 64, 48, 1));
CELL(66, 166, "MONO MASK", SheetMasked().MaskBltVariant(kX, kY, 0, 0, 64, 48, 0));
CELL(67, 167, "RED KEY", SheetKeyed().BltVariant(kX, kY, 0, 0, 64, 48));
CELL(68, 168, "RED MASK", SheetMasked().BltVariant(kX, kY, 0, 0, 64, 48));

CELL(70, 170, "PALETTE COPY", SheetPalette().Put(kX, kY, 0));
CELL(71, 171, "PALETTE KEY", SheetPalette().Put(kX, kY, 1));
CELL(72, 172, "PALETTE PAIR 50/50", SheetPalette().ChangeTransLucentBlt2(kX, kY, 0, 0, 64, 48, 50, 50, &SheetPalette(), 8, 0));
CELL(73, 173, "PALETTE MONO KEY", SheetPalette().MaskBltVariant(kX, kY, 0, 0, 64, 48, 1));

// The clip cells repeat blits shown whole further up, so a wrong edge can be told from a wrong
// blend.
CELL(80, 180, "CLIP COPY", AtEdges(64, 48, [](int x, int y) { SheetRamp().Put(x, y, 0); }));
CELL(81, 181, "CLIP KEY", AtEdges(64, 48, [](int x, int y) { SheetKeyed().Put(x, y, 1); }));
CELL(82, 182, "CLIP MASK", AtEdges(64, 48, [](int x, int y) { SheetMasked().Put(x, y, 1); }));
CELL(83, 183, "CLIP TRANS MASK 50", AtEdges(64, 48, [](int x, int y) { SheetMasked().TransLucentBlt3(x, y, 0, 0, 64, 48, 50); }));
CELL(84, 184, "CLIP TRANS 50", AtEdges(64, 48, [](int x, int y) { SheetRamp().TransLucentBlt(x, y, 0, 0, 64, 48, 50); }));
CELL(85, 185, "CLIP ADD", AtEdges(64, 48, [](int x, int y) { SheetRamp().AddBlt(x, y, 0, 0, 64, 48); }));
// AtEdges gets the stretched size, 96 x 72, and not the 64 x 48 of the source, so that the cuts
// fall on the picture as it is drawn.
CELL(86, 186, "CLIP STRETCH X1.5", AtEdges(96, 72, [](int x, int y) { SheetKeyed().StretchBlt(x, y, 96, 72, 0, 0, 64, 48, 100, 1); }));
CELL(87, 187, "CLIP MIRROR X", AtEdges(64, 48, [](int x, int y) { SheetRamp().StretchBlt(x, y, 64, 48, 63, 0, -64, 48, 100, 0); }));

// One shift for each of the 48 rows, between -12 and 12 pixels; r / 5.0 runs to 9.4, about one and
// a half waves. The array must have as many entries as the blit has rows.
CELL(90, 190, "LAYER ROWS WAVE", {
  int offsets[48];
  for (int r = 0; r < 48; ++r) offsets[r] = static_cast<int>(std::lround(12.0 * std::sin(r / 5.0)));
  BltLayerToScreen(&SheetMasked(), kX, kY, 0, 0, 64, 48, 1, offsets);
});
// The limit grows from 0 in the first row to 62 in the last, just under the width of 64, which
// makes the edge a diagonal.
CELL(91, 191, "SCREEN OP DIAGONAL", {
  int limits[48];
  for (int r = 0; r < 48; ++r) limits[r] = r * 4 / 3;
  SheetMasked().BltScreenOp(kX, kY, 0, 0, 64, 48, limits, 100);
});
// The limits are those of the cell before, so any difference between the two cells comes from the
// entry point.
CELL(92, 192, "SCREEN OP2 DIAGONAL", {
  int limits[48];
  for (int r = 0; r < 48; ++r) limits[r] = r * 4 / 3;
  SheetMasked().BltScreenOp2(kX, kY, 0, 0, 64, 48, limits, 100);
});

#undef CELL

}  // namespace
