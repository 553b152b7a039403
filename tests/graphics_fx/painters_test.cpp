// The shape painters: hand-worked shapes and blends, the degenerate sizes,
// clipping at every screen edge (a shape drawn on a small screen must equal
// the same shape drawn on a larger one, cut to the small one), and the packed
// loops against the plain ones.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/graphics/all_geo.h"
#include "base/graphics/box_painters.h"
#include "base/graphics/daikei.h"
#include "base/graphics/ellipse_painters.h"
#include "base/graphics/line.h"
#include "fx_screen.h"

namespace {

using Points = std::set<std::pair<int, int>>;

// The pixels that differ from the background.
Points Changed(FxScreen& s, uint32_t background) {
  Points p;
  for (int y = 0; y < s.H(); ++y)
    for (int x = 0; x < s.W(); ++x)
      if (s.At(x, y) != background) p.insert({x, y});
  return p;
}

Points Span(int y, int left, int right) {
  Points p;
  for (int x = left; x <= right; ++x) p.insert({x, y});
  return p;
}

Points Join(std::initializer_list<Points> parts) {
  Points all;
  for (const auto& p : parts) all.insert(p.begin(), p.end());
  return all;
}

// A shape drawn with its coordinates moved by (dx, dy).
using Shape = std::function<void(int dx, int dy)>;

struct NamedShape {
  std::string what;
  Shape draw;
};

std::vector<NamedShape> Shapes() {
  return {
      {"box", [](int dx, int dy) { g_pBoxFill->Paint(dx - 3, dy + 2, 9, 5, 200, 10, 30); }},
      {"trans box", [](int dx, int dy) { g_pTransBoxFill->Paint(dx - 4, dy - 4, 10, 9, 255, 0, 90, 40); }},
      {"add box", [](int dx, int dy) { g_pAddBoxFill->Paint(dx + 1, dy - 2, 7, 7, 60, -80, 20, 70); }},
      {"gradient", [](int dx, int dy) {
         g_pTransGradationBoxV->Paint(dx - 5, dy + 9, dx + 6, dy - 6, -90, 20, 60, 90, -40, 0);
       }},
      {"gradient rect", [](int dx, int dy) {
         g_pTransGradationBoxV->PaintRect(dx - 2, dy - 7, 8, 15, 100, 100, 100, -100, -20, 5);
       }},
      {"circle", [](int dx, int dy) { g_pTransCircleFill->Paint(dx, dy, 7, 5, 250, 120, 3, 33); }},
      {"add circle", [](int dx, int dy) { g_pAddCircleFill->Paint(dx + 2, dy - 1, 6, 8, -70, 90, 40, 80); }},
      {"ring", [](int dx, int dy) {
         g_pTransTorusFill->Paint(dx, dy, 8, 7, dx + 1, dy, 4, 3, 10, 220, 140, 60);
       }},
      {"add ring", [](int dx, int dy) {
         g_pAddTorusFill->Paint(dx, dy, 7, 8, dx - 2, dy + 1, 5, 4, 90, 90, -90, 100);
       }},
      {"trapezoid", [](int dx, int dy) { g_pDaikei->Paint(dx - 2, dy - 6, 5, dx - 6, dy + 6, 12, 1, 2, 3); }},
      {"line", [](int dx, int dy) { g_pLine->Draw(dx - 9, dy - 3, dx + 8, dy + 6, 255, 255, 0); }},
      {"steep line", [](int dx, int dy) { g_pLine->Draw2(dx + 2, dy + 9, dx - 1, dy - 9, 9, 8, 7); }},
      {"trans line", [](int dx, int dy) { g_pLine->DrawTrans(dx + 9, dy - 2, dx - 9, dy + 1, 0, 255, 0, 50); }},
      {"trans line 2", [](int dx, int dy) { g_pLine->DrawTrans2(dx, dy - 9, dx, dy + 9, 0, 0, 255, 70); }},
  };
}

// A background that depends on the position relative to the small screen,
// so that both screens show the same pixels under the shape.
uint32_t Pattern(int x, int y) {
  return (static_cast<uint32_t>(x * 37 + y * 11) & 0xFF) * 0x010203u + static_cast<uint32_t>(y) * 0x01000000u;
}

constexpr uint32_t kBackground = 0x00808080;

}  // namespace

