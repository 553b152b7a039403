// The aspect fit of a picture in a window.
#include <gtest/gtest.h>

#include <cstring>

#include "base/input/window_fit.h"

namespace {

TEST(WindowFit, CentresAndFits) {
  const struct {
    int gw, gh, rw, rh, fit;
    int ox, oy, fw, fh, fox, foy;
  } cases[] = {
      {640, 480, 1280, 720, 1, 320, 120, 960, 720, 160, 0},   // wider target: full height
      {640, 480, 1280, 720, 0, 320, 120, 640, 480, 320, 120},  // no fit: centred at its size
      {800, 600, 800, 600, 1, 0, 0, 800, 600, 0, 0},           // same size
      {300, 400, 800, 600, 1, 250, 100, 450, 600, 175, 0},     // portrait
      {400, 100, 800, 600, 1, 200, 250, 800, 200, 0, 200},     // taller target: full width
      {800, 600, 800, 720, 1, 0, 60, 800, 600, 0, 60},         // one side equal: no scaling
      {1024, 768, 800, 600, 1, -112, -84, 1024, 768, -112, -84},  // larger than the target
      {0, 0, 800, 600, 1, 400, 300, 0, 0, 400, 300},           // no area: nothing to scale
  };
  for (const auto& c : cases) {
    WindowFit r;
    r.gameWidth = c.gw, r.gameHeight = c.gh, r.realWidth = c.rw, r.realHeight = c.rh, r.fit = c.fit;
    CalcAspectFit(&r);
    EXPECT_EQ(r.offsetX, c.ox) << c.gw << "x" << c.gh << " in " << c.rw << "x" << c.rh;
    EXPECT_EQ(r.offsetY, c.oy);
    EXPECT_EQ(r.fitWidth, c.fw);
    EXPECT_EQ(r.fitHeight, c.fh);
    EXPECT_EQ(r.fitOffsetX, c.fox);
    EXPECT_EQ(r.fitOffsetY, c.foy);
  }
}

TEST(WindowFit, FitSizeOnlyAlsoFitsOnAnEqualSide) {
  WindowFit r;
  r.gameWidth = 800, r.gameHeight = 600, r.realWidth = 1600, r.realHeight = 600, r.fit = 1;
  r.offsetX = 11, r.fitOffsetX = 22;
  GetAspectFitSize(&r);
  EXPECT_EQ(r.fitWidth, 800);
  EXPECT_EQ(r.fitHeight, 600);
  EXPECT_EQ(r.offsetX, 11);  // offsets are left alone
  EXPECT_EQ(r.fitOffsetX, 22);
  r.realWidth = 1280, r.realHeight = 720, r.gameWidth = 640, r.gameHeight = 480;
  GetAspectFitSize(&r);
  EXPECT_EQ(r.fitWidth, 960);
  EXPECT_EQ(r.fitHeight, 720);
}

// A mouse position in a letterboxed, scaled window lands on the game pixel
// under it; without a fit (or with a fit of no area) it stays as it is.
TEST(WindowFit, WindowPointsMapToTheGameScreen) {
  WindowFit r;
  r.gameWidth = 640, r.gameHeight = 480, r.realWidth = 1280, r.realHeight = 720, r.fit = 1;
  CalcAspectFit(&r);  // 960 x 720 at 160, 0
  const int cases[][4] = {{160, 0, 0, 0}, {1119, 719, 639, 479}, {640, 360, 320, 240}, {100, 10, -40, 6}};
  for (const auto& c : cases) {
    int x = c[0], y = c[1];
    MapWindowToGame(&r, &x, &y);
    EXPECT_EQ(x, c[2]) << c[0];
    EXPECT_EQ(y, c[3]) << c[1];
  }
  WindowFit none;
  int x = 77, y = 88;
  MapWindowToGame(&none, &x, &y);
  MapWindowToGame(nullptr, &x, &y);
  EXPECT_EQ(x, 77);
  EXPECT_EQ(y, 88);
}

TEST(WindowFit, ClearNameSlotZeroesOneEntry) {
  char table[3 * 128];
  std::memset(table, 'x', sizeof table);
  ClearNameSlot(table, 1);
  for (int i = 0; i < 3 * 128; ++i) EXPECT_EQ(table[i], i >= 128 && i < 256 ? 0 : 'x') << i;
}

}  // namespace
