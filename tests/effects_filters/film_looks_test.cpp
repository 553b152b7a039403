// Recollection, old film, old lamp and mosaic looks.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "effects/effect_fixture.h"

namespace {

// Checks four film looks, by exact pixels where a formula fixes them and by limits where
// positions, durations or the chosen pixel may vary. The tests size the screen, fill layer 0,
// start a look and step through frames, reading both the screen and the layer's record words. The
// scratch and lamp tests run long enough to see many different states.
constexpr uint32_t kBack = 0x00204060;

class FilmLooks : public EffectTest {
 protected:
  // Fills the screen at its current size, so Make has to come first.
  void Back(uint32_t colour = kBack) {
    SetPicture(0, ScreenWidth, ScreenHeight, [colour](int, int) { return colour; }, false);
  }
};

TEST_F(FilmLooks, RecollectionGlowsAlongBothEdges) {
  Make(800, 600, 16);
  Back(0);
  ASSERT_EQ(Start(1, 26), 1);
  EXPECT_EQ(L(1)[28], 99999);
  Frame();  // the first drawing: counter 1
  // Row 300 is outside the bends: its edges straight from the formulas.
  const double c = 1;
  const double a0 = 15 * (std::cos(0.3 * c + 2) + 1.5), a1 = 23 * (std::cos(0.22 * c + 3) + 1.5);
  const double a2 = 17 * (std::cos(0.27 * c + 5) + 1.5), a3 = 20 * (std::cos(0.19 * c + 7) + 1.5);
  const double p1 = c * 0.0345698 * 3.14159, p2 = c * 0.002178934 * 3.14159 + 4;
  const double p3 = c * 0.04425678 * 3.14159 + 11, p4 = c * 0.001234786 * 3.14159 + 15;
  const int i = 300;
  // The left edge swings around column 128. The amplitudes are at most 57.5 and 37.5, so it stays
  // right of column 0; the right edge swings around 672 in the same way.
  const int l = static_cast<int>(a1 * std::cos(0.0362343 * i + p2) + a0 * std::cos(0.05145735 * i + p1) + 0.5) + 128;
  const int r = static_cast<int>(a3 * std::cos(0.03417 * i + p4) + a2 * std::cos(0.053232 * i + p3) + 0.5) + 800 - 128;
  for (int x = 0; x < 800; ++x) {
    int amount = 0;
    // The glow moves in pairs of columns and loses 4 per pair. With l = 128, columns 0 and 1 get
    // 256, held to 255 below, columns 126 and 127 get 4, and the next pair gets 0.
    if (x <= 2 * (l / 2) + 1) amount = 4 * (l / 2 - x / 2);
    if (x >= 2 * (r / 2)) amount = 4 * (x / 2 - r / 2);
    ASSERT_EQ(At(x, i), 0x01010101u * static_cast<uint32_t>(std::min(amount, 255))) << "column " << x;
  }
  // The edges bend inward at the top and bottom rows.
  auto glowWidth = [&](int y) {
    // Counts lit columns from the left and stops at mid-screen, so the glow of the right edge is
    // not counted.
    int w = 0;
    while (w < 400 && At(w, y) != 0) ++w;
    return w;
  };
  EXPECT_GT(glowWidth(0), glowWidth(300) + 100);
  EXPECT_GT(glowWidth(599), glowWidth(300) + 100);
  for (int y = 0; y < 600; ++y) {
    EXPECT_NE(At(0, y), 0u) << y;
    EXPECT_NE(At(799, y), 0u) << y;
  }
}

TEST_F(FilmLooks, OldFilmScratchesStayInsideTheirArea) {
  Make(64, 16, 16);
  Back();
  ASSERT_EQ(Start(1, 55, {0, 0, 0, 64, 16, 0}), 1);
  Frames(5);
  ExpectScreenIs(kBack, "no scratches");
  // One scratch of width 4 (9 held to 4), shown every frame, in columns 10..29.
  ASSERT_EQ(Start(1, 55, {0, 10, 2, 20, 12, 1, 9, 255, 0, 0, 200, 80, 100}), 1);
  EXPECT_EQ(L(1)[35], 4);
  for (int f = 0; f < 200; ++f) {
    Frame();
    std::set<int> columns;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 64; ++x) {
        const bool scratch = At(x, y) == 0x00FF0000u;
        if (scratch) {
          columns.insert(x);
          ASSERT_TRUE(y >= 2 && y < 14) << "row " << y;
        }
      }
    ASSERT_EQ(columns.size(), 4u) << "frame " << f;
    EXPECT_GE(*columns.begin(), 10);
    EXPECT_LE(*columns.rbegin(), 29);
    // Four distinct columns spanning a distance of 3 must be adjacent, so this shows one unbroken
    // scratch.
    EXPECT_EQ(*columns.rbegin() - *columns.begin(), 3);
  }
}

