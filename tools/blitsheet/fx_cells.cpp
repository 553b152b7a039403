// The filters' and shape painters' cells: each filter over the whole cell
// and, for those with a rectangle form, over rectangles cut by the cell's
// edges; each painter at a few levels and hanging over the edges.
#include <cmath>

#include "base/graphics/all_geo.h"
#include "base/graphics/all_graphics.h"
#include "base/graphics/box_painters.h"
#include "base/graphics/daikei.h"
#include "base/graphics/ellipse_painters.h"
#include "base/graphics/line.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/screen_filters.h"
#include "sheet.h"

namespace {

// Registers the cells that work on the screen itself and need no source picture: filters that
// change what is already there, and painters that lay shapes over it. The bodies run when
// zav-blitsheet paints, not when they are registered, so the global filter and painter objects are
// first touched then. Since the background is redrawn before each cell, no filter sees the result
// of another. Orders from 1000 up place these cells after those of the blitters.
constexpr int kW = kCellW, kH = kCellH;

// Four rectangles, each overhanging one corner of the cell.
template <typename F>
void AtCorners(F rect) {
  // Each rectangle keeps 50 x 40 pixels inside the cell: -30 + 80 = 50 and -20 + 60 = 40, and the
  // far corners start 50 and 40 before the edge. Equal pieces make a clipping error at one corner
  // stand out.
  rect(-30, -20, 80, 60);
  rect(kW - 50, -20, 80, 60);
  rect(-30, kH - 40, 80, 60);
  rect(kW - 50, kH - 40, 80, 60);
}

// The prefix kFxCell is joined to n, so n must be unique in this file; it is independent of the
// order, as cell 30 with order 1100 shows.
#define CELL(n, order, label, body) const SheetCellRegistrar kFxCell##n(order, label, [] { body; })

// Whole-screen filters.
CELL(0, 1000, "MULTI 50", g_pMulti->Apply(50, -1, -1));
// Here each channel has its own level. The cells with a single level pass -1 for the second and
// third channel instead.
CELL(1, 1001, "MULTI R100 G50 B0", g_pMulti->Apply(100, 50, 0));
CELL(2, 1002, "MULTI 25 RECT CORNERS",
     AtCorners([](int x, int y, int w, int h) { g_pMulti->ApplyRect(x, y, w, h, 25, -1, -1); }));
// The marker for "no value of its own" is -9999 here and not -1, because negative amounts are real
// ones: the cell with B-120 passes such a value.
CELL(3, 1003, "ADDSUB +80", g_pAddSub->Apply(80, -9999, -9999));
CELL(4, 1004, "ADDSUB -80", g_pAddSub->Apply(-80, -9999, -9999));
CELL(5, 1005, "ADDSUB R+120 G0 B-120", g_pAddSub->Apply(120, 0, -120));
CELL(6, 1006, "ADDSUB +120 RECT CORNERS",
     AtCorners([](int x, int y, int w, int h) { g_pAddSub->ApplyRect(x, y, w, h, 120, -9999, -9999); }));
CELL(7, 1007, "GREY", g_pGrey->Apply());
CELL(8, 1008, "GREY RECT CORNERS",
     AtCorners([](int x, int y, int w, int h) { g_pGrey->ApplyRect(x, y, w, h); }));
CELL(9, 1009, "NEGA", g_pNega->Apply());
CELL(10, 1010, "NEGA RECT CORNERS",
     AtCorners([](int x, int y, int w, int h) { g_pNega->ApplyRect(x, y, w, h); }));
// These amounts run to 256 and not to 100: 128 is the half and 256 the whole effect.
CELL(11, 1011, "LAYERGREY 128 (HALF)", g_pLayerGrey->Apply(128));
CELL(12, 1012, "LAYERGREY 256 (ALL)", g_pLayerGrey->Apply(256));
CELL(13, 1013, "SEPIA 256 TONE 240 200 145", g_pLayerSepia->Apply(256, 240, 200, 145));
CELL(14, 1014, "SEPIA 128 TONE 240 200 145", g_pLayerSepia->Apply(128, 240, 200, 145));
CELL(15, 1015, "FADE 50 TO BLACK", g_pFade->Apply(50, 0, -1, -1, -1));
CELL(16, 1016, "FADE 50 TO WHITE", g_pFade->Apply(50, 255, -1, -1, -1));
CELL(17, 1017, "FADE 100 PLUS 40 RED", g_pFade->Apply(100, 255, 0, 0, 40));
CELL(18, 1018, "FILL 40 80 160", g_pFillScreen->Apply(40, 80, 160));

// Shape painters.
CELL(30, 1100, "BOXFILL OVER EDGES", {
  BoxFill(-20, 10, 50, 30, 255, 40, 40);
  BoxFill(kW - 30, 50, 50, 30, 40, 255, 40);
  BoxFill(60, -15, 40, 35, 40, 40, 255);
  BoxFill(60, kH - 20, 40, 35, 255, 255, 40);
});
// Three boxes side by side with gaps of 10 pixels, so the background between them stays in view
// for comparison with each level.
CELL(31, 1101, "TRANSBOX 33 50 100", {
  TransBoxFill(10, 20, 40, 80, 255, 255, 255, 33);
  TransBoxFill(60, 20, 40, 80, 255, 255, 255, 50);
  TransBoxFill(110, 20, 40, 80, 255, 255, 255, 100);
});
CELL(32, 1102, "ADDBOX +100 / -100 RED", {
  g_pAddBoxFill->Paint(-10, 10, 90, 100, 160, 0, 0, 100);
  g_pAddBoxFill->Paint(80, 10, 90, 100, -160, 0, 0, 100);
});
CELL(33, 1103, "GRADIENT -100 TO +100",
     g_pTransGradationBoxV->Paint(20, 5, 140, 115, -100, -100, -100, 100, 100, 100));
CELL(34, 1104, "GRADIENT RED UP BLUE DOWN",
     g_pTransGradationBoxV->PaintRect(-20, -30, 200, 180, 150, 0, -150, -150, 0, 150));
CELL(35, 1105, "CIRCLE 33 50 100 EDGES", {
  g_pTransCircleFill->Paint(10, 60, 40, 30, 255, 255, 0, 33);
  g_pTransCircleFill->Paint(80, 10, 40, 30, 255, 255, 0, 50);
  g_pTransCircleFill->Paint(150, 100, 40, 30, 255, 255, 0, 100);
});
CELL(36, 1106, "ADD CIRCLE +100 / -100", {
  g_pAddCircleFill->Paint(50, 60, 45, 45, 0, 160, 160, 100);
  g_pAddCircleFill->Paint(110, 60, 45, 45, -160, -160, 0, 100);
});
// The first four numbers place the outer ellipse, the next four the hole. Here they share a
// centre.
CELL(37, 1107, "RING 60", g_pTransTorusFill->Paint(80, 60, 70, 50, 80, 60, 40, 25, 255, 0, 255, 60));
CELL(38, 1108, "ADD RING OVER EDGES",
     g_pAddTorusFill->Paint(20, 100, 60, 60, 20, 100, 30, 30, 200, 200, 200, 100));
// The hole has its own centre, at 130 against the ring's 70. It spans 90 to 170 while the ring
// ends at 120, so the painter must cope with a hole that leaves the ring.
CELL(39, 1109, "RING HOLE OVERHANGS RIGHT",
     g_pTransTorusFill->Paint(70, 60, 50, 45, 130, 60, 40, 20, 0, 255, 255, 100));
CELL(40, 1110, "TRAPEZOID OVER TOP", g_pDaikei->Paint(60, -40, 40, 10, 110, 140, 255, 128, 0));
// The end points run from x = -20 to 180 in steps of 25, and the upper fan ends at y = -10, so
// lines leave the cell at many slopes and have to be cut. White lines test Draw, red ones Draw2.
CELL(41, 1111, "LINES SOLID FAN", {
  for (int i = 0; i <= 8; ++i) g_pLine->Draw(80, 60, -20 + i * 25, 130, 255, 255, 255);
  for (int i = 0; i <= 8; ++i) g_pLine->Draw2(80, 60, -20 + i * 25, -10, 255, 80, 80);
});
// Ten lines, 3 pixels apart, form a band for each level; the middle band goes through DrawTrans2
// and the others through DrawTrans.
CELL(42, 1112, "LINES TRANS 25 50 100", {
  for (int i = 0; i < 10; ++i) g_pLine->DrawTrans(5, 10 + i * 3, 155, 10 + i * 3, 255, 255, 255, 25);
  for (int i = 0; i < 10; ++i) g_pLine->DrawTrans2(5, 45 + i * 3, 155, 45 + i * 3, 255, 255, 255, 50);
  for (int i = 0; i < 10; ++i) g_pLine->DrawTrans(5, 80 + i * 3, 155, 80 + i * 3, 255, 255, 255, 100);
});
CELL(43, 1113, "FLOAT LINES 80", {
  for (int i = 0; i < 12; ++i) {
    // 0.5236 is a twelfth of a full turn in radians, so twelve spokes close the circle. With a
    // length of 110 from 80, 60 the spoke to the left ends at x = -30 and the one going up at y =
    // -50.
    const float a = static_cast<float>(i) * 0.5236f;
    DrawLine(80.0f, 60.0f, 80.0f + 110.0f * std::cos(a), 60.0f + 110.0f * std::sin(a),
             80, 255, 80, 80);
  }
});

#undef CELL

}  // namespace