TEST(ShapePainters, OwnerCreatesAndReleasesThePainters) {
  {
    FxScreen screen(8, 4);
    EXPECT_TRUE(g_pBoxFill && g_pDaikei && g_pTransBoxFill && g_pTransCircleFill &&
                g_pTransGradationBoxV && g_pTransTorusFill && g_pAddCircleFill &&
                g_pAddTorusFill && g_pLine && g_pAddBoxFill);
    EXPECT_EQ(g_pDaikei->spans, ScreenSpanTable);
    EXPECT_EQ(g_pTransTorusFill->spans, ScreenSpanTable);
  }
  EXPECT_FALSE(g_pBoxFill || g_pDaikei || g_pTransBoxFill || g_pTransCircleFill ||
               g_pTransGradationBoxV || g_pTransTorusFill || g_pAddCircleFill ||
               g_pAddTorusFill || g_pLine || g_pAddBoxFill);
  // Without painters the wrappers do nothing (and do not crash).
  BoxFill(0, 0, 5, 5, 1, 2, 3);
  TransBoxFill(0, 0, 5, 5, 1, 2, 3, 50);
  DrawLine(0, 0, 5, 5, 1, 2, 3, 50);
}

TEST(ShapePainters, LinesSetTheRoundedPoints) {
  FxScreen screen(10, 6);
  screen.Fill(kBackground);
  g_pLine->Draw(0, 0, 3, 1, 255, 0, 0);
  EXPECT_EQ(Changed(screen, kBackground), (Points{{0, 0}, {1, 0}, {2, 1}, {3, 1}}));
  EXPECT_EQ(screen.At(2, 1), 0x00FF0000u);

  screen.Fill(kBackground);
  g_pLine->Draw(4, 4, 4, 4, 0, 0, 0);
  EXPECT_EQ(Changed(screen, kBackground), (Points{{4, 4}}));

  // The floating-point form reaches the same points; k = 50 * 255 / 100 = 127:
  // (255 * 127 + 0x80 * 128) >> 8 = 190, (0x80 * 128) >> 8 = 64.
  screen.Fill(kBackground);
  DrawLine(0.0f, 0.0f, 3.0f, 1.0f, 255, 0, 0, 50);
  EXPECT_EQ(Changed(screen, kBackground), (Points{{0, 0}, {1, 0}, {2, 1}, {3, 1}}));
  EXPECT_EQ(screen.At(1, 0), 0x00BE4040u);

  // Level 100 gives k = 255: (255 * 255) >> 8 = 254, the screen keeps nothing.
  screen.Fill(kBackground);
  g_pLine->DrawTrans(0, 5, 9, 5, 255, 255, 0, 100);
  EXPECT_EQ(screen.At(9, 5), 0x00FEFE00u);

  // The wrapper draws nothing below level 1.
  screen.Fill(kBackground);
  DrawLine(0.0f, 0.0f, 9.0f, 5.0f, 255, 255, 255, 0);
  EXPECT_TRUE(Changed(screen, kBackground).empty());
}