TEST_F(FilmLooks, TheLampIsDarkThenFlickersAndIsNeverSteady) {
  Make(16, 8, 16);
  Back();
  SetPicture(5, 4, 4, [](int, int) { return 0x00FFFF00u; });
  ASSERT_EQ(Start(5, 109), 1);
  EXPECT_EQ(L(5)[28], 999999);
  std::vector<std::pair<int, int>> phases;  // phase, frames
  for (int f = 0; f < 2000; ++f) {
    Frame();
    const int phase = L(5)[45];
    // Successive frames with the same phase are gathered into one run, whose length is checked
    // after the loop.
    if (phases.empty() || phases.back().first != phase) phases.push_back({phase, 0});
    ++phases.back().second;
    const bool lit = At(0, 0) == 0x00FFFF00u;
    if (phase == 2) {
      ASSERT_FALSE(lit) << f;
    } else if (phase == 0) {
      // While flickering, the picture shows on even values of word 46 and is hidden on odd ones.
      ASSERT_EQ(lit, L(5)[46] % 2 < 1) << f;
    }
    ASSERT_LE(L(5)[27], 10001);
  }
  // Leaves out the first and last runs: the last is cut off by the end of the loop, so its length
  // says nothing about the limits.
  for (size_t k = 1; k + 1 < phases.size(); ++k) {
    EXPECT_NE(phases[k].first, 1);
    if (phases[k].first == 2) {
      EXPECT_GE(phases[k].second, 20);
      EXPECT_LE(phases[k].second, 60);
    } else {
      EXPECT_GE(phases[k].second, 10);
      EXPECT_LE(phases[k].second, 30);
    }
  }
}

TEST_F(FilmLooks, MosaicFillsWholeBlocksWithOneOfTheirPixels) {
  Make(112, 112, 16);
  SetPicture(0, 112, 112, Coded, false);
  ASSERT_EQ(Start(1, 43, {10, 1, 1}), 1);
  Frame();
  ExpectScreen(Coded, "blocks of 1 x 1");
  ASSERT_EQ(Start(1, 43, {10, 16, 16, 5, 5, 100, 100}), 1);
  Frame();
  for (int y = 0; y < 112; ++y)
    for (int x = 0; x < 112; ++x) {
      // Only whole blocks are filled: 100 / 16 = 6 blocks cover 96 pixels, from 5 up to 101.
      const bool block = x >= 5 && x < 101 && y >= 5 && y < 101;  // 6 x 6 blocks, a 4-pixel margin
      if (!block) {
        ASSERT_EQ(At(x, y), Coded(x, y)) << x << ", " << y;
        continue;
      }
      // The corner of the block holding the pixel: x = 50 gives 5 + 45 / 16 * 16 = 37.
      const int bx = 5 + (x - 5) / 16 * 16, by = 5 + (y - 5) / 16 * 16;
      ASSERT_EQ(At(x, y), At(bx, by)) << x << ", " << y;
    }
  // Each block's colour is one of its own pixels.
  for (int by = 5; by < 101; by += 16)
    for (int bx = 5; bx < 101; bx += 16) {
      // Any pixel of the block will do, as the test does not fix which one is picked.
      bool found = false;
      for (int y = by; y < by + 16; ++y)
        for (int x = bx; x < bx + 16; ++x) found = found || Coded(x, y) == At(bx, by);
      EXPECT_TRUE(found) << bx << ", " << by;
    }
  // Four area parameters of the seven: the whole screen.
  ASSERT_EQ(Start(1, 43, {10, 16, 16, 5, 5, 100}), 1);
  // With the height left out, the given position and width are dropped too, and the area becomes
  // 112 x 112.
  EXPECT_EQ(L(1)[34], 112);
  EXPECT_EQ(L(1)[35], 112);
}

}  // namespace
