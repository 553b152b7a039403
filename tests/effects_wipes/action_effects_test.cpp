// The sinking figure, the cut, the stroke blur and the animation with four
// timelines, frame by frame against their formulas.
#include <gtest/gtest.h>

#include "effects/effect_ease.h"
#include "effects/wipes/effect_slash.h"
#include "wipe_fixture.h"

namespace {

using Action = WipeTest;

void Place(EffectLayer& r, int x, int y) {
  r[7] = r[15] = r[23] = x;
  r[8] = r[16] = r[24] = y;
}

TEST_F(Action, FigureSinksOutOfTheScreen) {
  SetPicture(4, kW, kH, Coded);
  Place(L(4), 3, 0);
  ASSERT_EQ(Start(4, 48, {20, 30, 0}), 1);
  EXPECT_EQ(L(4)[30], 19) << "the first sinking frame is before the last";
  Frames(20);  // frames 0-19: whole
  ExpectScreen([](int x, int y) { return x >= 3 ? Coded(x - 3, y) : 0u; }, "whole up to frame 19");
  Frame();
  EXPECT_EQ(L(4)[0], 0) << "off after the end";
  ExpectScreenIs(0, "gone");
  // Sinking from frame 0: at frame 10 of 20 half the screen's height.
  ASSERT_EQ(Start(4, 48, {20, 0, 0}), 1);
  C().SetLayerPicture(4, 4);
  Place(L(4), 3, 0);
  Frames(11);
  ExpectScreen([](int x, int y) { return (x >= 3 && y >= 4) ? Coded(x - 3, y - 4) : 0u; }, "sunk by 4 rows");
}

TEST_F(Action, JitterShiftsEachRowWithinItsRange) {
  SetPicture(4, kW, kH, [](int x, int) { return 0x00100000u * static_cast<uint32_t>(x + 1); });
  Place(L(4), 0, 0);
  ASSERT_EQ(Start(4, 48, {20, 19, 3}), 1);
  for (int frame = 0; frame < 5; ++frame) {
    Frame();
    for (int y = 0; y < kH; ++y) {
      // The row's first drawn column tells its shift, which lies in -3..2.
      int shift = 99;
      for (int x = 0; x < kW && shift == 99; ++x)
        if (At(x, y) != 0) shift = x - static_cast<int>(At(x, y) / 0x00100000u - 1);
      EXPECT_GE(shift, -3);
      EXPECT_LE(shift, 2);
    }
  }
}

TEST_F(Action, CutPartsSlideApart) {
  SetPicture(4, kW, kH, Coded);
  // theta 0: a vertical cut at column 8; the left part slides down by 3.
  ASSERT_EQ(Start(4, 86, {10, 0, 3, 8, 4, 2, 1, 0, 0, 100, 100}), 1);
  Frames(11);
  ExpectScreen([](int x, int y) { return x < 8 ? (y >= 3 ? Coded(x, y - 3) : 0u) : Coded(x, y); }, "vertical cut");
  // theta 90: the rows above the cut point are the left part, moved left
  // by trunc(-3 + 0.5) = -2.
  ASSERT_EQ(Start(4, 86, {10, 90, 3, 8, 4, 2, 1, 0, 0, 100, 100}), 1);
  Frames(11);
  ExpectScreen([](int x, int y) { return y < 4 ? (x < kW - 2 ? Coded(x + 2, y) : 0u) : Coded(x, y); }, "horizontal cut");
  // Both parts fade in together from opacity 0.
  ASSERT_EQ(Start(4, 86, {10, 0, 0, 8, 4, 2, 3}), 1);
  Frame();
  ExpectScreenIs(0, "opacity 0 at the start");
}

TEST_F(Action, StrokeBlursAlongItsDirection) {
  SetPicture(0, kW, kH, Coded);
  // Blur length 4 at the end, direction 2 (across the columns), extent 8:
  // room = 16 - 8, the window starts run from 8 to 12.
  ASSERT_EQ(Start(0, 76, {10, 2, 0, 0, 4, 8}), 1);
  Frames(11);
  const uint32_t k = 65536 / 4;
  ExpectScreen(
      [&](int x, int y) {
        const int start = 8 + x * (12 - 8) / kW;
        uint32_t out = 0;
        for (int c = 0; c < 32; c += 8) {
          uint32_t sum = 0;
          for (int i = 0; i < 4; ++i) sum += (Coded(start + i, y) >> c) & 0xFF;
          out |= SlashMean(sum, k) << c;
        }
        return out;
      },
      "stroke across the columns");
  // Direction 1, blur 3 at half strength = 1: the picture as it is.
  ASSERT_EQ(Start(0, 76, {10, 1, 0, 0, 3}), 1);
  Frames(6);
  ExpectScreen(Coded, "blur of one row");
  // A picture placed right of the origin is not drawn.
  Place(L(0), 10, 0);
  ASSERT_EQ(Start(0, 76, {10, 0}), 1);
  FillScreen(0xDEAD);
  C().GetEffect(76)->Print(L(0), 0);
  ExpectScreenIs(0xDEAD, "placed at (10, 0)");
}

TEST_F(Action, AnimationTimelines) {
  SetPicture(4, 4, 4, Coded);
  // 14 parameters: the 14th is the opacity's loop flag, its duration the move's.
  ASSERT_EQ(Start(4, 61, {20, 0, 1, 1, 10, 0, 0, 0, 0, 8, 4, 100, 100, 0}), 1);
  EXPECT_EQ(L(4)[42], 0);
  EXPECT_EQ(L(4)[43], 10);
  EXPECT_EQ(L(4)[48], 1) << "the zoom loops as the move";
  Frames(6);  // frame 5: the move half-way, at (4, 2)
  ExpectScreen([](int x, int y) { return (x >= 4 && x < 8 && y >= 2 && y < 6) ? Coded(x - 4, y - 2) : 0u; }, "move half-way");
  Frames(10);  // frame 15: the looping move at 5 of 10 again
  EXPECT_EQ(L(4)[46], 5);
  // Zoom to 200 % wide round the centre: 8 columns from x - 2.
  ASSERT_EQ(Start(4, 61, {10, 3, 1, 0, 10, 0, 0, 0, 0, 0, 0, 100, 100, 0, 10, 0, 0, 0, 0, 0, 10, 0, 0, 200, 100}), 1);
  Place(L(4), 4, 2);
  Frames(11);
  ExpectScreen([](int x, int y) { return (x >= 2 && x < 10 && y >= 2 && y < 6) ? Coded((x - 2) / 2, y - 2) : 0u; }, "zoom");
}

}  // namespace
