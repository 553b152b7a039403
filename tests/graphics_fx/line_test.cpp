// The integer line's points against its defining formula, worked in 128-bit
// arithmetic: for i in 0..count - 1, x0 + (m / 2 + i x dx) / m and the same
// for y, divisions truncating toward zero. Lines of every direction, steep
// and flat, reversed, clipped at each edge, and long enough that i x dx
// passes 64 bits.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <utility>

#include "base/graphics/all_geo.h"
#include "base/graphics/line.h"
#include "fx_screen.h"

namespace {

using Points = std::set<std::pair<int, int>>;

constexpr int kW = 64, kH = 40;
constexpr uint32_t kBackground = 0x00102030;

int64_t Formula(int start, int64_t d, int64_t m, int64_t i) {
  return start + static_cast<int64_t>((static_cast<__int128>(m / 2) + static_cast<__int128>(i) * d) / m);
}

// The visible points by the formula. The major axis moves by one a step, so
// only the steps whose major coordinate lies within a few pixels of the
// screen can be visible: those are the ones walked, however long the line.
Points Expected(int x0, int y0, int x1, int y1) {
  const int64_t dx = int64_t{x1} - x0, dy = int64_t{y1} - y0;
  const int64_t count = std::max(std::llabs(dx), std::llabs(dy)) + 1;
  const int64_t m = std::max<int64_t>(count - 1, 1);
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const int64_t start = xMajor ? x0 : y0, size = xMajor ? kW : kH, sign = (xMajor ? dx : dy) < 0 ? -1 : 1;
  int64_t a = sign * (0 - start), b = sign * (size - start);
  if (a > b) std::swap(a, b);
  const int64_t lo = std::max<int64_t>(0, a - 3), hi = std::min<int64_t>(count - 1, b + 3);
  Points p;
  for (int64_t i = lo; i <= hi; ++i) {
    const int64_t x = Formula(x0, dx, m, i), y = Formula(y0, dy, m, i);
    if (x >= 0 && x < kW && y >= 0 && y < kH) p.insert({static_cast<int>(x), static_cast<int>(y)});
  }
  return p;
}

Points Drawn(FxScreen& s) {
  Points p;
  for (int y = 0; y < s.H(); ++y)
    for (int x = 0; x < s.W(); ++x)
      if (s.At(x, y) != kBackground) p.insert({x, y});
  return p;
}

TEST(Line, PointsMatchTheFormulaForEveryKindOfLine) {
  struct L {
    int x0, y0, x1, y1;
  };
  const L lines[] = {
      // On the screen: flat, steep, both reversed, the axes, a diagonal, a point.
      {3, 4, 60, 30}, {10, 2, 14, 37}, {60, 30, 3, 4}, {14, 37, 10, 2}, {0, 20, 63, 20}, {31, 39, 31, 0},
      {0, 0, 39, 39}, {7, 7, 7, 7}, {0, 20, 63, 0}, {5, 5, 60, 3}, {63, 1, 0, 2}, {9, 0, 8, 39},
      // Clipped at one edge or several, from inside and from outside.
      {-30, -10, 90, 50}, {70, 45, -20, -5}, {-100, 20, 200, 21}, {32, -1000, 33, 1000}, {-5, 3, 3, -5},
      {50, 10, 80, 12}, {20, 35, 22, 60}, {63, 39, 64, 40}, {-1, 0, 0, -1},
      // Wholly off the screen.
      {-10, -10, -1, 50}, {100, 0, 200, 39}, {0, 40, 63, 90}, {-40, 60, 100, 41},
      // Long: i x d no longer fits 32 bits, then no longer 64.
      {-100000, 7, 100000, 30}, {20, 3000000, 21, -3000000}, {-70000, -50000, 90000, 60000},
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {INT_MAX, INT_MAX, INT_MIN, INT_MIN}, {INT_MAX, 5, INT_MIN, 30},
      {INT_MIN, 39, INT_MAX, 0}, {0, INT_MIN, 63, INT_MAX}, {-5, INT_MAX, 40, INT_MIN},
      {INT_MIN, 20, INT_MAX, 20}, {INT_MIN, INT_MIN + 3, INT_MAX - 7, INT_MAX}, {10, INT_MIN, 11, 38},
  };
  FxScreen screen(kW, kH);
  for (const L& l : lines) {
    screen.Fill(kBackground);
    g_pLine->Draw(l.x0, l.y0, l.x1, l.y1, 255, 255, 255);
    const Points want = Expected(l.x0, l.y0, l.x1, l.y1);
    EXPECT_EQ(Drawn(screen), want) << l.x0 << "," << l.y0 << " " << l.x1 << "," << l.y1;
    // The translucent form walks the same points.
    screen.Fill(kBackground);
    g_pLine->DrawTrans(l.x0, l.y0, l.x1, l.y1, 255, 255, 255, 60);
    EXPECT_EQ(Drawn(screen), want) << "trans " << l.x0 << "," << l.y0 << " " << l.x1 << "," << l.y1;
  }
}

TEST(Line, SlopesOfEveryKindOnTheScreenMatchTheFormula) {
  // Every end point pair on a grid over and around a small screen: all the
  // ways the truncation toward zero can fall for short lines.
  FxScreen screen(kW, kH);
  for (int x0 = -6; x0 <= kW + 6; x0 += 7)
    for (int y0 = -5; y0 <= kH + 5; y0 += 9)
      for (int x1 = -4; x1 <= kW + 4; x1 += 11)
        for (int y1 = -3; y1 <= kH + 3; y1 += 5) {
          screen.Fill(kBackground);
          g_pLine->Draw(x0, y0, x1, y1, 1, 2, 3);
          ASSERT_EQ(Drawn(screen), Expected(x0, y0, x1, y1)) << x0 << "," << y0 << " " << x1 << "," << y1;
        }
}

}  // namespace
