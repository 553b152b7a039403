// Water: the mirrored rows below the line with their wave, and the
// waterfall curtain's rows, opacities and clipping.
#include <gtest/gtest.h>

#include "effects/particles/effect_water.h"
#include "effects/particles/effect_water_fall.h"
#include "particle_fixture.h"

namespace {

using Water = ParticleTest;

// The colour depends on y alone and differs for each row, so a screen row tells which source row
// it was copied from.
uint32_t RowColour(int, int y) { return static_cast<uint32_t>(y) * 0x0101u + 0x00100000u; }

TEST_F(Water, RowsBelowTheLineMirrorRowsAbove) {
  Make(8, 600, 16);
  SetPicture(0, 8, 600, RowColour, false);
  auto& water = *Effect<CEffectWater>(24);
  ASSERT_EQ(Start(10, 24, {20, 300}), 1);
  EXPECT_EQ(L(10)[28], 99999);
  for (int frame = 0; frame < 4; ++frame) {
    Frame();
    EXPECT_EQ(water.Time(), frame + 1);
    // The mirror falls one source row for each screen row: 290 at the line, 190 a hundred rows
    // lower, with a tolerance for the wave. At 599 it would pass the top of the picture, and the
    // result is 0.
    EXPECT_NEAR(water.SourceOf(300), 290, 4);
    EXPECT_NEAR(water.SourceOf(400), 190, 8);
    EXPECT_EQ(water.SourceOf(599), 0);
    // The expected rows come from the effect's own SourceOf, so this checks that the drawing
    // agrees with it; the checks above tie SourceOf itself to the mirror.
    ExpectScreen([&](int x, int y) { return RowColour(x, y < 300 ? y : water.SourceOf(y)); }, "mirrored rows");
  }
  ASSERT_EQ(Start(10, 24, {20, 0}), 1);
  Frame();
  ExpectScreen([](int x, int) { return RowColour(x, 0); }, "line 0: every row is row 0");
  // A load restarts the frame counter and keeps the line.
  L(10)[27] = 50;
  C().ReSetParams();
  EXPECT_EQ(L(10)[27], 0);
  EXPECT_EQ(L(10)[30], 0);
}

TEST_F(Water, WaterfallCurtain) {
  ASSERT_EQ(Start(10, 91), 1);
  EXPECT_EQ(CEffectWaterFall::Opacity(L(10), 0), 256);
  EXPECT_EQ(CEffectWaterFall::Opacity(L(10), 100), 40);
  ASSERT_EQ(Start(10, 91, {20, 0, 0, 24, -1, 0, 0}), 1);
  EXPECT_EQ(L(10)[34], 1) << "speed and acceleration divide";
  EXPECT_EQ(L(10)[35], 1);
  const uint32_t ground = 0x00204060;
  SetPicture(0, kW, kH, [=](int, int) { return ground; }, false);
  SetPicture(10, 6, 16, Coded);
  // At x = -2 the left edge of the screen cuts the curtain, leaving columns 2 to 5 of the 6-wide
  // picture.
  for (const int x : {3, -2, 12}) {
    ASSERT_EQ(Start(10, 91, {20, x, 2, 5, -1, 100, 20}), 1);
    for (int frame = 0; frame < 3; ++frame) {
      Frame();
      EffectLayer seen = L(10);
      // Opacity and TextureRow are asked about the frame just drawn, so the copy gets that frame's
      // number instead of the counter the layer holds after it.
      seen[27] = frame;
      ExpectScreen(
          [&](int sx, int sy) {
            const int j = sy - 2, u = sx - x;
            if (j < 0 || j >= 5 || u < 0 || u >= 6) return ground;
            const uint32_t a = static_cast<uint32_t>(CEffectWaterFall::Opacity(seen, j));
            const uint32_t t = Coded(u, CEffectWaterFall::TextureRow(seen, j, 16));
            uint32_t out = 0;
            // Weights add up to 256, so opacity 256 gives the texture unchanged. With a = 40, a
            // texture byte of 200 over a ground byte of 64 gives (8000 + 13824) >> 8 = 85.
            for (int s = 0; s < 32; s += 8) out |= ((((t >> s) & 255) * a + ((ground >> s) & 255) * (256 - a)) >> 8) << s;
            return out;
          },
          ("curtain at x " + std::to_string(x) + ", frame " + std::to_string(frame)).c_str());
    }
  }
  // The counter wraps with the scroll at one picture height.
  L(10)[27] = 16;
  C().GetEffect(91)->Calcu(L(10), 10);
  EXPECT_EQ(L(10)[27], 0);
  // Without a mask nothing is drawn.
  SetPicture(10, 6, 16, Coded, false);
  ASSERT_EQ(Start(10, 91, {20, 3, 2, 5}), 1);
  Frame();
  ExpectScreenIs(ground, "no mask");
}

}  // namespace
