// Fireflies and sparkles: the glow's levels, a still firefly's pixels over
// a grey picture, the brightness over the run, the ranges of the firefly
// table, and a sparkle's rise and fall added from its pattern.
#include <gtest/gtest.h>

#include "effects/particles/effect_hotaru.h"
#include "effects/particles/effect_kira.h"
#include "effects/particles/particle_util.h"
#include "particle_fixture.h"

namespace {

constexpr uint32_t kGrey = 0x00808080;

uint32_t AddSub(uint32_t px, int add, int sub, int byte) {
  int c = static_cast<int>((px >> (8 * byte)) & 255);
  c = std::max(std::min(c + add, 255) - sub, 0);
  return static_cast<uint32_t>(c) << (8 * byte);
}

class Glow : public ParticleTest {
 protected:
  void SetUp() override {
    ParticleTest::SetUp();
    // A pattern with one bright point at (10, 12) and a dim one at (40, 5).
    WriteDwq("sys/kirakira", 64, 64, [](int x, int y) {
      return x == 10 && y == 12 ? 0x000000C8u : x == 40 && y == 5 ? 0x00000010u : 0u;
    });
    Make(48, 36, 32);
    SetSolidPicture(0, kGrey, false);
    SetPicture(0, 48, 36, [](int, int) { return kGrey; }, false);
  }
};

TEST_F(Glow, GlowLevels) {
  EXPECT_EQ(CEffectHotaru::GlowAdd(3, 3, 255, 100), 251);
  EXPECT_EQ(CEffectHotaru::GlowAdd(0, 0, 255, 100), 59);
  EXPECT_EQ(CEffectHotaru::GlowSub(4, 3, -255, 100), 251);
  EXPECT_EQ(CEffectHotaru::GlowSub(7, 7, -255, 100), 59);
  EXPECT_EQ(CEffectHotaru::GlowAdd(0, 0, 40, 100), 0) << "below the shape: nothing";
  EXPECT_EQ(CEffectHotaru::GlowAdd(3, 4, 255, 50), 125);
}

TEST_F(Glow, AStillFireflyGlowsAndDimsOverTheRun) {
  // Spawn square 1 x 1 at (20, 15), no speed, no sway; red adds, green
  // adds less, blue darkens; the brightness goes from 100 to 0 over 10.
  ASSERT_EQ(Start(10, 71, {10, 1, 20, 15, 1, 1, 0, 0, 255, 128, -100, 0, 0, 0, 0, 15, -1, 0}), 1);
  for (int frame = 0; frame < 10; ++frame) {
    Frame();
    const int u = frame * -100 / 10 + 100;
    ExpectScreen(
        [&](int x, int y) {
          const int c = x - 16, r = y - 11;
          if (c < 0 || r < 0 || c >= 8 || r >= 8) return kGrey;
          return AddSub(kGrey, CEffectHotaru::GlowAdd(r, c, 255, u), 0, 2) |
                 AddSub(kGrey, CEffectHotaru::GlowAdd(r, c, 128, u), 0, 1) |
                 AddSub(kGrey, 0, CEffectHotaru::GlowSub(r, c, -100, u), 0);
        },
        ("frame " + std::to_string(frame)).c_str());
  }
}

TEST_F(Glow, FireflyRangesAndLeaving) {
  ASSERT_EQ(Start(10, 71, {20, 100, 0, 0, 10, 10, 0, 0, 255, 255, 255, 0, 0, 550}), 1);
  EXPECT_EQ(L(10)[42], 500);
  ASSERT_EQ(Start(10, 71, {20, 700, 0, 0, 10, 10, 0, 0, 255, 255, 255, 0, 0, -5}), 1);
  EXPECT_EQ(L(10)[30], 600);
  EXPECT_EQ(L(10)[42], 0);
  // The defaults fly right and down from the right of the screen: they end
  // at once.
  ASSERT_EQ(Start(10, 71), 1);
  Frame();
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Effect<CEffectHotaru>(71)->FlyAt(i).period, 0);
  ExpectScreenIs(kGrey, "no fireflies left");
}

TEST_F(Glow, SparklesRiseAndFall) {
  EXPECT_EQ(CEffectKira::Level(7, 10), 100);
  EXPECT_EQ(CEffectKira::Level(10, 10), 0);
  EXPECT_EQ(CEffectKira::Level(0, 10), 0);
  EXPECT_EQ(CEffectKira::Level(3, 10), 42);
  EXPECT_EQ(CEffectKira::Level(8, 10), 66);
  ASSERT_EQ(Start(10, 42, {0, 30}), 1);
  EXPECT_EQ(L(10)[30], 20);
  // An area at the right edge keeps a width of 1.
  ASSERT_EQ(Start(10, 42, {0, 1, 500, 500, 100, 100}), 1);
  EXPECT_EQ(L(10)[31], 48 - 32);
  EXPECT_EQ(L(10)[33], 1);
  Make(160, 120, 32);
  SetPicture(0, 160, 120, [](int, int) { return kGrey; }, false);
  ASSERT_EQ(Start(10, 42, {0, 1}), 1);
  auto& kira = *Effect<CEffectKira>(42);
  for (int frame = 0; frame < 30; ++frame) {
    Frame();
    const CEffectKira::Sparkle& s = kira.SparkleAt(0);
    EXPECT_GE(s.x, 32);
    EXPECT_LE(s.x + 64, 160);
    const int dark = 255 - CEffectKira::Level(s.age, s.life) * 255 / 100;
    // The light goes into all four bytes, the fourth (0 here) included.
    auto lit = [&](int t) {
      const uint32_t a = static_cast<uint32_t>(std::max(t - dark, 0));
      return std::min<uint32_t>(0x80 + a, 255) * 0x010101u | a << 24;
    };
    ExpectScreen(
        [&](int x, int y) {
          if (x == s.x + 10 && y == s.y + 12) return lit(200);
          if (x == s.x + 40 && y == s.y + 5) return lit(16);
          return kGrey;
        },
        ("frame " + std::to_string(frame)).c_str());
  }
}

}  // namespace

namespace {

// The word-wide byte sums against the plain per-byte ones.
TEST(GlowBytes, SaturatedSumsEqualThePlainOnes) {
  uint32_t s = 99;
  auto next = [&s] {
    s = s * 1664525u + 1013904223u;
    return s;
  };
  const uint32_t edges[] = {0, 0xFFFFFFFFu, 0x80808080u, 0x7F7F7F7Fu, 0x01010101u, 0xFF00FF00u};
  for (int i = 0; i < 200000; ++i) {
    const uint32_t x = i < 36 ? edges[i % 6] : next(), y = i < 36 ? edges[i / 6] : next();
    uint32_t add = 0, sub = 0;
    for (int b = 0; b < 32; b += 8) {
      const int u = (x >> b) & 255, v = (y >> b) & 255;
      add |= static_cast<uint32_t>(std::min(u + v, 255)) << b;
      sub |= static_cast<uint32_t>(std::max(u - v, 0)) << b;
    }
    ASSERT_EQ(AddBytesSaturated(x, y), add) << std::hex << x << " " << y;
    ASSERT_EQ(SubBytesSaturated(x, y), sub) << std::hex << x << " " << y;
  }
}

}  // namespace
