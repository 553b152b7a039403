// Sun rays and speed lines: the beams' layout and levels, their flicker,
// and the solid and fading runs of a line's rows.
#include <gtest/gtest.h>

#include "effects/particles/effect_san.h"
#include "effects/particles/effect_speed_line.h"
#include "particle_fixture.h"

namespace {

using Rays = ParticleTest;

TEST_F(Rays, BeamsFadeInAndGrowFainterDownwards) {
  Make(640, 480, 16);
  auto& san = *Effect<CEffectSan>(15);
  ASSERT_EQ(Start(10, 15), 1);
  EXPECT_EQ(san.BeamAt(0).base >> 8, -96);
  EXPECT_EQ(san.BeamAt(4).base / 256, -233);
  EXPECT_EQ(san.BeamAt(0).x / 256, -192);
  EXPECT_EQ(san.BeamAt(1).x / 256, -96);
  ASSERT_EQ(Start(11, 15, {15, 1}), 1);
  EXPECT_EQ(san.BeamAt(0).x / 256, 640 + 192) << "mirrored from the upper right";
  EXPECT_EQ(san.BeamAt(0).step, -96);
  ASSERT_EQ(Start(11, 15), 1);
  C().ResetLayer(11);
  // At the end of the fade-in beam 4's top row (from x 192) adds
  // (b + 2048 j) >> 8 with b = 65536 + its base; each row one level less.
  Frames(15);
  Frame();
  const int64_t b = 65536 + san.BeamAt(4).base;
  for (int j = 0; j < 24; ++j) {
    EXPECT_EQ(At(192 + j, 0), std::min<uint32_t>(static_cast<uint32_t>((b + 2048 * j) >> 8), 255) * 0x01010101u) << j;
  }
  EXPECT_EQ(At(192 + 2, 1), static_cast<uint32_t>((b - 256) >> 8) * 0x01010101u) << "one row down: 2.375 pixels right";
  EXPECT_EQ(At(100, 400), 0u) << "the lower half has no rays";
}

TEST_F(Rays, BeamsFlickerOffForAFrameOrTwo) {
  Make(64, 48, 16);
  auto& san = *Effect<CEffectSan>(15);
  ASSERT_EQ(Start(10, 15), 1);
  std::vector<int> on;
  for (int frame = 0; frame < 1500; ++frame) {
    Frame();
    on.push_back(san.BeamAt(2).on);
  }
  int run = 1, offRuns = 0;
  for (size_t i = 1; i <= on.size(); ++i) {
    if (i < on.size() && on[i] == on[i - 1]) {
      ++run;
      continue;
    }
    const bool first = static_cast<int>(i) == run;
    if (!on[i - 1]) {
      ++offRuns;
      EXPECT_TRUE(run == 1 || run == 2) << "off for " << run;
    } else if (!first && i < on.size()) {
      EXPECT_GE(run, 60);
      EXPECT_LE(run, 219);
    }
    run = 1;
  }
  EXPECT_GT(offRuns, 3);
}

TEST_F(Rays, SpeedLineRowsAndArea) {
  Make(160, 40, 16);
  const uint32_t red = 0x00FF0303;
  // A thin row of a line 100 long at x 0: solid 0-35, fade 36-99.
  FillScreen(0);
  CEffectSpeedLine::Row(5, 0, 35, 36, red, 0, 160);
  for (int x = 0; x < 110; ++x) {
    const uint32_t a = x < 36 ? 255 : x < 100 ? static_cast<uint32_t>(255 - 4 * (x - 36)) : 0;
    const uint32_t want = x < 36 ? red : ((0xFF * a) >> 8) << 16 | ((3 * a) >> 8) << 8 | ((3 * a) >> 8);
    ASSERT_EQ(At(x, 5), want) << x;
  }
  // Cut at the area's left edge: the fade starts 4 levels lower for each
  // pixel cut away.
  FillScreen(0);
  CEffectSpeedLine::Row(6, -50, -15, -14, 0x00FFFFFF, 0, 160);
  EXPECT_EQ(At(0, 6), ((255u * 199) >> 8) * 0x010101u);
  EXPECT_EQ(At(49, 6), ((255u * 3) >> 8) * 0x010101u) << "the last of the 64";
  EXPECT_EQ(At(50, 6), 0u);

  ASSERT_EQ(Start(10, 85, {20, 5, 50, 3, 30, 255, 3, 3, 0, 10, 160, 1}), 1);
  EXPECT_EQ(L(10)[31], 81);
  EXPECT_EQ(L(10)[38], 8);
  EXPECT_EQ(L(10)[40], 3);
  auto& lines = *Effect<CEffectSpeedLine>(85);
  for (int frame = 0; frame < 20; ++frame) {
    std::vector<CEffectSpeedLine::Line> before;
    for (int i = 0; i < 5; ++i) before.push_back(lines.LineAt(i));
    Frame();
    for (int i = 0; i < 5; ++i) {
      const auto& l = lines.LineAt(i);
      EXPECT_EQ(l.y, 8) << "rows 8 to 10";
      if (before[i].x + before[i].stepX <= 160) {
        EXPECT_EQ(l.x, before[i].x + before[i].stepX);
      } else {
        EXPECT_LT(l.x, 0) << "starts again left of the area";
      }
      EXPECT_GE(l.stepX, 30 - 7);
      EXPECT_LT(l.stepX, 30 + 7);
    }
  }
  ASSERT_EQ(Start(10, 85, {20, 500}), 1);
  EXPECT_EQ(L(10)[30], 100);
}

}  // namespace
