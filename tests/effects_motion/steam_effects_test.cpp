// The steamed window wiped by the mouse and the ripple.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/graphics/blit_kernels.h"
#include "effects/effect_fixture.h"
#include "effects/game_random.h"
#include "effects/motion/effect_bath_window.h"
#include "effects/motion/effect_hamon.h"

namespace {

// The masked put: (s x m >> 8) + (d x (255 - m) >> 8).
uint32_t MixBack(uint32_t s, uint32_t d, uint32_t m) {
  if (m == 0) return d;
  if (m == 255) return s;
  uint32_t out = 0;
  for (int c = 0; c < 3; ++c)
    out |= std::min<uint32_t>(((((s >> (8 * c)) & 0xFF) * m) >> 8) + ((((d >> (8 * c)) & 0xFF) * (255 - m)) >> 8), 255)
           << (8 * c);
  return out;
}

class Steam : public EffectTest {
 protected:
  void SetUp() override { Make(40, 36, 16); }
  void SteamedPicture(int layer, uint8_t steam) {
    std::vector<uint32_t> px(40 * 36, 0x00FFFFFF);
    std::vector<uint8_t> mask(px.size(), steam);
    ASSERT_TRUE(FillPicture(C().GetLayerPicture(layer), 40, 36, px.data(), mask.data()));
    C().SetLayerPicture(layer, layer);
  }
  const uint8_t* Mask(int layer) { return C().GetLayerPicture(layer)->mask; }
};

TEST_F(Steam, BrushSizes) {
  const int32_t cases[][2] = {{100, 128}, {65, 128}, {64, 64}, {8, 8}, {5, 8}, {-3, 8}};
  for (const auto& c : cases) {
    ASSERT_EQ(Start(5, 97, {20, c[0]}), 1);
    EXPECT_EQ(L(5)[30], c[1]) << c[0];
  }
  ASSERT_EQ(Start(5, 97, {20, 20, 0, 99, -5, 50, 0, 100}), 1);
  EXPECT_EQ(L(5)[32], 32);
  EXPECT_EQ(L(5)[33], 0);
  EXPECT_EQ(L(5)[34], 35);
  EXPECT_EQ(L(5)[35], 1);
  EXPECT_EQ(L(5)[36], 36);
  EXPECT_EQ(L(5)[28], 9999);
}

TEST_F(Steam, StampsAreDrawnDropsFirst) {
  GameSrand(5);
  CEffectBathWindow bath(&C());
  GameSrand(5);
  for (int v = 0; v < 4; ++v)
    for (int i = -16; i < 16; ++i)
      for (int j = -16; j < 16; ++j) {
        const int value = 9 + GameRand() % 8 - static_cast<int>(std::sqrt(i * i + j * j));
        ASSERT_EQ(bath.DropStamp(v, i + 16, j + 16), value <= 0 ? 1 : value);
      }
  for (int v = 0; v < 2; ++v)
    for (int i = -64; i < 64; ++i)
      for (int j = -64; j < 64; ++j) {
        const int fall = std::max(64 - static_cast<int>(std::sqrt(i * i + j * j)), 0);
        ASSERT_EQ(bath.WipeStamp(v, i + 64, j + 64), (GameRand() % 32 + 20) * fall / 64);
      }
}

TEST_F(Steam, TheMouseWipesOnlyWhenItMoves) {
  auto* bath = static_cast<CEffectBathWindow*>(C().GetEffect(97));
  SteamedPicture(5, 200);
  ASSERT_EQ(Start(5, 97, {20, 16, 0, 0}), 1);  // no drops, brush 16
  C().mouseX = 20;
  C().mouseY = 10;
  GameSrand(9);
  C().Calcu();
  GameSrand(9);
  GameRand();  // the drop variant, drawn every frame
  const int variant = GameRand() % 2;
  for (int y = 0; y < 36; ++y)
    for (int x = 0; x < 40; ++x) {
      const int i = y - 2, j = x - 12;  // the square from (12, 2), side 16
      const int lose = i >= 0 && i < 16 && j >= 0 && j < 16 ? bath->WipeStamp(variant, i * 128 / 16, j * 128 / 16) : 0;
      ASSERT_EQ(Mask(5)[y * 40 + x], std::max(200 - lose, 0)) << x << ", " << y;
    }
  std::vector<uint8_t> after(Mask(5), Mask(5) + 40 * 36);
  C().Calcu();
  EXPECT_EQ(std::vector<uint8_t>(Mask(5), Mask(5) + 40 * 36), after) << "a still mouse wipes nothing";
  C().mouseX = -1;
  C().Calcu();
  EXPECT_EQ(std::vector<uint8_t>(Mask(5), Mask(5) + 40 * 36), after) << "nor one outside the screen";
  // Drawn through the mask: a cleared pixel shows the picture.
  SetPicture(0, 40, 36, [](int, int) { return 0u; }, false);
  Frame();
  EXPECT_EQ(At(20, 10), MixBack(0x00FFFFFF, 0, Mask(5)[10 * 40 + 20]));
}

TEST_F(Steam, DropsFogTheMaskAgain) {
  auto* bath = static_cast<CEffectBathWindow*>(C().GetEffect(97));
  SteamedPicture(5, 10);
  ASSERT_EQ(Start(5, 97, {20, 16, 0, 1}), 1);
  C().mouseX = C().mouseY = -5;
  GameSrand(31);
  C().Calcu();
  GameSrand(31);
  const int bx = GameRand() % 5, by = GameRand() % 36, v = GameRand() % 4;
  for (int y = 0; y < 36; ++y)
    for (int x = 0; x < 40; ++x) {
      const int i = y - (by - 16), j = x - (bx - 2) * 8;
      const int add = i >= 0 && i < 32 && j >= 0 && j < 32 ? bath->DropStamp(v, i, j) : 0;
      ASSERT_EQ(Mask(5)[y * 40 + x], std::min(10 + add, 255)) << x << ", " << y;
    }
}

TEST_F(Steam, RippleDisplacementFollowsTheRingFront) {
  auto* hamon = static_cast<CEffectHamon*>(C().GetEffect(69));
  SetPicture(5, 40, 36, Coded);
  ASSERT_EQ(Start(5, 69, {20, -1, 16, 16}), 1);
  L(5)[27] = 5;
  Frame();
  // u = 5: amplitude 20 - 100 x 0.01 x 5 = 15, front 50.
  auto want = [](int j) {
    const int i = 50 - j;
    if (i < 0 || i >= 110) return 0;
    const double env = i <= 9 ? i * 15.0 / 10 : (110 - i) * 15.0 / 100;
    return static_cast<int>(std::cos(((j - 8 * 5) % 30) * 6.28318 / 30) * env + 0.5);
  };
  for (int j : {0, 1, 20, 41, 45, 50, 51}) EXPECT_EQ(hamon->DisplacementAt(j), want(j)) << j;
  // The centre pixel's distance is 1 and its direction (0, 0): it samples itself.
  EXPECT_EQ(At(16, 16), Coded(16, 16));
  const int builds = hamon->TableBuilds();
  ASSERT_EQ(Start(5, 69, {20, -1, 16, 16}), 1);
  EXPECT_EQ(hamon->TableBuilds(), builds) << "the same centre reuses its table";
  ASSERT_EQ(Start(5, 69, {20, -1, 17, 16}), 1);
  EXPECT_EQ(hamon->TableBuilds(), builds + 1);
  EXPECT_EQ(Start(5, 69, {20, 32}), 0) << "a layer number outside -1..31 is refused";
}

TEST_F(Steam, RippleCrossFadesToAnotherLayer) {
  SetPicture(0, 40, 36, [](int, int) { return 0x00FF0000u; }, false);
  SetPicture(5, 40, 36, [](int, int) { return 0x000000FFu; });
  // Amplitude 0: no displacement; cross-fade to layer 0 over the whole run.
  ASSERT_EQ(Start(5, 69, {20, 0, 20, 18, 0}), 1);
  L(5)[27] = 5;
  Frame();
  // a = (20 - 5) x 100 / 20 x 256 / 100 = 192, b = 5 x 100 / 20 x 256 / 100 = 64.
  ExpectScreenIs(0x003F00BF, "blend of the two pictures");
  // Placed off the origin: outside the layer's picture the source is black.
  L(5)[7] = L(5)[15] = L(5)[23] = 4;
  ASSERT_EQ(Start(5, 69, {20, -1, 20, 18, 0}), 1);
  Frame();
  EXPECT_EQ(At(2, 5), 0u);
  EXPECT_EQ(At(6, 5), 0x000000FFu);
}

// The packed rows of the ripple against the plain loop: a screen whose
// width is no multiple of eight, a wave strong enough to push samples off
// the pictures, with and without a cross-fade to another layer, pictures
// placed off the origin and smaller than the screen.
// Over a small screen the rings fill it; over the larger one the packed
// rows read only the columns within reach of the front, the centre inside,
// at a corner and off the screen.
TEST_F(Steam, RipplePackedRowsEqualThePlainRows) {
  if (!CpuHasAvx2()) GTEST_SKIP() << "no AVX2";
  const struct {
    int w, h;
    std::vector<std::vector<int32_t>> runs;
  } screens_[] = {
      {61, 37, {{20, -1, 30, 18, 40, 12, 3, 8}, {20, 0, 10, 30, 60, 9, 2, 5, 100, 100, 0, 4}, {16, 0, 0, 0, 25, 7, 4, 3}}},
      {203, 151, {{20, -1, 100, 70, 40, 12, 6, 8, 100, 100, 0, 0, 20}, {20, 0, 0, 150, 30, 9, 9, 5, 50, 100, 0, 4, 30},
                  {16, -1, 260, -40, 25, 7, 12, 3, 100, 100, 0, 0, 10}}},
  };
  for (const auto& sc : screens_) {
    const int w = sc.w, h = sc.h;
    Make(w, h, 16);
    SetPicture(5, w - 6, h - 4, [](int x, int y) { return Coded(x, y) ^ 0xA5000000u; });
    SetPicture(0, w, h, [](int x, int y) { return Coded(y, x) * 7u; }, false);
    L(0)[7] = L(0)[15] = L(0)[23] = -3;
    L(5)[7] = L(5)[15] = L(5)[23] = 4;
    L(5)[8] = L(5)[16] = L(5)[24] = -2;
    for (const auto& params : sc.runs)
      for (int frame : {0, 3, 9, 15}) {
        std::vector<uint32_t> screens[2];
        for (bool simd : {false, true}) {
          SetBlitSimd(simd);
          ASSERT_EQ(Start(5, 69, params), 1);
          L(5)[27] = frame;
          FillScreen(0x00123456);
          Frame();
          screens[simd].assign(ScreenPixels, ScreenPixels + w * h);
        }
        SetBlitSimd(true);
        ASSERT_EQ(screens[0], screens[1]) << w << " x " << h << " run " << params[1] << " frame " << frame;
        ASSERT_LT(std::count(screens[0].begin(), screens[0].end(), 0x00123456u), w * h / 2) << "the ripple drew";
      }
  }
}

}  // namespace