TEST(ShapePainters, LongAndOffScreenLinesVisitEveryVisiblePoint) {
  // Only the visible part of a line is walked; compare with walking all of
  // it, point by point, by the line's own formula.
  struct L {
    int x0, y0, x1, y1;
  };
  const L lines[] = {{-5000, -3, 5000, 40}, {30, -900, 2, 900}, {-40, 70, 90, -60}, {31, 0, 31, 19},
                     {-1, -1, -1, 30},      {0, 19, 31, 19},    {32, 5, 100, 9},    {-700, -1, 700, -1},
                     {35, 25, -10, -10}};
  for (const L& l : lines) {
    FxScreen screen(32, 20);
    screen.Fill(kBackground);
    g_pLine->Draw(l.x0, l.y0, l.x1, l.y1, 1, 1, 1);
    const int64_t dx = l.x1 - l.x0, dy = l.y1 - l.y0;
    const int64_t count = std::max(std::llabs(dx), std::llabs(dy)) + 1;
    const int64_t m = std::max<int64_t>(count - 1, 1);
    Points want;
    for (int64_t i = 0; i < count; ++i) {
      const int64_t x = l.x0 + (m / 2 + i * dx) / m, y = l.y0 + (m / 2 + i * dy) / m;
      if (x >= 0 && x < 32 && y >= 0 && y < 20) want.insert({int(x), int(y)});
    }
    EXPECT_EQ(Changed(screen, kBackground), want) << l.x0 << "," << l.y0 << " " << l.x1 << "," << l.y1;

    screen.Fill(kBackground);
    const float fx0 = l.x0 + 0.3f, fy0 = l.y0 - 0.2f, fx1 = l.x1 * 1.0f, fy1 = l.y1 + 0.45f;
    g_pLine->DrawTransF(fx0, fy0, fx1, fy1, 255, 255, 255, 100);
    const float dxf = std::fabs(fx0 - fx1), dyf = std::fabs(fy0 - fy1);
    const int64_t fcount = static_cast<int64_t>(std::max(std::trunc(dxf + 1), std::trunc(dyf + 1)));
    const float step = 1.0f / std::max(std::max(dxf, dyf), 1.0f);
    want.clear();
    for (int64_t i = 0; i < fcount; ++i) {
      const float x = std::trunc(static_cast<float>(i) * step * (fx1 - fx0) + fx0 + 0.5f);
      const float y = std::trunc(static_cast<float>(i) * step * (fy1 - fy0) + fy0 + 0.5f);
      if (x >= 0 && x < 32 && y >= 0 && y < 20) want.insert({int(x), int(y)});
    }
    EXPECT_EQ(Changed(screen, kBackground), want) << "float " << l.x0 << "," << l.y0;
  }
}

TEST(ShapePainters, BoxBlendsByHand) {
  FxScreen screen(6, 4);
  // Level 150 blends as 100: the solid colour, fourth byte 0.
  screen.Fill(0x80808080);
  TransBoxFill(0, 0, 6, 4, 10, 20, 30, 150);
  EXPECT_EQ(screen.At(5, 3), 0x000A141Eu);
  // Level -5 blends as 0: unchanged.
  screen.Fill(0x80808080);
  TransBoxFill(0, 0, 6, 4, 10, 20, 30, -5);
  EXPECT_EQ(screen.At(5, 3), 0x80808080u);
  // Level 50: (255 * 128 + 0x80 * 128) >> 8 = 191; fourth (0x80 * 128) >> 8.
  screen.Fill(0x80808080);
  TransBoxFill(1, 1, 2, 2, 255, 0, 128, 50);
  EXPECT_EQ(screen.At(1, 1), 0x40BF4080u);
  EXPECT_EQ(screen.At(0, 0), 0x80808080u);
  // Additive with the level as given: 200 doubles (10, -20, 0); the fourth
  // byte gets nothing.
  screen.Fill(0x80808080);
  g_pAddBoxFill->Paint(0, 0, 6, 4, 10, -20, 0, 200);
  EXPECT_EQ(screen.At(2, 2), 0x80945880u);
  BoxFill(-2, -2, 4, 4, 1, 2, 3);
  EXPECT_EQ(screen.At(1, 1), 0x00010203u);
  EXPECT_EQ(screen.At(2, 2), 0x80945880u);
}

TEST(ShapePainters, CircleRowsAndWeights) {
  FxScreen screen(100, 100);
  screen.Fill(kBackground);
  // Radius y 1: rows 49, 50, 51 with half widths 0, 10, 0.
  g_pTransCircleFill->Paint(50, 50, 10, 1, 255, 255, 255, 100);
  EXPECT_EQ(Changed(screen, kBackground), Join({Span(49, 50, 50), Span(50, 40, 60), Span(51, 50, 50)}));

  // Level 33: L = 84, I = 171. (255 * 84 + 128 * 171) >> 8 = 169,
  // (128 * 171) >> 8 = 85 in the fourth byte and where the colour is 0.
  screen.Fill(0x80808080);
  g_pTransCircleFill->Paint(10, 10, 3, 3, 255, 0, 255, 33);
  EXPECT_EQ(screen.At(10, 10), 0x55A955A9u);

  // Radius 1 at both: a plus of five pixels.
  screen.Fill(kBackground);
  g_pAddCircleFill->Paint(5, 5, 1, 1, 50, 50, 50, 100);
  EXPECT_EQ(Changed(screen, kBackground), Join({Span(4, 5, 5), Span(5, 4, 6), Span(6, 5, 5)}));
  EXPECT_EQ(screen.At(5, 5), 0x00B2B2B2u);
}

