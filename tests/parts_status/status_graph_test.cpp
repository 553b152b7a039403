/*
 * Draws CStatusGraph in its bar, pie, line and radar forms and checks single pixels or the number
 * of painted pixels in a row. Each graph reads the keys that start with "set1"; the test then sets
 * item values, clears the screen and prints. Keys count items from 1 while At counts from 0. Where
 * a test leaves percent alone, it expects the graph at its full size.
 */
#include <gtest/gtest.h>

#include "base/graphics/all_geo.h"
#include "parts/parts_fixture.h"
#include "parts/status/status_graph.h"

namespace {

class StatusGraphTest : public PartsTest {
 protected:
  // The columns of row y that are not the background.
  int Painted(int y, uint32_t background = 0) const {
    // This counts changed pixels wherever they lie in the row, so it equals a bar's length only
    // while nothing else is drawn there.
    int n = 0;
    for (int x = 0; x < kW; ++x) n += At(x, y) != background;
    return n;
  }
};

TEST_F(StatusGraphTest, ItemKeysInheritFromThePreviousItem) {
  CStatusGraph g(List("set1GraphNumber 3\nset1NextX 5\nset1NextY 7\nset1_1SizeX 30\nset1_1Max 50\n"
                      "set1_1ColorR 10\nset1_2PrintY 40\nset1_3SizeY 9\nset1_3Max 0\n"),
                 "set1", nullptr);
  ASSERT_EQ(g.Count(), 3);
  EXPECT_EQ(g.At(1).sizeX, 30);
  EXPECT_EQ(g.At(1).max, 50);
  EXPECT_EQ(g.At(1).color[0], 10);
  // An item without its own place stands one NextX, NextY step from the one before: x runs 0, 5,
  // 10. Item 2 sets y to 40, and item 3 steps on from there to 40 + 7 = 47.
  EXPECT_EQ(g.At(1).x, 5);
  EXPECT_EQ(g.At(1).y, 40);
  EXPECT_EQ(g.At(2).x, 10);
  EXPECT_EQ(g.At(2).y, 47);
  EXPECT_EQ(g.At(2).sizeY, 9);
  EXPECT_STREQ(g.At(2).varName, "\x95\xcf\x90\x94\x96\xbc\x83G\x83\x89\x81[");
  // A maximum of 0 divides as 1: the bar is value x width long, cut by the
  // screen, and nothing is undefined.
  g.At(2).value = 1;
  // No pixel is checked after this; the test asks only that the call gets through a zero maximum.
  g.Print();
}

TEST_F(StatusGraphTest, HorizontalBarsGrowWithThePercentage) {
  CStatusGraph g(List("set1_1SizeX 40\nset1_1SizeY 4\nset1_1PrintX 2\nset1_1PrintY 3\nset1_1Max 80\n"), "set1",
                 nullptr);
  struct Case {
    int value, percent, length;
  };
  // length = value x percent x width / (max x 100)
  for (const Case c : {Case{80, 0, 0}, {80, 50, 20}, {80, 100, 40}, {40, 100, 20}, {100, 100, 50}, {-10, 100, 0},
                       {79, 1, 0}}) {
    Fill(0);
    g.At(0).value = c.value;
    g.percent = c.percent;
    g.PrintBarsX();
    // The division cuts down: 79 x 1 x 40 / (80 x 100) is 3160 / 8000, so 0. A value above the
    // maximum is not held to the width: 100 gives 50 pixels on a 40 pixel bar. A negative one
    // draws nothing.
    EXPECT_EQ(Painted(3), c.length) << c.value << " " << c.percent;
    // A bar 4 high from row 3 covers rows 3 to 6, so row 7 must be clear and row 6 still painted.
    EXPECT_EQ(Painted(7), 0);
    if (c.length > 0) {
      EXPECT_EQ(At(2, 6), 0x00FFFFFFu);
    }
  }
  // A translucent colour goes through the translucent box at A x 100 / 255.
  CStatusGraph t(List("set1_1SizeX 10\nset1_1SizeY 1\nset1_1ColorA 128\n"), "set1", nullptr);
  // 128 x 100 / 255 is cut to 50 percent, and 255 x 128 >> 8 gives 127, the 7F in each channel.
  t.At(0).value = 100;
  Fill(0);
  t.PrintBarsX();
  EXPECT_EQ(At(0, 0), 0x007F7F7Fu);  // 50 percent: 255 x 128 >> 8
}

TEST_F(StatusGraphTest, VerticalBarsStandOnTheirRow) {
  CStatusGraph g(List("set1GraphType 2\nset1_1SizeX 3\nset1_1SizeY 20\nset1_1PrintX 4\nset1_1PrintY 30\n"), "set1",
                 nullptr);
  // With no Max key the maximum is 100, so the height is 50 x 20 / 100 = 10 rows, 30 up to 21.
  g.At(0).value = 50;
  g.percent = 100;
  Fill(0);
  g.Print();
  // Ten rows, the lowest on row 30.
  EXPECT_EQ(At(4, 30), 0x00FFFFFFu);
  EXPECT_EQ(At(4, 21), 0x00FFFFFFu);
  EXPECT_EQ(At(4, 20), 0u);
  EXPECT_EQ(At(4, 31), 0u);
  // A picture bar shows the picture's bottom part.
  CPicture* pic = Picture(3, 20, [](int, int y) { return uint32_t(y); });
  CStatusGraph p(List("set1GraphType 2\nset1PicFlag 1\nset1_1SizeX 3\nset1_1SizeY 20\nset1_1PrintY 30\n"), "set1",
                 nullptr);
  p.At(0).picture = pic;
  p.At(0).value = 50;
  // The background is not 0 here because 0 is also the value of the picture's top row.
  Fill(0x00ABCDEF);
  p.Print();
  EXPECT_EQ(At(0, 30), 19u);
  EXPECT_EQ(At(0, 21), 10u);
  EXPECT_EQ(At(0, 20), 0x00ABCDEFu);
}

TEST_F(StatusGraphTest, PieAndRadarDrawAtTheFirstItemsPlace) {
  CStatusGraph pie(List("set1GraphType 3\nset1GraphNumber 2\nset1PerFlag 1\nset1_1SizeY 21\nset1_1PrintX 10\n"
                        "set1_1PrintY 5\nset1_2PrintX 40\nset1_2ColorR 0\n"),
                   "set1", nullptr);
  // Equal values split the disc in two. It is 21 across from (10, 5), which puts its centre at
  // (20, 15), and the pixels checked lie 5 to either side.
  pie.At(0).value = 1;
  pie.At(1).value = 1;
  Fill(0);
  pie.Print();
  // Item 1 the right half (white), item 2 the left half (no red).
  EXPECT_EQ(At(10 + 15, 5 + 10), 0x00FFFFFFu);
  EXPECT_EQ(At(10 + 5, 5 + 10), 0x0000FFFFu);
  // This point would lie inside a disc drawn at item 2's own PrintX of 40, so it shows that only
  // the first item places the pie.
  EXPECT_EQ(At(45, 15), 0u);

  CStatusGraph two(List("set1GraphType 5\nset1GraphNumber 2\nset1_1SizeY 21\n"), "set1", nullptr);
  two.At(0).value = two.At(1).value = 100;
  Fill(0);
  two.Print();
  // Two items span no area, so the radar form must leave the whole screen untouched; three are
  // enough to fill one.
  EXPECT_EQ(Screen(), std::vector<uint32_t>(kW * kH, 0));

  CStatusGraph three(List("set1GraphType 5\nset1GraphNumber 3\nset1_1SizeY 41\n"), "set1", nullptr);
  for (int i = 0; i < 3; ++i) three.At(i).value = 100;
  Fill(0);
  three.Print();
  EXPECT_EQ(At(20, 18), 0x00FFFFFFu);
  EXPECT_EQ(At(1, 1), 0u);
}

TEST_F(StatusGraphTest, LineGraphJoinsPointsAndOneItemDrawsNoSegment) {
  CStatusGraph g(List("set1GraphType 4\nset1GraphNumber 2\nset1LineSize 1\nset1NextX 20\nset1_1SizeY 20\n"
                      "set1_1PrintX 5\nset1_1PrintY 30\nset1_1ColorG 0\n"),
                 "set1", nullptr);
  // A point's height is PrintY less its share of SizeY: 30 - 50 x 20 / 100 = 20.
  g.At(0).value = 50;  // (5, 20)
  g.At(1).value = 50;  // (25, 20)
  Fill(0);
  g.Print();
  EXPECT_EQ(At(15, 20), 0x00FF00FFu);
  EXPECT_EQ(At(15, 21), 0u);
  // Thickness 3: offsets -1..1 in both directions.
  CStatusGraph thick(List("set1GraphType 4\nset1GraphNumber 2\nset1NextX 20\nset1_1SizeY 20\nset1_1PrintX 5\n"
                          "set1_1PrintY 30\n"),
                     "set1", nullptr);
  // This list has no LineSize, so 3 is the default; the line covers rows 19 to 21 with equal
  // lengths.
  thick.At(0).value = thick.At(1).value = 50;
  Fill(0);
  thick.Print();
  EXPECT_EQ(Painted(19), Painted(20));
  EXPECT_EQ(Painted(21), Painted(20));
  EXPECT_EQ(Painted(22), 0);

  CPicture* dot = Picture(3, 3, [](int, int) { return 0x00123456u; });
  CStatusGraph one(List("set1GraphType 4\nset1PicFlag 1\nset1_1SizeY 20\nset1_1PrintX 10\nset1_1PrintY 30\n"), "set1",
                   nullptr);
  one.At(0).picture = dot;
  one.At(0).value = 100;
  Fill(0);
  one.Print();
  EXPECT_EQ(At(10, 10), 0x00123456u);
  EXPECT_EQ(At(9, 9), 0x00123456u);
  int painted = 0;
  for (int y = 0; y < kH; ++y) painted += Painted(y);
  // Exactly the 3 x 3 picture, centred on the point (10, 10), and no segment pixels besides.
  EXPECT_EQ(painted, 9);
}

}  // namespace
