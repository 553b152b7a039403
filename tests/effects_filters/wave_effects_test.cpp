// Waves, interference and shake: rows moved by the offsets their formulas
// give, bands kept in the record, the shake aiming at its targets.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/effect_fixture.h"
#include "effects/game_random.h"

namespace {

constexpr uint32_t kBack = 0x00204060;

class Waves : public EffectTest {
 protected:
  // A flat background over the whole screen on layer 0.
  void Back() { SetPicture(0, ScreenWidth, ScreenHeight, [](int, int) { return kBack; }, false); }
  void Place(int layer, int x, int y) {
    for (int k : {7, 15, 23}) L(layer)[k] = x;
    for (int k : {8, 16, 24}) L(layer)[k] = y;
  }
};

int Held(double v, int w) {
  const int off = static_cast<int>(v);
  return off <= -w ? 1 - w : off >= w - 1 ? w - 2 : off;
}

TEST_F(Waves, RasterMovesEveryScreenRowAndBlanksWhatItUncovers) {
  Make(32, 8, 16);
  SetPicture(0, 32, 8, Coded, false);
  ASSERT_EQ(Start(1, 23), 1);  // 0 to 64 over 60 frames, 64 held to 15
  EXPECT_EQ(L(1)[31], 15);
  Frame();
  ExpectScreen(Coded, "frame 0: no wave");
  ASSERT_EQ(Start(1, 23, {10, 0, 8}), 1);
  Frames(6);  // frame 5: A = 400, growing, so v = total - frame and s = -1
  ExpectScreen([](int x, int i) {
    const int off = Held(4.0 * std::cos(static_cast<double>(10 * 5 - i) * (6.28318 / 8 * 3.0)) + 0.5, 32);
    const int from = x - off;
    return from >= 0 && from < 32 ? Coded(from, i) : 0u;
  }, "frame 5");
  Make(800, 4, 16);
  ASSERT_EQ(Start(1, 23, {10, 0, 1000}), 1);
  EXPECT_EQ(L(1)[31], 399);
}

TEST_F(Waves, CharaRasterWavesThePictureRowsAtFullOpacity) {
  Make(32, 8, 16);
  Back();
  SetPicture(5, 12, 6, Coded);
  Place(5, 10, 1);
  ASSERT_EQ(Start(5, 107, {10, 5, 2, 300}), 1);
  Frames(5);  // frame 4
  const double A = 5 * 100 * 4 / 10;
  ExpectScreen([&](int X, int Y) {
    const int r = Y - 1;
    if (r < 0 || r >= 6) return kBack;
    const int off = Held(A * 0.01 * std::cos(1.0 / 8 * 18.84954 * 300 * 0.01 * (r + 4 * 2)) + 0.5, 32);
    const int px = X - 10 - off;
    return px >= 0 && px < 12 ? Coded(px, r) : kBack;
  }, "frame 4");
}

TEST_F(Waves, NoiseJittersRowsByOnePixelAtMost) {
  Make(32, 8, 16);
  Back();
  SetPicture(5, 32, 8, Coded);
  ASSERT_EQ(Start(5, 106, {20, 20}), 1);
  EXPECT_EQ(L(5)[30], 16);
  // No bands, no jitter: the picture as it is.
  ASSERT_EQ(Start(5, 106, {20, 0}), 1);
  Frames(2);
  ExpectScreen(Coded, "no bands, no jitter");
  ASSERT_EQ(Start(5, 106, {20, 0, 32, 2, 40, 50, 50, 0, 150}), 1);
  for (int f = 0; f < 4; ++f) {
    Frame();
    for (int y = 0; y < 8; ++y) {
      int shift = 99;
      for (int s : {-1, 0, 1}) {
        bool all = true;
        for (int x = 0; x < 32; ++x) {
          const int from = x - s;
          if (At(x, y) != (from >= 0 && from < 32 ? Coded(from, y) : kBack)) all = false;
        }
        if (all) shift = s;
      }
      EXPECT_NE(shift, 99) << "row " << y << " is not the picture moved by one pixel at most";
    }
  }
}

TEST_F(Waves, NoiseBandsLiveInTheRecordAndRespawn) {
  Make(32, 40, 16);
  SetPicture(5, 32, 40, Coded);
  ASSERT_EQ(Start(5, 106, {20, 3, 32, 2, 10, 0, 50, 3}), 1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(L(5)[45 + 8 * i], 40);
    EXPECT_LE(L(5)[45 + 8 * i], 59);
    EXPECT_EQ(L(5)[47 + 8 * i], 10);  // no variation
    EXPECT_LT(L(5)[46 + 8 * i], 30);
  }
  // A band whose life runs out and one that leaves the picture start anew.
  L(5)[45] = 1;
  L(5)[46 + 8] = 39;
  C().Calcu();
  EXPECT_GE(L(5)[45], 40);
  EXPECT_LT(L(5)[46 + 8], 30);
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(L(5)[48 + 8 * i], 30);
    EXPECT_LE(L(5)[48 + 8 * i], 100);
  }
}

TEST_F(Waves, CharaBureAimsAtItsTargetsAndKeepsShaking) {
  Make(32, 16, 16);
  Back();
  SetPicture(5, 4, 4, [](int, int) { return 0x00FF0000u; });
  Place(5, 10, 6);
  ASSERT_EQ(Start(5, 132, {4, 0, 0}), 1);
  for (int f = 0; f < 30; ++f) {
    Frame();
    EXPECT_EQ(At(10, 6), 0x00FF0000u) << "frame " << f;
    EXPECT_EQ(At(14, 6), kBack);
  }
  ASSERT_EQ(Start(5, 132, {4, 3, 2, 5, 0, 0}), 1);  // no variation: targets exactly +-3, +-2, steps of 5
  bool moved = false;
  for (int f = 0; f < 40; ++f) {
    EXPECT_TRUE(L(5)[53] == 3 || L(5)[53] == -3) << L(5)[53];
    EXPECT_TRUE(L(5)[54] == 2 || L(5)[54] == -2) << L(5)[54];
    EXPECT_EQ(L(5)[50], 5);
    Frame();
    if (At(10, 6) != 0x00FF0000u) moved = true;
  }
  EXPECT_TRUE(moved);  // well past its total of 4 frames
}

}  // namespace
