// Rain: drops as lines with their slant ranges and re-entry, the tiled
// sheets of effect 56 and the depth-scaled sheets of effect 102, checked
// against the pixels their rules give.
#include <gtest/gtest.h>

#include "effects/particles/effect_rain.h"
#include "effects/particles/effect_rain2.h"
#include "effects/particles/effect_rain4.h"
#include "particle_fixture.h"

namespace {

using Rain = ParticleTest;

// C++ remainders take the sign of the dividend, so n is added and a second remainder taken to land
// in 0..n-1: WrapTest(-7, 5) goes -2, 3, 3.
int64_t WrapTest(int64_t a, int64_t n) { return ((a % n) + n) % n; }

TEST_F(Rain, DropsKeepTheirCountSlantAndReEnterAboveTheTop) {
  Make(200, 100, 16);
  auto& rain = *Effect<CEffectRain>(13);
  // The slant range is the wind less 8 up to the wind plus 7, so 30 gives 22..37. A request for
  // 200 drops is held to 150, and the last case checks that an empty field runs through its
  // frames.
  const struct {
    int wind, drops, kept, slantLo, slantHi;
  } cases[] = {{8, 200, 150, 0, 15}, {30, 100, 100, 22, 37}, {-20, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    ASSERT_EQ(Start(10, 13, {20, c.wind, c.drops, 60, 80, 0, 255, 0}), 1);
    ASSERT_EQ(rain.DropCount(), c.kept);
    bool spread = false;
    for (int i = 0; i < rain.DropCount(); ++i) {
      const CEffectRain::Drop& d = rain.DropAt(i);
      ASSERT_EQ(d.slant % 256, 0);
      EXPECT_GE(d.slant / 256, c.slantLo);
      EXPECT_LE(d.slant / 256, c.slantHi);
      EXPECT_GE(d.length, 40);
      EXPECT_LT(d.length, 120);
      EXPECT_GE(d.speed, 60);
      EXPECT_LT(d.speed, 90);
      spread |= d.y / 256 > 50;
    }
    if (c.kept > 0) {
      EXPECT_TRUE(spread) << "the first drops lie over the whole screen";
    }
    for (int frame = 0; frame < 10; ++frame) {
      // Frame moves the drops in place, so copies are needed to compare each drop with its own
      // state one frame earlier.
      std::vector<CEffectRain::Drop> before;
      for (int i = 0; i < rain.DropCount(); ++i) before.push_back(rain.DropAt(i));
      FillScreen(0);
      Frame();
      for (int i = 0; i < rain.DropCount(); ++i) {
        const CEffectRain::Drop &a = before[i], &b = rain.DropAt(i);
        // Positions are in 1/256 pixel and speeds in whole pixels, hence the factor. A drop at row
        // 20 with speed 85 would reach 105, past the 100 rows, so it re-enters and the step rules
        // below do not apply to it.
        if (a.y + a.speed * 256 >= 100 * 256) {
          EXPECT_LE(b.y, 0) << "re-enters above the top";
          EXPECT_GT(b.y, -60 * 256) << "within one base speed";
          continue;
        }
        ASSERT_EQ(b.y, a.y + a.speed * 256);
        // The slant is a sideways shift per unit of fall in the same 1/256 scale: slant 3840 at
        // speed 60 adds 900, about 3.5 pixels. The product is widened to 64 bits before the
        // division.
        ASSERT_EQ(b.x, a.x + int64_t{a.slant} * a.speed / 256);
        // The drawn line starts at the rounded position.
        const int64_t x0 = (b.x + 128) >> 8, y0 = b.y / 256;
        if (x0 >= 0 && x0 < 200 && y0 >= 0 && y0 < 100) {
          EXPECT_EQ(At(static_cast<int>(x0), static_cast<int>(y0)), 0x0000FF00u);
        }
      }
    }
  }
}

TEST_F(Rain, SheetsTileTheScreenFromTheirOffsets) {
  Make(kW, kH, 32);
  const int w = 5, h = 3;
  SetPicture(10, w, h, Coded);
  auto& rain = *Effect<CEffectRain2>(56);
  // The requested sheet count is held to 1..4: 0 becomes 1, 9 becomes 4, and 3 passes unchanged.
  for (const auto& c : std::vector<std::pair<int, int>>{{0, 1}, {9, 4}, {3, 3}}) {
    ASSERT_EQ(Start(10, 56, {20, 5, 30, c.first, 3, 0}), 1);
    EXPECT_EQ(L(10)[32], c.second);
  }
  // Layers above 15 keep sheets of their own too.
  SetPicture(20, w, h, Coded);
  ASSERT_EQ(Start(20, 56, {20, 1, 1, 1, 0, 0}), 1);
  Frame();
  EXPECT_EQ(rain.SheetOf(20, 0).stepX, 100);
  // The screen check below expects the tiles of layer 10 alone, so layer 20 has to stop drawing
  // first.
  C().ResetLayer(20);
  ASSERT_EQ(Start(10, 56, {20, 7, 2, 1, 0, 0}), 1);
  for (int frame = 0; frame < 6; ++frame) {
    Frame();
    const CEffectRain2::Sheet& s = rain.SheetOf(10, 0);
    EXPECT_EQ(s.stepX, 700);
    EXPECT_EQ(s.stepY, 200) << "no variation: the speed never changes";
    // Offsets are kept in hundredths of a pixel. At x = 700 the tile starts at 7, so with a width
    // of 5 screen column 0 shows picture column WrapTest(-7, 5) = 3.
    const int X = static_cast<int>(s.x / 100), Y = static_cast<int>(s.y / 100);
    ExpectScreen([&](int x, int y) { return Coded(static_cast<int>(WrapTest(x - X, w)), static_cast<int>(WrapTest(y - Y, h))); },
                 ("frame " + std::to_string(frame)).c_str());
  }
}

TEST_F(Rain, SheetsBelowTheTopOneGiveTheScreenOfEverySheetPutInTurn) {
  constexpr int W = 83, H = 47, PW = 29, PH = 17;
  Make(W, H, 16);
  SetMaskedPicture(10, PW, PH, Coded, [](int x, int y) {
    // The mask mixes a fully opaque border at the right and bottom with clear and partly covered
    // pixels, so both hidden lower sheets and blending through several sheets affect the result.
    return static_cast<uint8_t>(x > 20 || y > 12 ? 255 : (x * 7 + y * 3) % 4 == 0 ? 0 : x * 11 + y * 5);
  });
  auto& rain = *Effect<CEffectRain2>(56);
  ASSERT_EQ(Start(10, 56, {20, 5, 30, 4, 3, 2, 70, 1}), 1);
  CPicture* pic = C().GetLayerPicture(10);
  for (int frame = 0; frame < 5; ++frame) {
    Frames(3);
    // Both passes must start from the same background, because partly covered pixels keep some of
    // it. A varied one also shows where a pixel was left unwritten.
    const auto fill = [&] {
      for (int i = 0; i < W * H; ++i) ScreenPixels[i] = Coded(i % W, i / W) ^ 0x00FF00FFu;
    };
    fill();
    C().GetEffect(56)->Print(L(10), 10);
    const std::vector<uint32_t> got(ScreenPixels, ScreenPixels + W * H);
    fill();
    // The reference puts whole tiles from sheet 3 up to sheet 0, so sheet 0 ends on top. Offsets
    // are read after Print, which makes both passes use the same positions.
    for (int k = 3; k >= 0; --k) {
      const int x = static_cast<int>(rain.SheetOf(10, k).x / 100), y = static_cast<int>(rain.SheetOf(10, k).y / 100);
      // One tile before the offset covers the left gap, and the last column is the one holding the
      // right edge. For x = 10, (83 - 10 - 1) / 29 = 2, so columns -1..2 start at -19, 10, 39 and
      // 68.
      const int c0 = x > 0 ? -1 : 0, c1 = x + PW < W ? (W - x - 1) / PW : 0;
      const int r0 = y > 0 ? -1 : 0, r1 = y + PH < H ? (H - y - 1) / PH : 0;
      for (int row = r0; row <= r1; ++row)
        for (int col = c0; col <= c1; ++col) pic->Blt(x + col * PW, y + row * PH, 0, 0, PW, PH, 1);
    }
    EXPECT_EQ(got, std::vector<uint32_t>(ScreenPixels, ScreenPixels + W * H)) << "frame " << frame;
  }
}

TEST_F(Rain, RainFourDepthsOpacityAndUnscaledTiles) {
  SetPicture(10, 6, 4, Coded);
  auto& rain = *Effect<CEffectRain4>(102);
  ASSERT_EQ(Start(10, 102), 1);
  // Toward the viewer from the far depth.
  std::vector<int> depths;
  for (int frame = 0; frame < 27; ++frame) {
    Frame();
    depths.push_back(rain.Depth(10));
  }
  // Each frame comes 20 nearer, so frame 24 is at 500 - 24 * 20 = 20. The next step would give 0,
  // and the depth returns to 500 instead.
  EXPECT_EQ(depths[0], 500);
  EXPECT_EQ(depths[1], 480);
  EXPECT_EQ(depths[24], 20);
  EXPECT_EQ(depths[25], 500) << "below the near depth it jumps back";
  // The points fit a ramp 60 deep at both ends: depth 50 is 30 past the near end 20, giving 30 *
  // 100 / 60 = 50. The ends themselves give 1, not 0.
  const struct {
    int depth, opacity;
  } opacity[] = {{50, 50}, {80, 100}, {440, 100}, {20, 1}, {500, 1}, {470, 50}};
  for (const auto& o : opacity) EXPECT_EQ(CEffectRain4::Opacity(L(10), o.depth), o.opacity) << o.depth;

  // One sheet at depth 100 shows the picture at its own size, tiled around
  // the centre (7, 3).
  ASSERT_EQ(Start(10, 102, {20, 1, 300, 100, 100, 7, 3, 0, 0}), 1);
  Frame();
  EXPECT_EQ(rain.Depth(10), 100);
  // The centre less half the 6 x 4 picture gives the top left corner of the middle tile, from
  // which the wrapped lookup continues in all directions.
  const int x0 = 7 - 3, y0 = 3 - 2;
  ExpectScreen([&](int x, int y) { return Coded(static_cast<int>(WrapTest(x - x0, 6)), static_cast<int>(WrapTest(y - y0, 4))); },
               "unscaled tiles");
  // Zero sheets count as one: no division by zero.
  ASSERT_EQ(Start(10, 102, {20, 0}), 1);
  EXPECT_EQ(L(10)[30], 1);
  Frames(3);
}

}  // namespace
