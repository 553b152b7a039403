// The picture book's entry bits and its grid hit test.
#include <gtest/gtest.h>

#include "modes/extras/zukan_grid.h"

namespace {

TEST(ZukanGrid, EntryBits) {
  const struct { int n, words; bool ok; int word, bit; } cases[] = {
      {30, 2, true, 0, 29}, {31, 2, true, 1, 0}, {46, 2, true, 1, 15}, {1, 1, true, 0, 0},
      {0, 2, false, 0, 0},  {-5, 2, false, 0, 0}, {61, 2, false, 0, 0}, {2147483647, 3, false, 0, 0},
  };
  for (const auto& c : cases) {
    int word = -1, bit = -1;
    EXPECT_EQ(ZukanBit(c.n, c.words, &word, &bit), c.ok) << c.n;
    if (c.ok) {
      EXPECT_EQ(word, c.word) << c.n;
      EXPECT_EQ(bit, c.bit) << c.n;
    }
  }
}

TEST(ZukanGrid, HitTestGapsLimitsAndSeenEntries) {
  ZukanGrid g;
  g.printX = 10;
  g.printY = 20;
  g.sizeX = 16;
  g.sizeY = 16;
  g.nextX = 20;
  g.nextY = 16;
  g.columns = 3;
  g.rows = 2;
  auto all = [](int) { return true; };
  const struct { int x, y, count, hit; } cases[] = {
      {10, 20, 10, 0},   {25, 35, 10, 0},  {26, 20, 10, -1},  // the gap between columns
      {30, 20, 10, 1},   {50, 36, 10, 5},  {70, 20, 10, -1},  // past the grid's columns
      {10, 52, 10, -1},                                      // past its rows
      {9, 20, 10, -1},   {50, 36, 5, -1},                    // before the grid; beyond the entries
  };
  for (const auto& c : cases) EXPECT_EQ(g.Hit(c.x, c.y, c.count, all), c.hit) << c.x << "," << c.y;
  EXPECT_EQ(g.Hit(30, 20, 10, [](int i) { return i != 1; }), -1);  // an unseen entry
  g.nextX = 0;  // no division by zero
  EXPECT_EQ(g.Hit(10, 20, 10, all), 0);
}

}  // namespace
