// Dappled light and screen noise: the light where both masks overlap, with
// its eased colour and scale, and the noise blocks from the table, their
// refresh and their eased strength.
#include <gtest/gtest.h>

#include "effects/effect_ease.h"
#include "effects/particles/effect_suna.h"
#include "particle_fixture.h"

namespace {

constexpr int kSW = 40, kSH = 24;

class Dapple : public ParticleTest {
 protected:
  void SetUp() override {
    ParticleTest::SetUp();
    Make(kSW, kSH, 16);
  }
  // The character on layer 5 (hidden: only its mask and place count) and
  // the light pattern on layer 10 in the ground's colour, so that only the
  // light changes the screen where the pattern is opaque.
  void Scene(uint32_t ground) {
    SetPicture(0, kSW, kSH, [ground](int, int) { return ground; }, false);
    SetMaskedPicture(5, 16, 12, [](int, int) { return 0u; }, [](int x, int) { return x < 8 ? uint8_t{255} : uint8_t{128}; });
    SetMaskedPicture(10, 20, 10, [ground](int, int) { return ground; }, [](int, int y) { return y < 5 ? uint8_t{255} : uint8_t{128}; });
    for (int k : {7, 15, 23}) {
      L(5)[k] = L(5)[k + 1] = 4;
      L(10)[k] = 8;
      L(10)[k + 1] = 6;
    }
    C().layerShown[5] = 0;
  }
  // The mask of the character and of the pattern at a screen pixel.
  static int CharacterMask(int x, int y) { return x >= 4 && x < 20 && y >= 4 && y < 16 ? (x - 4 < 8 ? 255 : 128) : 0; }
  static int PatternMask(int x, int y) { return x >= 8 && x < 28 && y >= 6 && y < 16 ? (y - 6 < 5 ? 255 : 128) : 0; }
};

TEST_F(Dapple, LightRisesWhereBothMasksOverlap) {
  Scene(0);
  ASSERT_EQ(Start(10, 78, {60, 5, 255, 200, 100, 0, 0, 0}), 1);
  for (int frame = 0; frame <= 60; frame += 1) {
    Frame();
    if (frame % 15 != 0) continue;
    const int c[3] = {EffectEase(frame, 60, 0, 255, 0, 0), EffectEase(frame, 60, 0, 200, 0, 0), EffectEase(frame, 60, 0, 100, 0, 0)};
    ExpectScreen(
        [&](int x, int y) {
          const int a = PatternMask(x, y), b = CharacterMask(x, y);
          if (a == 0 || b == 0) return 0u;
          const bool full = a == 255 && b == 255;
          const int s = a == 255 ? b : b == 255 ? a : a * b >> 8;
          uint32_t out = 0;
          for (int k = 0; k < 3; ++k) out |= static_cast<uint32_t>(full ? c[k] : c[k] * s >> 8) << (16 - 8 * k);
          return out;
        },
        ("frame " + std::to_string(frame)).c_str());
  }
  // Masks of 128 and 128: a quarter of the colour.
  EXPECT_EQ(At(12, 12), static_cast<uint32_t>((255 * 64 >> 8) << 16 | (200 * 64 >> 8) << 8 | (100 * 64 >> 8)));
}

TEST_F(Dapple, ANegativeColourDarkens) {
  Scene(0x00808080);
  ASSERT_EQ(Start(10, 78, {1, 5, -100, 0, 0}), 1);
  Frames(2);
  // The ease rounds -100 + 0.5 toward zero: red loses 99 where both masks
  // are full.
  EXPECT_EQ(At(9, 7), 0x001D8080u);
  EXPECT_EQ(At(30, 20), 0x00808080u);
}

TEST_F(Dapple, NoiseBlocksFromTheTable) {
  auto& suna = *Effect<CEffectSuna>(29);
  SetPicture(0, kSW, kSH, [](int, int) { return 0x00102030u; }, false);
  ASSERT_EQ(Start(10, 29, {0, 0, 100, 0, 0, 0, 13, 3, 20, 11}), 1);
  const std::vector<uint32_t> before = suna.Table();
  Frame();
  // The first frame changes the odd words of those in use.
  const size_t used = 16 * 10 / 32;
  for (size_t i = 0; i < 2 * used; ++i) {
    if (i % 2 == 0) {
      EXPECT_EQ(suna.Table()[i], before[i]) << i;
    }
  }
  EXPECT_NE(suna.Table()[1], before[1]);
  // From x 8, y 2: 16 x 10 pixels, two words a row pair.
  auto grey = [&](int x, int y) {
    const int u = x - 8, v = y - 2;
    const uint32_t w = suna.Table()[(v / 2) * 2 + u / 8] << 1;
    return (w >> (8 * ((u % 8) / 2))) & 255;
  };
  ExpectScreen([&](int x, int y) { return x >= 8 && x < 24 && y >= 2 && y < 12 ? grey(x, y) * 0x010101u : 0x00102030u; },
               "the noise");
  // Faded in over 30 frames.
  ASSERT_EQ(Start(10, 29, {30, 1, 100, 0, 0, 0, 0, 0, 8, 2}), 1);
  for (int frame = 0; frame < 31; ++frame) {
    Frame();
    const uint32_t e = static_cast<uint32_t>(EffectEase(std::min(frame, 30), 30, 0, 256, 0, 0));
    const uint32_t g = suna.Table()[0] << 1 & 255;
    uint32_t want = 0x00102030u;
    if (e > 0) {
      want = 0;
      for (int s = 0; s < 32; s += 8) want |= ((((0x00102030u >> s) & 255) * (256 - e) >> 8) + (g * e >> 8)) << s;
      if (e == 256) want = g * 0x010101u;
    }
    ASSERT_EQ(At(0, 0), want) << "frame " << frame;
  }
  EXPECT_EQ(L(10)[27], 30) << "held at the total";
}

}  // namespace
