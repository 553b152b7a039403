#include <gtest/gtest.h>

#include <random>

#include "base/graphics/blit_kernels.h"
#include "parts/parts_fixture.h"
#include "parts/status/graph_fill.h"
#include "parts/status/graph_shape.h"

namespace {

using Span = CGraphShape::Span;

// The box columns a row covers, as a set of flags.
std::vector<int> Covered(const CGraphShape& s, int row) {
  std::vector<int> c(static_cast<size_t>(s.Width()), 0);
  for (int k = 0; k < 2; ++k) {
    const Span sp = s.Row(row)[k];
    for (int x = sp.x; x < sp.x + sp.length; ++x)
      if (x >= 0 && x < s.Width()) c[static_cast<size_t>(x)] += 1;
  }
  return c;
}

TEST(GraphShape, FullPieHasTwoSpansMeetingAtTheCentreColumn) {
  CGraphShape s(41, 41);
  s.SetPie(100, 0, 100);
  ASSERT_EQ(s.State(), CGraphShape::kStatePie);
  const int cx = 20, cy = 20, r = 19;
  for (int row = 0; row < 41; ++row) {
    const Span* sp = s.Row(row);
    // The rim's top and bottom rows have no width left.
    if (row <= cy - r || row >= cy + r) {
      EXPECT_EQ(sp[0].length + sp[1].length, 0) << row;
      continue;
    }
    if (row == cy) continue;
    ASSERT_GT(sp[0].length, 0) << row;
    ASSERT_GT(sp[1].length, 0) << row;
    // One span ends at cx, the other starts there.
    const Span left = sp[0].x < sp[1].x ? sp[0] : sp[1];
    const Span right = sp[0].x < sp[1].x ? sp[1] : sp[0];
    EXPECT_EQ(left.x + left.length, cx) << row;
    EXPECT_EQ(right.x, cx) << row;
    // Symmetric about the centre column.
    EXPECT_EQ(cx - left.x, right.length) << row;
  }
  // The row below the top is a few pixels wide around cx.
  const std::vector<int> near = Covered(s, cy - r + 1);
  EXPECT_EQ(near[cx], 1);
  EXPECT_EQ(near[cx - 1], 1);
  EXPECT_EQ(near[0], 0);
}

TEST(GraphShape, FourQuartersFillTheirQuadrants) {
  // Items of 25 each on a total of 100: 12 to 3, 3 to 6, 6 to 9, 9 to 12.
  const int starts[4] = {0, 25, 50, 75};
  std::vector<CGraphShape> q;
  for (int i = 0; i < 4; ++i) {
    q.emplace_back(41, 41);
    q.back().SetPie(starts[i] + 25, starts[i], 100);
  }
  const int cx = 20, cy = 20;
  for (int row = 2; row < 39; ++row) {
    for (int i = 0; i < 4; ++i) {
      const std::vector<int> c = Covered(q[static_cast<size_t>(i)], row);
      for (int x = 0; x < 41; ++x) {
        if (!c[static_cast<size_t>(x)]) continue;
        const bool right = x >= cx, upper = row < cy, lower = row > cy;
        switch (i) {
          case 0: EXPECT_TRUE(right && !lower) << row << "," << x; break;
          case 1: EXPECT_TRUE(right && !upper) << row << "," << x; break;
          case 2: EXPECT_TRUE(!right && !upper) << row << "," << x; break;
          case 3: EXPECT_TRUE(!right && !lower) << row << "," << x; break;
        }
      }
    }
  }
  // The centre row: right half from items 1 or 2, left half from item 3.
  EXPECT_GT(Covered(q[1], cy)[cx + 5], 0);
  EXPECT_GT(Covered(q[2], cy)[cx - 5], 0);
  EXPECT_EQ(Covered(q[3], cy)[cx - 5], 0);
  // Every pixel of the disc inside the rim is covered by one item.
  for (int row = cy - 15; row <= cy + 15; ++row)
    for (int x = cx - 10; x <= cx + 10; ++x) {
      if (row == cy || x == cx) continue;
      int n = 0;
      for (auto& s : q) n += Covered(s, row)[static_cast<size_t>(x)];
      EXPECT_EQ(n, 1) << row << "," << x;
    }
}

TEST(GraphShape, PieKeepsItsTableUntilAParameterChanges) {
  CGraphShape s(41, 41);
  s.SetPie(50, 25, 100);
  const Span before = s.Row(30)[0];
  s.SetPie(50, 25, 100);
  EXPECT_EQ(s.Row(30)[0].x, before.x);
  // A moved start with the same end and total is a different sector.
  s.SetPie(50, 40, 100);
  EXPECT_NE(Covered(s, 30), std::vector<int>(41, 0));
  int filled = 0;
  for (int row = 0; row < 41; ++row)
    for (int v : Covered(s, row)) filled += v;
  CGraphShape t(41, 41);
  t.SetPie(50, 40, 100);
  int expected = 0;
  for (int row = 0; row < 41; ++row)
    for (int v : Covered(t, row)) expected += v;
  EXPECT_EQ(filled, expected);
}

TEST(GraphShape, RadarNeedsThreeAxesAndCoversItsTriangle) {
  CGraphShape two(41, 41);
  two.SetRadar(2, 0, 100, 100, 100);
  EXPECT_EQ(two.State(), CGraphShape::kStateNone);

  // Four axes, both values full: the triangle from the centre to the top and
  // to the right point, above the centre row and right of the centre column.
  CGraphShape s(41, 41);
  s.SetRadar(4, 0, 100, 100, 100);
  ASSERT_EQ(s.State(), CGraphShape::kStateRadar);
  int filled = 0;
  for (int row = 0; row < 41; ++row) {
    const std::vector<int> c = Covered(s, row);
    for (int x = 0; x < 41; ++x) {
      if (!c[static_cast<size_t>(x)]) continue;
      ++filled;
      EXPECT_LE(row, 20);
      EXPECT_GE(x, 20);
      // Under the line from the top (20, 1) to the right point (39, 20).
      EXPECT_GE(row - 1, (x - 20) - 1) << row << "," << x;
    }
  }
  // About half of a 19 x 19 square.
  EXPECT_GT(filled, 150);
  EXPECT_LT(filled, 230);
  // A zero value collapses the triangle onto the axis: nothing to fill.
  CGraphShape flat(41, 41);
  flat.SetRadar(4, 1, 0, 0, 100);
  for (int row = 0; row < 41; ++row) EXPECT_EQ(Covered(flat, row), std::vector<int>(41, 0));
}

TEST(GraphShape, EmptyOrNegativeBoxesHoldNothing) {
  for (auto [w, h] : {std::pair{0, 10}, {-5, 64}, {10, 0}}) {
    CGraphShape s(w, h);
    s.SetPie(10, 0, 10);
    s.SetRadar(3, 0, 5, 5, 5);
    EXPECT_EQ(s.State(), CGraphShape::kStateNone);
    s.FillColor(1, 2, 3, 255, 0, 0);  // must not touch anything
  }
}

class GraphFill : public PartsTest {};

TEST_F(GraphFill, BoxCutAtTheScreenEdgesKeepsSpanPositions) {
  CGraphShape s(31, 31);
  s.SetPie(100, 0, 100);
  for (int x : {-20, 0, 50}) {
    Fill(0x00101010);
    s.FillColor(255, 0, 0, 255, x, 5);
    for (int row = 0; row < 31; ++row) {
      const std::vector<int> c = Covered(s, row);
      for (int bx = 0; bx < 31; ++bx) {
        const int sx = x + bx, sy = 5 + row;
        if (sx < 0 || sx >= kW || sy >= kH) continue;
        EXPECT_EQ(At(sx, sy), c[static_cast<size_t>(bx)] ? 0x00FF0000u : 0x00101010u) << x << ":" << bx << "," << row;
      }
    }
  }
  // Wholly outside: nothing.
  Fill(7);
  s.FillColor(255, 0, 0, 255, -40, -40);
  s.FillColor(255, 0, 0, 255, kW, 0);
  EXPECT_EQ(Screen(), std::vector<uint32_t>(kW * kH, 7));
}

TEST_F(GraphFill, ColourAndPictureBlendRules) {
  CGraphShape s(21, 21);
  s.SetPie(100, 0, 100);
  Fill(0x00C86432);
  s.FillColor(100, 200, 40, 128, 0, 0);
  // 100 x 128 / 256 + (200 x 127 >> 8) = 50 + 99 ...
  const uint32_t want = (uint32_t(50 + (200 * 127 >> 8)) << 16) | (uint32_t(100 + (100 * 127 >> 8)) << 8) |
                        uint32_t(20 + (50 * 127 >> 8));
  EXPECT_EQ(At(10, 10), want);

  CPicture* pic = Picture(
      10, 10, [](int x, int y) { return 0x00FF8000u + uint32_t(x * 10 + y); }, true,
      [](int x, int) { return static_cast<uint8_t>(x * 25); });
  Fill(0x00204060);
  s.FillPicture(pic, 0, 0);
  // Inside the picture: the mask weighs it; beyond it the screen stays.
  const uint32_t src = 0x00FF8000u + 8 * 10 + 9;
  const uint32_t a = 8 * 25;
  auto ch = [&](uint32_t sv, uint32_t cv) { return (sv * a >> 8) + (cv * (255 - a) >> 8); };
  EXPECT_EQ(At(8, 9), (ch(0xFF, 0x20) << 16) | (ch(0x80, 0x40) << 8) | ch(src & 0xFF, 0x60));
  EXPECT_EQ(At(12, 10), 0x00204060u);
  // No mask plane: opaque through the same rule.
  CPicture* plain = Picture(21, 21, [](int, int) { return 0x00808080u; }, false);
  Fill(0);
  s.FillPicture(plain, 0, 0);
  EXPECT_EQ(At(10, 10), 0x007F7F7Fu);
}

TEST(GraphFillKernels, PackedRowsEqualPlainRows) {
  // The AVX2 forms do the whole groups of eight; the SSE2 forms finish.
  auto colourAvx2 = [](uint32_t* p, size_t n, uint32_t c, int a) {
    const size_t done = GraphColorSpanAvx2(p, n, c, a);
    GraphColorSpanSse2(p + done, n - done, c, a);
  };
  auto pictureAvx2 = [](uint32_t* p, size_t n, const uint32_t* s, const uint8_t* m) {
    const size_t done = GraphPictureSpanAvx2(p, n, s, m);
    GraphPictureSpanSse2(p + done, n - done, s + done, m ? m + done : nullptr);
  };
  std::vector<void (*)(uint32_t*, size_t, uint32_t, int)> colours = {GraphColorSpanSse2};
  std::vector<void (*)(uint32_t*, size_t, const uint32_t*, const uint8_t*)> pictures = {GraphPictureSpanSse2};
  if (CpuHasAvx2()) {
    colours.push_back(colourAvx2);
    pictures.push_back(pictureAvx2);
  }
  std::mt19937 rng(7);
  for (int n : {0, 1, 3, 4, 5, 7, 8, 9, 17, 64, 67}) {
    std::vector<uint32_t> base(static_cast<size_t>(n)), src(base.size());
    std::vector<uint8_t> mask(base.size());
    for (auto& v : base) v = rng();
    for (auto& v : src) v = rng();
    for (auto& v : mask) v = static_cast<uint8_t>(rng());
    for (size_t k = 0; k < colours.size(); ++k) {
      for (int a : {0, 1, 127, 128, 254, 255}) {
        auto p1 = base, p2 = base;
        GraphColorSpanScalar(p1.data(), p1.size(), 0x00C0FFEE, a);
        colours[k](p2.data(), p2.size(), 0x00C0FFEE, a);
        EXPECT_EQ(p1, p2) << n << " " << a << " form " << k;
      }
      for (bool m : {true, false}) {
        auto p1 = base, p2 = base;
        GraphPictureSpanScalar(p1.data(), p1.size(), src.data(), m ? mask.data() : nullptr);
        pictures[k](p2.data(), p2.size(), src.data(), m ? mask.data() : nullptr);
        EXPECT_EQ(p1, p2) << n << " form " << k;
      }
    }
  }
}

}  // namespace