TEST(ShapePainters, RingsCutTheHoleWithinTheOuterEllipse) {
  FxScreen screen(120, 100);
  screen.Fill(kBackground);
  g_pTransCircleFill->Paint(50, 50, 10, 10, 255, 0, 0, 100);
  const Points disc = Changed(screen, kBackground);

  // An inner ellipse equal to the outer one leaves nothing.
  screen.Fill(kBackground);
  g_pTransTorusFill->Paint(50, 50, 10, 10, 50, 50, 10, 10, 255, 0, 0, 100);
  EXPECT_TRUE(Changed(screen, kBackground).empty());

  // A centred hole: the middle stays, the band is painted.
  screen.Fill(kBackground);
  g_pAddTorusFill->Paint(50, 50, 10, 10, 50, 50, 5, 5, 255, 0, 0, 100);
  EXPECT_EQ(screen.At(50, 50), kBackground);
  EXPECT_EQ(screen.At(53, 50), kBackground);
  EXPECT_EQ(screen.At(57, 50), 0x00FF8080u);
  EXPECT_EQ(screen.At(50, 42), 0x00FF8080u);

  // Holes lying beside the ring, to the right and to the left, must not widen
  // the rows beyond the outer ellipse: the ring is then the whole disc minus
  // nothing of it.
  for (int icx : {100, 0}) {
    screen.Fill(kBackground);
    g_pTransTorusFill->Paint(50, 50, 10, 10, icx, 50, 5, 5, 255, 0, 0, 100);
    EXPECT_EQ(Changed(screen, kBackground), disc) << "hole at " << icx;
  }
  // A hole overlapping the right edge: whatever is painted lies in the disc.
  screen.Fill(kBackground);
  g_pTransTorusFill->Paint(50, 50, 10, 10, 62, 50, 6, 4, 255, 0, 0, 100);
  const Points ring = Changed(screen, kBackground);
  for (const auto& p : ring) EXPECT_TRUE(disc.count(p)) << p.first << "," << p.second;
  EXPECT_FALSE(ring.count({59, 50}));
  EXPECT_TRUE(ring.count({55, 50}));
}

TEST(ShapePainters, GradientAddsASignedRamp) {
  FxScreen screen(8, 20);
  screen.Fill(0x80808080);
  // Rows k of 10: -50 + 100 * k / 10.
  g_pTransGradationBoxV->PaintRect(0, 0, 8, 10, -50, -50, -50, 50, 50, 50);
  for (int k = 0; k < 10; ++k) {
    const uint32_t c = static_cast<uint32_t>(128 - 50 + 10 * k);
    EXPECT_EQ(screen.At(3, k), c * 0x010101u) << "row " << k;
  }
  EXPECT_EQ(screen.At(3, 10), 0x80808080u);
  // Corners given bottom first: the colours follow their corners.
  std::vector<uint32_t> first = screen.Visible();
  screen.Fill(0x80808080);
  g_pTransGradationBoxV->Paint(8, 10, 0, 0, 50, 50, 50, -50, -50, -50);
  EXPECT_EQ(screen.Visible(), first);
  // Offsets saturate at both ends; each channel has its own.
  screen.Fill(0x00F00A80);
  g_pTransGradationBoxV->PaintRect(0, 0, 8, 1, 100, -100, 0, 0, 0, 0);
  EXPECT_EQ(screen.At(0, 0), 0x00FF0080u);
}

