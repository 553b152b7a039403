// The lens flare, the heat haze and the rainbow.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effects/effect_fixture.h"
#include "effects/game_random.h"
#include "effects/motion/effect_kagerou.h"
#include "effects/motion/effect_rainbow.h"
#include "effects/motion/effect_taiyo.h"

namespace {

// Fixture that gives each test a 48 x 36 screen. The loop limits, the rainbow's band height and
// the off-screen cases below are worked out from that size, so changing it changes their numbers.
class Light : public EffectTest {
 protected:
  void SetUp() override { Make(48, 36, 16); }
};

TEST_F(Light, FlareIsDrawnInItsOrderOfRandomDraws) {
  auto* taiyo = static_cast<CEffectTaiyo*>(C().GetEffect(51));
  // Seeding before Start and again before the replay makes both read the same sequence. One draw
  // more, fewer or in another order shifts every later value.
  GameSrand(77);
  ASSERT_EQ(Start(5, 51, {20, 4, 0, 0, 0, 0, 40, 30, 40, 30, 1}), 1);
  // The same draws by hand: position, radius, colour, the ring test, blink.
  GameSrand(77);
  int rings = 0;
  for (int j = 0; j < 4; ++j) {
    const CEffectTaiyo::Circle& c = taiyo->CircleAt(j);
    // With 4 circles the axis is cut into steps of 37: circle 0 falls in 37..73, circle 1 in
    // 75..111.
    EXPECT_EQ(c.position, GameRand() % (150 / 4) + 150 * (j + 1) / 4);
    const int plainRadius = j == 3 ? GameRand() % 12 + 12 : GameRand() % 64 + 16;
    const int red = GameRand() % 64 + 24;
    for (int k = 0; k < 2; ++k) GameRand();
    // A ring replaces its plain radius and colour with later draws, so these two values can be
    // compared for discs only.
    if (!c.ring) {
      EXPECT_EQ(c.radius, plainRadius);
      EXPECT_EQ(c.red, red);
    }
    if (rings < 1) {
      // The draw stands left of the || so that it is consumed for circle 1 too, where the result
      // is already certain. Once a ring exists, no draw is made here at all.
      const bool ring = GameRand() % 100 < 18 || j == 1;
      EXPECT_EQ(c.ring, ring ? 1 : 0) << j;
      if (ring) {
        ++rings;
        const int radius = GameRand() % 64 + 72;
        EXPECT_EQ(c.radius, radius);
        // The radius is 72..135 and loses 20..35, so the hole is at least 37 here.
        EXPECT_EQ(c.inner, std::max(radius - GameRand() % 16 - 20, 3));
        for (int k = 0; k < 3; ++k) GameRand();
      }
    } else {
      EXPECT_EQ(c.ring, 0);
    }
    EXPECT_EQ(c.blink, GameRand() % 30 + 20);
  }
  EXPECT_EQ(rings, 1) << "circle n - 3 is a ring unless the rings are used up";
}

TEST_F(Light, FlareCirclesBlinkOutForOneFrame) {
  auto* taiyo = static_cast<CEffectTaiyo*>(C().GetEffect(51));
  ASSERT_EQ(Start(5, 51, {9999, 1, 10, 10, 10, 10, 10, 10, 10, 10, 0}), 1);
  // No seed is set, so the test takes the count from the circle and checks only its range.
  const int first = taiyo->CircleAt(0).blink;
  EXPECT_GE(first, 20);
  EXPECT_LT(first, 50);
  // Light and axis points coincide: the circle sits on (10, 10).
  for (int f = 1; f < first; ++f) {
    Frame();
    EXPECT_NE(At(10, 10), 0u) << "drawn frame " << f;
  }
  Frame();
  EXPECT_EQ(At(10, 10), 0u) << "the frame it runs out";
  EXPECT_GE(taiyo->CircleAt(0).blink, 30);
  Frame();
  EXPECT_NE(At(10, 10), 0u);
}

TEST_F(Light, DiscAndRingSpans) {
  FillScreen(0x00101010);
  CEffectTaiyo::AddDisc(10, 10, 3, 16, 32, 250);
  // Row 10 + 2: w = trunc(sqrt(9 - 4) + 0.5) = 2: columns 8..12.
  EXPECT_EQ(At(7, 12), 0x00101010u);
  // Each channel is added and held at 255: 10 + 10 = 20 and 10 + 20 = 30 in hex, while blue 16 +
  // 250 = 266 becomes FF.
  EXPECT_EQ(At(8, 12), 0x002030FFu);
  EXPECT_EQ(At(12, 12), 0x002030FFu);
  EXPECT_EQ(At(13, 12), 0x00101010u);
  FillScreen(0);
  CEffectTaiyo::AddRing(20, 20, 6, 3, 1, 1, 1);
  // Row 20: outer w = 6, inner 3: 14..16 on the left, 23..25 on the right (end excluded).
  for (int x = 10; x < 30; ++x) {
    const bool in = (x >= 14 && x < 17) || (x >= 23 && x < 26);
    EXPECT_EQ(At(x, 20), in ? 0x00010101u : 0u) << x;
  }
  // Off the screen and reversed spans draw nothing and stay in bounds.
  CEffectTaiyo::AddDisc(-100, -100, 20, 9, 9, 9);
  // The farthest screen corner is about 59 pixels from (47, 35), so the whole screen lies within
  // the hole of radius 100.
  CEffectTaiyo::AddRing(47, 35, 120, 100, 9, 9, 9);
}

TEST_F(Light, HazeShiftsRowsInPlace) {
  SetPicture(0, 48, 36, Coded);
  ASSERT_EQ(Start(5, 22), 1);
  EXPECT_EQ(L(5)[28], 9999);
  // A copy, because Frame advances the record and RowShift must see the state the frame was drawn
  // from.
  const EffectLayer before = L(5);
  Frame();
  // The weights 160 and 96 add up to 256, but each product is cut separately, so even equal inputs
  // can lose one: 100 and 100 give 62 + 37 = 99.
  auto haze = [](uint32_t d, uint32_t s) {
    uint32_t out = 0;
    for (int c = 0; c < 3; ++c)
      out |= (((((d >> (8 * c)) & 0xFF) * 160) >> 8) + ((((s >> (8 * c)) & 0xFF) * 96) >> 8)) << (8 * c);
    return out;
  };
  for (int y = 0; y < 36; ++y) {
    const int d = CEffectKagerou::RowShift(before, y);
    for (int x = 0; x < 48; ++x) {
      uint32_t want = Coded(x, y);
      // Pixels whose source lies outside the row keep their value: a shift of 2 blends columns
      // 0..45, a shift of -2 columns 2..47. Sources are the original pixels, never ones already
      // blended.
      if (d >= 0 && x < 48 - d) want = haze(Coded(x, y), Coded(x + d, y));
      if (d < 0 && x >= -d) want = haze(Coded(x, y), Coded(x + d, y));
      ASSERT_EQ(At(x, y), want) << "row " << y << " shift " << d << " x " << x;
    }
  }
  // With 30 fade-in frames the haze starts from nothing.
  ASSERT_EQ(Start(5, 22, {9999, 0, 36, 30}), 1);
  for (int y = 0; y < 36; ++y) EXPECT_EQ(CEffectKagerou::RowShift(L(5), y), 0);
  L(5)[27] = 15;
  int moved = 0;
  for (int y = 0; y < 36; ++y) moved += CEffectKagerou::RowShift(L(5), y) != 0;
  EXPECT_GT(moved, 0);
  // Endless: past the fade-in the frame wraps every 9000 frames.
  L(5)[27] = 9030 + 30;
  C().Calcu();
  // 9060 - 9000 = 60 is still past the 30 fade-in frames, so wrapping does not replay the fade.
  EXPECT_EQ(L(5)[27], 60);
}

TEST_F(Light, RainbowTintsTheMaskedPictureByRow) {
  std::vector<uint32_t> px(48 * 36, 0x00808080);
  std::vector<uint8_t> mask(px.size(), 255);
  for (int y = 0; y < 36; ++y) mask[y * 48 + 5] = 0;
  ASSERT_TRUE(FillPicture(C().GetLayerPicture(6), 48, 36, px.data(), mask.data()));
  C().SetLayerPicture(6, 6);
  ASSERT_EQ(Start(6, 96, {20, 100, 100, 0, 0, 0, 0}), 1);
  Frame();
  // Six bands, rounded up: 41 / 6 = 6 rows each, so yellow is at row 6 and green at row 12.
  const int band = (36 + 5) / 6;
  EXPECT_EQ(At(0, 0), 0x00FF0000u) << "row 0 pure red";
  EXPECT_EQ(At(0, band), 0x00FFFF00u) << "row B pure yellow";
  EXPECT_EQ(At(0, 2 * band), 0x0000FF00u);
  // Between pure colours one channel ramps: row 1 has green 255 / 6 = 42.
  EXPECT_EQ(At(0, 1), static_cast<uint32_t>(0xFF0000 | ((255 * 1 / band) << 8)));
  EXPECT_EQ(At(5, 0), 0u) << "mask 0 leaves the screen";
  // Half the level: tint / 2 plus the picture / 2.
  ASSERT_EQ(Start(6, 96, {20, 50, 50, 0, 0, 0, 0}), 1);
  Frame();
  // Red is 127 + 64 = 191 (BF); green and blue get only the picture's 64 (40).
  EXPECT_EQ(At(0, 0), 0x00BF4040u);
  // Scrolling by 3 rows a frame moves the spectrum down.
  ASSERT_EQ(Start(6, 96, {20, 100, 100, 0, 0, 0, 3}), 1);
  Frame();
  // The first frame is already scrolled, so yellow moves from row 6 to row 9.
  EXPECT_EQ(At(0, 3 + band), 0x00FFFF00u);
  // No mask plane: nothing.
  ASSERT_TRUE(FillPicture(C().GetLayerPicture(6), 48, 36, px.data(), nullptr));
  FillScreen(0x00123456);
  C().PrintLayers(6, 6);
  EXPECT_EQ(At(0, 0), 0x00123456u);
}

}  // namespace
