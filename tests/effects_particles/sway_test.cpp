// Swaying pictures: the swing of the free end over the cycle, which end
// stays put, and the rows of the grass field at their depths with the base
// wave and a gust's bend.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/particles/effect_grass_plane.h"
#include "effects/particles/effect_soyosoyo.h"
#include "particle_fixture.h"

namespace {

class Sway : public ParticleTest {
 protected:
  void SetUp() override {
    ParticleTest::SetUp();
    Make(48, 16, 16);
    SetPicture(10, 8, 6, Coded);
    for (int k : {7, 15, 23}) {
      L(10)[k] = 20;
      L(10)[k + 1] = 5;
    }
  }
  // Row i of the picture drawn from x 20 + shift(i), black elsewhere.
  void ExpectRows(const std::function<int(int)>& shift, int rows, const char* what) {
    ExpectScreen(
        [&](int x, int y) {
          const int i = y - 5;
          if (i < 0 || i >= rows) return 0u;
          const int u = x - 20 - shift(i);
          return u >= 0 && u < 8 ? Coded(u, i) : 0u;
        },
        what);
  }
};

TEST_F(Sway, TheTopSwingsAndTheBottomStays) {
  ASSERT_EQ(Start(10, 92), 1);
  // The ease adds 0.5 and truncates toward zero: -10 shows as -9.
  const struct {
    int frame, top;
  } cases[] = {{0, -9}, {5, 0}, {10, 10}, {15, 0}, {20, -9}, {30, 10}};
  int at = 0;
  for (const auto& c : cases) {
    Frames(c.frame - at);
    at = c.frame;
    Frame();
    ++at;
    EXPECT_LT(L(10)[27], 20) << "loops";
    EffectLayer seen = L(10);  // as the frame's Print saw it
    seen[27] = c.frame % 20;
    const double swing = CEffectSoyosoyo::Swing(seen);
    ExpectRows([&](int i) { return i == 0 ? c.top : CEffectSoyosoyo::Offset(seen, swing, i, 6); }, 6,
               ("frame " + std::to_string(c.frame)).c_str());
    EXPECT_EQ(CEffectSoyosoyo::Offset(seen, swing, 5, 6), 0) << "the bottom row stays";
  }
}

TEST_F(Sway, ReversedAndShortSwings) {
  // The top stays put and the bottom swings.
  ASSERT_EQ(Start(10, 92, {20, 20, 10, 10, 50, 2, 1, -1, 1}), 1);
  Frames(10);
  Frame();
  ExpectRows([](int i) { return i == 0 ? 0 : static_cast<int>(10 * (1 - std::sin((6 - i) * 3.14159 / 6 * 0.5)) + 0.5); },
             6, "reversed at the far swing");
  // Out in 5 frames, back in 15.
  ASSERT_EQ(Start(10, 92, {20, 20, 10, 10, 25}), 1);
  L(10)[27] = 5;
  EXPECT_DOUBLE_EQ(CEffectSoyosoyo::Swing(L(10)), 10);
  L(10)[27] = 12;
  EXPECT_GT(CEffectSoyosoyo::Swing(L(10)), 0);
  // Only mode 2 draws.
  ASSERT_EQ(Start(10, 92, {20, 20, 10, 10, 50, 1}), 1);
  Frame();
  ExpectScreenIs(0, "mode 1");
}

TEST_F(Sway, GrassRowsAtTheirDepths) {
  Make(64, 40, 16);
  SetPicture(10, 16, 40, Coded);
  auto& grass = *Effect<CEffectGrassPlane>(93);
  ASSERT_EQ(Start(10, 93, {20, 20, 20, 500, 100, 0, 100, 0}), 1);
  EXPECT_NEAR(grass.Depth(0), 500, 1e-9);
  EXPECT_NEAR(grass.Depth(20), 100, 1e-9);
  for (int frame = 0; frame < 3; ++frame) {
    Frame();
    const double tau = frame / 40.0 * 31.4159;
    for (int row = 0; row < 40; ++row) {
      const double z = grass.Depth(row);
      const double base = static_cast<double>(static_cast<int64_t>(std::cos(z * 0.08 + tau) * (100 / z) * 100 + 0.5));
      ASSERT_EQ(grass.OffsetOf(row), static_cast<int>(base + 0.5)) << row;
    }
    EXPECT_LE(std::abs(grass.OffsetOf(0)), 20) << "far rows move a fifth as much";
    ExpectScreen(
        [&](int x, int y) {
          const int u = x - grass.OffsetOf(y);
          return u >= 0 && u < 16 ? Coded(u, y) : 0u;
        },
        "each row at its shift");
  }
  // A near depth of 0 would divide by zero: it is held to 1.
  ASSERT_EQ(Start(10, 93, {20, 20, 20, 500, 0}), 1);
  EXPECT_EQ(L(10)[33], 1);
  Frame();
  for (int row = 0; row < 40; ++row) EXPECT_LT(std::abs(grass.OffsetOf(row)), 100000) << row;
  // One gust: it bends the rows of its depth range by up to
  // 2 x strength x (near / depth) at its centre.
  ASSERT_EQ(Start(10, 93, {20, 20, 20, 500, 100, 0, 100, 1, 100, 0, 20}), 1);
  Frame();
  const CEffectGrassPlane::Gust g = grass.GustAt(0);  // where the frame's Print found it
  const double tau = 0;
  int bent = 0;
  for (int row = 0; row < 20; ++row) {
    const double z = grass.Depth(row);
    const double base = static_cast<double>(static_cast<int64_t>(std::cos(z * 0.08 + tau) * (100 / z) * 100 + 0.5));
    const double bend = grass.OffsetOf(row) - static_cast<int>(base + 0.5);
    EXPECT_LE(bend, 2 * g.strength * (100 / z) + 1) << row;
    EXPECT_GE(bend, -1) << row;
    // The bent rows run from the row of the far end of the range to the row
    // of its near end (both truncated).
    const double z0 = 500.0 / 400 * 20, lo = std::max(g.depth - g.halfRange, 1), hi = g.depth + g.halfRange;
    const int first = static_cast<int>(20 - (hi - 100) * z0 / hi), last = static_cast<int>(20 - (lo - 100) * z0 / lo);
    if (row < first || row > last) {
      EXPECT_LE(std::abs(bend), 1) << row << " at depth " << z << ", the gust at " << g.depth;
    }
    bent += bend > 1;
  }
  EXPECT_GT(bent, 0);
}

}  // namespace