TEST(ShapePainters, TrapezoidKeepsItsEdgesWhenCut) {
  FxScreen screen(20, 10);
  screen.Fill(kBackground);
  // Four rows from [0, 4] narrowing to [0, 1]: the last row ends short of
  // the bottom edge.
  g_pDaikei->Paint(0, 0, 4, 0, 3, 0, 9, 9, 9);
  EXPECT_EQ(Changed(screen, kBackground),
            Join({Span(0, 0, 4), Span(1, 0, 3), Span(2, 0, 2), Span(3, 0, 1)}));
  // The same shape moved up by two rows: only its last two rows show, with
  // the edges they have in the whole shape.
  screen.Fill(kBackground);
  g_pDaikei->Paint(0, -2, 4, 0, 1, 0, 9, 9, 9);
  EXPECT_EQ(Changed(screen, kBackground), Join({Span(0, 0, 2), Span(1, 0, 1)}));
}

TEST(ShapePainters, DegenerateSizesDrawNothing) {
  const std::vector<NamedShape> calls = {
      {"box w0", [](int, int) { g_pBoxFill->Paint(2, 2, 0, 3, 1, 1, 1); }},
      {"box h-1", [](int, int) { g_pTransBoxFill->Paint(2, 2, 3, -1, 1, 1, 1, 100); }},
      {"add box w-4", [](int, int) { g_pAddBoxFill->Paint(2, 2, -4, 3, 99, 1, 1, 100); }},
      {"gradient w0", [](int, int) { g_pTransGradationBoxV->PaintRect(2, 2, 0, 3, 9, 9, 9, 9, 9, 9); }},
      {"gradient h-2", [](int, int) { g_pTransGradationBoxV->PaintRect(2, 2, 3, -2, 9, 9, 9, 9, 9, 9); }},
      {"gradient flat", [](int, int) { g_pTransGradationBoxV->Paint(1, 4, 6, 4, 9, 9, 9, 9, 9, 9); }},
      {"circle rx0", [](int, int) { g_pTransCircleFill->Paint(5, 5, 0, 3, 255, 0, 0, 100); }},
      {"circle ry-1", [](int, int) { g_pAddCircleFill->Paint(5, 5, 3, -1, 255, 0, 0, 100); }},
      {"ring irx0", [](int, int) { g_pTransTorusFill->Paint(5, 5, 4, 4, 5, 5, 0, 2, 255, 0, 0, 100); }},
      {"ring ry0", [](int, int) { g_pAddTorusFill->Paint(5, 5, 4, 0, 5, 5, 1, 1, 255, 0, 0, 100); }},
      {"ring iry-3", [](int, int) { g_pAddTorusFill->Paint(5, 5, 4, 4, 5, 5, 1, -3, 255, 0, 0, 100); }},
      {"trapezoid aw-1", [](int, int) { g_pDaikei->Paint(1, 1, -1, 1, 5, 3, 9, 9, 9); }},
      {"trapezoid bw-1", [](int, int) { g_pDaikei->Paint(1, 1, 3, 1, 5, -1, 9, 9, 9); }},
      {"trapezoid upside down", [](int, int) { g_pDaikei->Paint(1, 5, 3, 1, 1, 3, 9, 9, 9); }},
      {"trapezoid below", [](int, int) { g_pDaikei->Paint(1, 10, 3, 1, 12, 3, 9, 9, 9); }},
      {"trapezoid above", [](int, int) { g_pDaikei->Paint(1, -9, 3, 1, -1, 3, 9, 9, 9); }},
      {"trans box level 0", [](int, int) { g_pTransBoxFill->Paint(0, 0, 9, 9, 255, 0, 0, 0); }},
      {"add box level 0", [](int, int) { g_pAddBoxFill->Paint(0, 0, 9, 9, 255, 0, 0, 0); }},
      {"line off screen", [](int, int) { g_pLine->Draw(-5, -5, -1, 20, 255, 0, 0); }},
      {"float line NaN", [](int, int) { g_pLine->DrawTransF(NAN, 1, 5, 5, 255, 0, 0, 100); }},
      {"float line huge", [](int, int) { g_pLine->DrawTransF(-3e38f, 1, 3e38f, 1, 255, 0, 0, 100); }},
  };
  for (const NamedShape& c : calls) {
    FxScreen screen(12, 10);
    screen.Randomise(5);
    const std::vector<uint32_t> before = screen.All();
    c.draw(0, 0);
    EXPECT_EQ(screen.All(), before) << c.what;
  }
  // Extreme coordinates are safe and still draw what is on screen.
  FxScreen screen(12, 10);
  screen.Fill(kBackground);
  g_pLine->Draw(-2147483647 - 1, 5, 2147483647, 5, 1, 1, 1);
  EXPECT_EQ(Changed(screen, kBackground), Span(5, 0, 11));
  screen.Fill(kBackground);
  g_pTransCircleFill->Paint(6, 5, 2147483647, 2, 255, 255, 255, 100);
  // Rows 3 and 7 have half width 0; rows 4 to 6 reach past both sides.
  EXPECT_EQ(Changed(screen, kBackground),
            Join({Span(3, 6, 6), Span(4, 0, 11), Span(5, 0, 11), Span(6, 0, 11), Span(7, 6, 6)}));
  screen.Fill(kBackground);
  g_pDaikei->Paint(-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647, 2147483647, 0, 1, 1, 1);
  EXPECT_FALSE(Changed(screen, kBackground).empty());
}

