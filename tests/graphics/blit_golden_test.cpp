// Blends worked out by hand from the rules, one pixel each; run on both
// paths.
#include <string>

#include "base/graphics/all_picture.h"
#include "base/graphics/blitters.h"
#include "graphics_fixture.h"

namespace {

constexpr uint32_t kS = 0x00C86432;  // R 200, G 100, B 50
constexpr uint32_t kD = 0x00204060;  // R 32, G 64, B 96

class GoldenTest : public ScreenTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    SetBlitSimd(GetParam());
  }
  // A 1 x 1 picture (with a mask byte when m >= 0) drawn at (1, 1) over D.
  std::unique_ptr<CPicture> One(uint32_t s, int m = -1) {
    auto p = Solid(1, 1, s);
    if (m >= 0) {
      p->CreateMaskBuffer(1);
      p->mask[0] = static_cast<uint8_t>(m);
    }
    At(1, 1) = kD;
    return p;
  }
};

TEST_P(GoldenTest, TranslucentFamily) {
  EXPECT_EQ(LevelWeight(50), 128);
  EXPECT_EQ(LevelWeight(33), 84);
  EXPECT_EQ(LevelWeight(100), 256);

  // (S * 128 + D * 128) >> 8 = the mean, floored per channel.
  auto p = One(kS);
  p->TransLucentBlt(1, 1, 0, 0, 1, 1, 50);
  EXPECT_EQ(At(1, 1), 0x00745249u);

  // Level 33: L = 84. B (50*84 + 96*172) >> 8 = 80, G (100*84 + 64*172) >> 8 = 75,
  // R (200*84 + 32*172) >> 8 = 87.
  p = One(kS);
  p->TransLucentBlt0(1, 1, 0, 0, 1, 1, 33);
  EXPECT_EQ(At(1, 1), 0x00574B50u);

  // Masked at level 100: 255 copies exactly; 128 gives (S * 128 + D * 127) >> 8.
  p = One(kS, 255);
  p->TransLucentBlt3(1, 1, 0, 0, 1, 1, 100);
  EXPECT_EQ(At(1, 1), kS);
  p = One(kS, 128);
  p->TransLucentBlt3(1, 1, 0, 0, 1, 1, 100);
  EXPECT_EQ(At(1, 1), 0x00735148u);
  // Level 50, mask 200: a = (200 * 128) >> 8 = 100, weights 100 and 155.
  // B (5000 + 14880) >> 8 = 77, G (10000 + 9920) >> 8 = 77, R (20000 + 4960) >> 8 = 97.
  p = One(kS, 200);
  p->TransLucentBlt3(1, 1, 0, 0, 1, 1, 50);
  EXPECT_EQ(At(1, 1), 0x00614D4Du);

  // Level 0 or below draws nothing in the masked and keyed loops.
  for (int level : {0, -5}) {
    p = One(kS, 255);
    EXPECT_EQ(p->TransLucentBlt3(1, 1, 0, 0, 1, 1, level), 0);
    TransLucentBlt3Loop(1, 1, 0, 0, 1, 1, p->pixels, p->mask, 1, level);
    EXPECT_EQ(At(1, 1), kD);
    TransLucentBlt2Loop(1, 1, 0, 0, 1, 1, p->pixels, 1, 0, level);
    EXPECT_EQ(At(1, 1), kD);
  }
}

TEST_P(GoldenTest, MaskAddAndOffset) {
  // m = 64: ((S * 64) >> 8) + ((D * 192) >> 8): B 12 + 72, G 25 + 48, R 50 + 24.
  auto p = One(kS, 64);
  p->MaskBlt(1, 1, 0, 0, 1, 1);
  EXPECT_EQ(At(1, 1), 0x004A4954u);

  p = One(0x00808080);
  At(1, 1) = 0x00A0A0A0;
  p->AddBlt(1, 1, 0, 0, 1, 1);
  EXPECT_EQ(At(1, 1), 0x00FFFFFFu);

  p = One(0x00F01020);
  p->ColorAddBlt(1, 1, 0, 0, 1, 1, 0, 40, 0, -40, 100);
  EXPECT_EQ(At(1, 1), 0x00FF1000u);

  // Subtract at -50: T = (S * 128) >> 8 = (100, 50, 25); D sat- T = (0, 14, 71);
  // mask 255: ((U * 255) >> 8) + ((D * 1) >> 8) = (0, 13, 70).
  p = One(kS, 255);
  p->AddSubBlt(1, 1, 0, 0, 1, 1, -50);
  EXPECT_EQ(At(1, 1), 0x00000D46u);
}

