// The screen shake and the background sway, against shifted copies of a
// coded background.
#include <gtest/gtest.h>

#include "effects/effect_fixture.h"
#include "effects/motion/effect_haikei_yure.h"

namespace {

class Shake : public EffectTest {
 protected:
  void SetUp() override { Make(40, 24, 16); }
};

// The background of layer 0 shifted: pixel (x, y) shows the picture at
// (x - dx, y - dy) where that lies inside, else keeps `old`.
std::function<uint32_t(int, int)> Shifted(int dx, int dy, const std::function<uint32_t(int, int)>& old) {
  return [=](int x, int y) {
    const int sx = x - dx, sy = y - dy;
    return sx >= 0 && sx < 40 && sy >= 0 && sy < 24 ? Coded(sx, sy) : old(x, y);
  };
}

TEST_F(Shake, FollowsItsFourStepPatternAndEnds) {
  SetPicture(0, 40, 24, Coded);
  ASSERT_EQ(Start(5, 18, {20}), 1);
  // Frames 0..3 read entries 0, 3, 2, 1: -16, 12, 16, -12 (horizontal).
  const int want[4] = {-16, 12, 16, -12};
  for (int f = 0; f < 4; ++f) {
    Frame();
    ExpectScreen(Shifted(-want[f], 0, Coded), "horizontal");
  }
  ASSERT_EQ(Start(5, 18, {20, 1}), 1);
  Frame();
  ExpectScreen(Shifted(0, 16, Coded), "vertical: the first frame moves the screen down by 16 rows");
  // Without a picture the layer is switched off at the end; a loop rewinds.
  ASSERT_EQ(Start(6, 18, {3}), 1);
  L(6)[1] = -1;
  Frames(4);
  EXPECT_EQ(L(6)[2], 0);
  EXPECT_EQ(L(6)[0], 0);
  ASSERT_EQ(Start(5, 18, {3, 0, 1}), 1);
  Frames(10);
  EXPECT_EQ(L(5)[2], 18);
}

TEST_F(Shake, SwayOffsetsRunATriangleWave) {
  // Speed 25: a cycle of 4 frames; phase 0 gives m = 50 at frame 0, so +amplitude.
  const int64_t want[] = {20, 0, -20, 0, 20};
  for (int f = 0; f < 5; ++f) EXPECT_EQ(CEffectHaikeiYure::Offset(f, 25, 0, 20), want[f]) << f;
  EXPECT_EQ(CEffectHaikeiYure::Offset(0, 25, 25, 20), 0);
}

TEST_F(Shake, SwayMovesThePictureAndPatchesTheUncoveredStrips) {
  SetPicture(0, 40, 24, Coded);
  // dx = +8 (phase 0), dy = -4: speed 25 vertical with phase 0 gives +ay, so use a negative amplitude.
  ASSERT_EQ(Start(0, 100, {20, 8, -4}), 1);
  Frame();
  ExpectScreen(Shifted(8, -4, Coded), "unmoved picture in the strips");
  ASSERT_EQ(Start(0, 100, {20, 8, -4, 25, 25, 0, 0, 1, 9, 8, 7}), 1);
  Frame();
  ExpectScreen(Shifted(8, -4, [](int, int) { return 0x00090807u; }), "colour in the strips");
  // Mode 1 shifts the whole screen in place; the strips keep their old pixels.
  ASSERT_EQ(Start(0, 0), 1);
  ASSERT_EQ(Start(3, 100, {20, -6, 5, 25, 25, 1}), 1);
  Frame();
  ExpectScreen(Shifted(-6, 5, Coded), "mode 1");
  // Amplitude easing: frame 0 of a linear ease is amplitude 0.
  ASSERT_EQ(Start(3, 100, {20, -6, 5, 25, 25, 1, 0, 0, 0, 0, 0, 1}), 1);
  Frame();
  ExpectScreen(Coded, "no amplitude yet");
  Frames(9);
  Frame();  // frame 10 of 20: half the amplitude (-3, 2) at the wave's low point, m = 0
  ExpectScreen(Shifted(3, -2, Coded), "half amplitude");
}

}  // namespace
