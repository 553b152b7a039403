// The move, the scrolls, the Bezier paths, the credit roll and the sentence
// reveal, checked pixel by pixel on a small screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/effect_fixture.h"
#include "effects/motion/effect_staff_roll.h"
#include "support/scratch.h"
#include "writers/dwq_writer.h"

namespace {

using Movement = EffectTest;

void Place(EffectLayer& r, int x, int y) {
  r[7] = r[15] = r[23] = x;
  r[8] = r[16] = r[24] = y;
}

TEST_F(Movement, MoveEndsAsAStillPictureAtItsEndRectangle) {
  SetPicture(5, 2, 2, [](int, int) { return 0x00FF0000u; });
  L(5)[15] = 0, L(5)[16] = 0, L(5)[23] = 9, L(5)[24] = 4, L(5)[25] = 2, L(5)[26] = 2;
  ASSERT_EQ(Start(5, 52, {3}), 1);
  EXPECT_EQ(C().GetEffect(52)->CheckChange(L(5), 5), 1);
  Frames(4);
  EXPECT_EQ(L(5)[2], 0);
  EXPECT_EQ(L(5)[7], 9);
  EXPECT_EQ(L(5)[8], 4);
  EXPECT_EQ(C().GetEffect(52)->CheckChange(L(5), 5), 0);
  FillScreen(0);
  Frame();
  ExpectScreen([](int x, int y) { return x >= 9 && x < 11 && y >= 4 && y < 6 ? 0x00FF0000u : 0u; }, "still at the end");
}

TEST_F(Movement, ScrollTilesThePictureShiftedBySpeedTimesFrame) {
  const struct {
    std::vector<int32_t> params;
    int frames;  // frames run before the one looked at
    int ox, oy;
  } cases[] = {
      {{20, 3, 0}, 2, 6, 0},      // frame 2: right by 6
      {{20, -3, 0}, 2, kW - 6, 0},  // left by 6
      {{20, 0, 5}, 3, 0, 15 % kH},
      {{20, 8, 0}, 2, 0, 0},      // 16 = W: back to 0
      {{0, 5, 1}, 0, 5, 1},       // total below 1 uses frame 1
      {{4, 1, 0, 1}, 6, 2, 0},    // looping: frame 6 of 4 is frame 2
  };
  for (const auto& c : cases) {
    Make(kW, kH, 16);
    SetPicture(0, kW, kH, Coded);
    ASSERT_EQ(Start(0, 39, c.params), 1);
    Frames(c.frames);
    Frame();
    ExpectScreen([&](int x, int y) { return Coded((x - c.ox + kW) % kW, (y - c.oy + kH) % kH); }, "tiles");
  }
}

TEST_F(Movement, ScrollEndsOrLoops) {
  SetPicture(0, kW, kH, Coded);
  ASSERT_EQ(Start(0, 39, {3}), 1);
  Frames(4);
  EXPECT_EQ(L(0)[2], 0);
  ASSERT_EQ(Start(0, 39, {3, 1, 0, 1}), 1);
  Frames(10);
  EXPECT_EQ(L(0)[2], 39);
  EXPECT_LT(L(0)[27], 3);
}

TEST_F(Movement, PoleScrollAdvancesByTheFramesThatPassed) {
  SetPicture(0, kW, kH, Coded);
  ASSERT_EQ(Start(0, 94, {0, 2, 1}), 1);
  EXPECT_EQ(L(0)[28], 9999);
  Frame();      // frame 0: no step
  C().CountUp(3);  // three frames at once
  Frame();
  EXPECT_EQ(L(0)[43], 2 * 4);
  EXPECT_EQ(L(0)[44], 4);
  ExpectScreen([](int x, int y) { return Coded((x - 8 + kW) % kW, (y - 4 + kH) % kH); }, "offset (8, 4)");
  // Without the loop flag it stops at its total and keeps the offset.
  ASSERT_EQ(Start(0, 94, {0, -3, 0, 0}), 1);
  L(0)[27] = 9998;
  L(0)[41] = 9998;
  Frames(3);
  const int32_t held = L(0)[43];
  Frames(3);
  EXPECT_EQ(L(0)[27], 9999);
  EXPECT_EQ(L(0)[43], held);
  EXPECT_EQ(L(0)[42], 0);
}

TEST_F(Movement, BezierPathsFollowTheirCurves) {
  SetPicture(6, 1, 1, [](int, int) { return 0x00FFFFFFu; });
  Place(L(6), 2, 1);
  // Default total 1: straight to the last point.
  ASSERT_EQ(Start(6, 62, {1, 0, 0, 1, 1, 2, 2, 3, 4}), 1);
  Frames(2);
  FillScreen(0);
  Frame();
  EXPECT_EQ(At(5, 5), 0x00FFFFFFu);
  // Cubic at t = 1/2: (x0 + 3 x1 + 3 x2 + x3) / 8 = (0 + 3 + 6 + 3) / 8 = 1.5 -> 2; y (0+3+6+4)/8 -> 2.
  ASSERT_EQ(Start(6, 62, {4, 0, 0, 1, 1, 2, 2, 3, 4}), 1);
  Frames(2);
  FillScreen(0);
  Frame();  // frame 2 of 4
  EXPECT_EQ(At(4, 3), 0x00FFFFFFu);
  // Quadratic at t = 1/2: (x0 + 2 x1 + x2) / 4 = (0 + 8 + 4) / 4 = 3; y (0 + 0 + 6) / 4 = 1.5 -> 2.
  ASSERT_EQ(Start(6, 119, {4, 0, 0, 4, 0, 4, 6}), 1);
  Frames(2);
  FillScreen(0);
  Frame();
  EXPECT_EQ(At(5, 3), 0x00FFFFFFu);
  EXPECT_EQ(L(6)[2], 119);
}

TEST_F(Movement, StaffRollProfileIsMonotoneAndStaysOnScreen) {
  ASSERT_EQ(Start(4, 80, {20, 1, 0, 50, 100, 100, 50, 0, 5, 2, 9, 3}), 1);
  EXPECT_EQ(L(4)[37], 5);
  EXPECT_EQ(L(4)[38], 5);      // raised to y1
  EXPECT_EQ(L(4)[39], kH);     // 9 lowered to H
  EXPECT_EQ(L(4)[40], kH);     // raised to 9, lowered to H
  ASSERT_EQ(Start(4, 80, {20, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}), 1);
  EXPECT_EQ(L(4)[42], 2);
  ASSERT_EQ(Start(4, 80, {20, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 7}), 1);
  EXPECT_EQ(L(4)[42], 1);
}

TEST_F(Movement, StaffRollFadesByScreenRow) {
  // Profile: rows 0-3 ramp 0% -> 100% (0, 64, 128, 192), rows 4-7 at 100%.
  auto* roll = static_cast<CEffectStaffRoll*>(C().GetEffect(80));
  const uint32_t key = 0x00000001;
  SetPicture(0, kW, kH, [](int, int) { return 0x00646464u; });
  SetPicture(5, kW, kH, [=](int x, int y) { return x == 3 || (x == 0 && y == 0) ? key : 0x00C8C8C8u; });
  ASSERT_EQ(Start(5, 80, {20, 1, 0, 100, 100, 100, 100, 100, 4, 4, 4, 4}), 1);
  Frame();
  for (int row = 0; row < kH; ++row) {
    const uint32_t a = static_cast<uint32_t>(roll->RowAlpha(row));
    EXPECT_EQ(a, row < 4 ? static_cast<uint32_t>(row * 100 / 4 * 256 / 100) : 256u);
    const uint32_t c = (200 * a >> 8) + (100 * (256 - a) >> 8);
    const uint32_t want = a == 256 ? 0x00C8C8C8u : (a == 0 ? 0x00646464u : c * 0x010101u);
    EXPECT_EQ(At(1, row), want) << "row " << row;
    EXPECT_EQ(At(3, row), 0x00646464u) << "the colour key is skipped";
  }
  // Through the mask: b = a x mask >> 8, mask 0 skipped.
  std::vector<uint32_t> px(kW * kH, 0x00C8C8C8u);
  std::vector<uint8_t> mask(kW * kH, 128);
  for (int y = 0; y < kH; ++y) mask[y * kW + 1] = 0;
  ASSERT_TRUE(FillPicture(C().GetLayerPicture(5), kW, kH, px.data(), mask.data()));
  ASSERT_EQ(Start(5, 80, {20, 2, 100, 100, 100, 100, 100, 100}), 1);
  Frame();
  EXPECT_EQ(At(1, 2), 0x00646464u);
  const uint32_t c = (200 * 128 >> 8) + (100 * 128 >> 8);
  EXPECT_EQ(At(0, 2), c * 0x010101u);
}

TEST_F(Movement, SentenceRevealsCellsInSteps) {
  // 4 x 2 cells of 4 x 4 on a 16 x 8 picture, 4 steps per cell.
  SetPicture(4, kW, kH, Coded);
  auto shown = [&](int cells, int layoutColumns) {
    return [=](int x, int y) {
      const int cx = x / 4, cy = y / 4;
      const int order = layoutColumns ? (3 - cx) * 2 + cy : cy * 4 + cx;
      return order < cells ? Coded(x, y) : 0u;
    };
  };
  // 32 steps over 32 frames: frame f shows f / 4 cells; the current cell at 0% is not drawn.
  ASSERT_EQ(Start(4, 133, {32, 4, 4, 0, 0, 4}), 1);
  Frames(9);
  FillScreen(0);
  Frame();  // frame 9: k = 9, two cells, the third at 25%, appearance 0 draws it whole
  ExpectScreen(shown(3, 0), "rows: two cells and the current one");
  Frames(2);
  FillScreen(0);
  Frame();  // frame 12: three cells, the fourth at 0%
  ExpectScreen(shown(3, 0), "rows: three cells");
  ASSERT_EQ(Start(4, 133, {32, 4, 4, 1, 0, 4}), 1);
  Frames(12);
  FillScreen(0);
  Frame();  // frame 12: the right column, then the top cell of the next
  ExpectScreen(shown(3, 1), "columns from the right");
}

TEST_F(Movement, StaffRollStacksItsPicturesBelowTheFirst) {
  // Pictures 2 and 3 are the files "roll_2" and "roll_3", loaded into the
  // two layer pictures above the layer (n = 3 gives d = 2).
  ScratchDir dir;
  for (int n : {2, 3}) {
    DwqImage img;
    img.w = 4;
    img.h = 2;
    img.px.assign(8, n == 2 ? 0x00220000u : 0x00330000u);
    img.px[0] = 0x00000001;  // each picture's own colour key
    dir.Write("dwq/roll_" + std::to_string(n) + ".dwq", BuildDwq(DwqKind::kBmp, img));
  }
  std::vector<uint32_t> px(8, 0x00110000u);
  px[0] = 0x00000001;  // the colour key of the first picture
  ASSERT_TRUE(FillPicture(C().GetLayerPicture(3), 4, 2, px.data(), nullptr, "roll"));
  C().SetLayerPicture(3, 3);
  ASSERT_EQ(Start(3, 80, {20, 1, 100, 100, 100, 100, 100, 100, 8, 8, 8, 8, 3}), 1);
  EXPECT_EQ(L(3)[42], 2);
  FillScreen(0);
  C().PrintLayers(3, 3);
  EXPECT_EQ(At(1, 0), 0x00110000u);
  EXPECT_EQ(At(1, 2), 0x00220000u) << "picture 2 below picture 1";
  EXPECT_EQ(At(1, 4), 0x00330000u) << "picture 3 below picture 2";
  EXPECT_EQ(At(1, 6), 0u);
  EXPECT_STREQ(C().GetLayerPicture(4)->name, "roll_2");
  EXPECT_STREQ(C().GetLayerPicture(5)->name, "roll_3");
}

}  // namespace