TEST_P(GoldenTest, TwoPictureBlend) {
  // f = (50 * 256 + 50) / 100 = 128 for both: each term halved and floored.
  auto a = Solid(1, 1, 0x00C96533);
  auto b = Solid(1, 1, 0x00214161);
  At(1, 1) = kD;
  EXPECT_EQ(a->ChangeTransLucentBlt(1, 1, 0, 0, 1, 1, 50, 50, b.get(), 0, 0), 1);
  EXPECT_EQ(At(1, 1), 0x00745249u);

  // Masked: W1 = 64 * 128 (mask 255), W2 = (128 * 128) >> 2 = 4096, the screen
  // keeps 16384 - 8192 - 4096 = 4096. R: 201/2 + 33/4 + 32/4 = 100 + 8 + 8.
  a->CreateMaskBuffer(1);
  a->mask[0] = 255;
  b->CreateMaskBuffer(1);
  b->mask[0] = 128;
  At(1, 1) = kD;
  a->ChangeTransLucentBlt(1, 1, 0, 0, 1, 1, 50, 50, b.get(), 0, 0);
  EXPECT_EQ((At(1, 1) >> 16) & 0xFF, 116u);
  // Levels summing past 100 leave the screen no share rather than a negative one.
  a->mask[0] = 255;
  b->mask[0] = 255;
  At(1, 1) = kD;
  a->ChangeTransLucentBlt(1, 1, 0, 0, 1, 1, 100, 100, b.get(), 0, 0);
  EXPECT_EQ(At(1, 1), 0x00EAA694u);  // 201 + 33, 101 + 65, 51 + 97
  // Rectangles far outside any screen draw nothing (and their sums must not
  // overflow on the way).
  At(1, 1) = kD;
  EXPECT_EQ(a->ChangeTransLucentBlt(2147483647 - 1, 1, 0, 0, 1, 1, 50, 50, b.get(), 0, 0), 0);
  EXPECT_EQ(a->ChangeTransLucentBlt(1, -2147483647, 0, 0, 1, 1, 50, 50, b.get(), 2147483647, 0), 0);
  EXPECT_EQ(At(1, 1), kD);
}

TEST_P(GoldenTest, GreyTintLuminanceAndCrossFade) {
  // Y = ((29 * 50 + 150 * 100) >> 8) + ((76 * 200) >> 8) = 64 + 59 = 123, in all
  // four bytes at full weight.
  auto p = One(kS);
  p->GreyBlt(1, 1, 0, 0, 1, 1, 256, 0);
  EXPECT_EQ(At(1, 1), 0x7B7B7B7Bu);
  // Tint (255, 128, 0): G' = (123 * tint) >> 8 = (122, 61, 0), fourth byte 0.
  p = One(kS);
  p->ShapeBltVariant(1, 1, 0, 0, 1, 1, 256, 255, 128, 0, 0);
  EXPECT_EQ(At(1, 1), 0x007A3D00u);
  // A tint from a damaged layer record clamps (it overflowed an int).
  p = One(kS);
  p->ShapeBltVariant(1, 1, 0, 0, 1, 1, 256, 1313754702, -1313754702, 0, 0);
  EXPECT_EQ(At(1, 1), 0x00FF0000u);

  // Grey screen 128 takes the brightness 64: table[128] = 255,
  // r = (64 * 255) >> 8 = 63, C' = (128 * 63) >> 7 = 63.
  p = One(0x00404040);
  At(1, 1) = 0x00808080;
  p->YUVChangeBlt(1, 1, 0, 0, 1, 1, 0, 0);
  EXPECT_EQ(At(1, 1), 0x003F3F3Fu);

  // Whole-screen fade at 25: screen weight 75 * 256 / 100 = 192, picture 64.
  auto full = Solid(ScreenWidth, ScreenHeight, 0x00FF0000);
  FillScreen(0x000000FF);
  full->OverrapBlt(25);
  EXPECT_EQ(At(0, 0), 0x003F00BFu);
  EXPECT_EQ(At(ScreenWidth - 1, ScreenHeight - 1), 0x003F00BFu);  // odd width: no stale tail
}