TEST(ShapePainters, ClippingAtEveryEdgeMatchesALargerScreen) {
  constexpr int kW = 24, kH = 18, kPad = 24;
  // Shape centres on and beyond every edge and corner, and wholly outside.
  std::vector<std::pair<int, int>> places;
  for (int x : {-12, -4, 0, 3, 12, 21, 23, 27, 36})
    for (int y : {-12, -3, 0, 4, 9, 15, 17, 22, 30}) places.push_back({x, y});
  for (bool simd : {true, false}) {
    for (const NamedShape& s : Shapes()) {
      for (auto [x, y] : places) {
        std::vector<uint32_t> expect(kW * kH);
        {
          FxScreen big(kW + 2 * kPad, kH + 2 * kPad);
          SetBlitSimd(simd);
          for (int yy = 0; yy < big.H(); ++yy)
            for (int xx = 0; xx < big.W(); ++xx) big.At(xx, yy) = Pattern(xx - kPad, yy - kPad);
          s.draw(x + kPad, y + kPad);
          for (int yy = 0; yy < kH; ++yy)
            for (int xx = 0; xx < kW; ++xx) expect[yy * kW + xx] = big.At(xx + kPad, yy + kPad);
        }
        FxScreen small(kW, kH);
        SetBlitSimd(simd);
        small.Randomise(1);  // marks the spare rows
        for (int yy = 0; yy < kH; ++yy)
          for (int xx = 0; xx < kW; ++xx) small.At(xx, yy) = Pattern(xx, yy);
        s.draw(x, y);
        ASSERT_EQ(small.Visible(), expect) << s.what << " at " << x << "," << y;
        const std::vector<uint32_t> all = small.All();
        for (size_t i = kW * kH; i < all.size(); ++i)
          ASSERT_EQ(all[i], FxScreen::kSpareMark) << s.what << " wrote below the screen";
      }
    }
  }
}

TEST(ShapePainters, PackedEqualsPlain) {
  const int levels[] = {0, 1, 33, 50, 99, 100};
  for (int w : {1, 7, 33, 67}) {
    for (int level : levels) {
      std::vector<uint32_t> out[2];
      for (int pass = 0; pass < 2; ++pass) {
        FxScreen screen(w, 40);
        SetBlitSimd(pass == 1);
        screen.Randomise(static_cast<uint32_t>(w * 100 + level));
        g_pTransBoxFill->Paint(0, 0, w, 9, 255, 7, 128, level);
        g_pAddBoxFill->Paint(-1, 8, w, 9, 200, -120, 5, level * 2);
        g_pTransCircleFill->Paint(w / 2, 20, w, 6, 1, 254, 90, level);
        g_pAddCircleFill->Paint(w / 3, 25, w / 2 + 1, 9, -255, 255, 30, level);
        g_pTransTorusFill->Paint(w / 2, 30, w, 8, w / 2, 31, w / 3 + 1, 3, 80, 80, 250, level);
        g_pAddTorusFill->Paint(0, 33, w, 5, 1, 33, 2, 2, 90, -90, 255, level);
        g_pTransGradationBoxV->PaintRect(0, 10, w, 30, level * 2 - 100, 255, -255, -level, 0, 80);
        out[pass] = screen.All();
      }
      ASSERT_EQ(out[0], out[1]) << "width " << w << " level " << level;
    }
  }
}