TEST_P(GoldenTest, KeyedLoopsSkipTheTopLeftColourEverywhere) {
  // The rectangle drawn starts at (1, 0): it does not hold the key pixel.
  auto p = Solid(3, 1, 0x00111111);
  p->pixels[2] = 0x00222222;
  FillScreen(kD);
  p->Blt(0, 0, 1, 0, 2, 1, 1);
  EXPECT_EQ(At(0, 0), kD);
  EXPECT_EQ(At(1, 0), 0x00222222u);
  FillScreen(kD);
  p->TransLucentBlt2(0, 0, 1, 0, 2, 1, 100);
  EXPECT_EQ(At(0, 0), kD);
  EXPECT_EQ(At(1, 0), 0x00222222u);
  FillScreen(kD);
  p->StretchBlt(0, 0, 2, 1, 1, 0, 2, 1, 100, 1);
  EXPECT_EQ(At(0, 0), kD);
  EXPECT_EQ(At(1, 0), 0x00222222u);
}

TEST_P(GoldenTest, ScaledBlitMirrorsAndRefusesRectanglesPastTheEdge) {
  auto p = Solid(5, 2, 0);
  for (int i = 0; i < 10; ++i) p->pixels[i] = 0x100 + i;
  FillScreen(kD);
  p->StretchBlt(0, 0, 5, 2, 4, 0, -5, 2, 100, 0);
  for (int x = 0; x < 5; ++x) {
    EXPECT_EQ(At(x, 0), 0x100u + 4 - x);
    EXPECT_EQ(At(x, 1), 0x105u + 4 - x);
  }
  // Doubling: each source column twice.
  FillScreen(kD);
  p->StretchBlt(0, 0, 10, 2, 0, 0, 5, 2, 100, 0);
  for (int x = 0; x < 10; ++x) EXPECT_EQ(At(x, 0), 0x100u + x / 2);
  // Past the right edge, a negative size below -1, an origin outside: nothing.
  FillScreen(kD);
  p->StretchBlt(0, 0, 5, 2, 1, 0, 5, 2, 100, 0);
  p->StretchBlt(0, 0, 5, 2, 3, 0, -5, 2, 100, 0);
  p->StretchBlt(0, 0, 5, 2, 5, 0, -5, 2, 100, 0);
  p->StretchBlt(0, 0, 5, 2, 0, 0, 0, 2, 100, 0);
  for (int x = 0; x < 5; ++x) EXPECT_EQ(At(x, 0), kD);
  // The colour offsets come first: red + 0x20 saturates, blue - 0x10.
  auto q = Solid(1, 1, 0x00F00008);
  FillScreen(kD);
  q->StretchAddSubBlt(0, 0, 2, 1, 1, 1, 100, 0, 0x20, 0, -0x10);
  EXPECT_EQ(At(1, 0), 0x00FF0000u);
}

TEST_P(GoldenTest, MaskZeroLeavesTheScreenInTheTranslucentScaledBlit) {
  auto p = One(kS, 0);
  p->StretchBlt(1, 1, 1, 1, 0, 0, 1, 1, 50, 1);
  EXPECT_EQ(At(1, 1), kD);
  p->mask[0] = 255;  // a = (128 * 255) >> 8 = 127: ((S * 127) >> 8) + ((D * 128) >> 8)
  p->StretchBlt(1, 1, 1, 1, 0, 0, 1, 1, 50, 1);
  EXPECT_EQ(At(1, 1), ((((200 * 127) >> 8) + ((32 * 128) >> 8)) << 16 |
                       (((100 * 127) >> 8) + ((64 * 128) >> 8)) << 8 |
                       (((50 * 127) >> 8) + ((96 * 128) >> 8))));
}

INSTANTIATE_TEST_SUITE_P(BothPaths, GoldenTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& i) {
                           return std::string(i.param ? "Sse2" : "Plain");
                         });

}  // namespace
