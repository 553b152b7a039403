// The ellipses, rings, boxes and flat colours: each frame must equal the
// painter called with the values worked out from the parameters.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "base/graphics/all_geo.h"
#include "base/graphics/ellipse_painters.h"
#include "effects/effect_fixture.h"

namespace {

class Shapes : public EffectTest {
 protected:
  void SetUp() override { Make(40, 30, 16); }

  // The screen after one frame of the story screen with frame number f.
  std::vector<uint32_t> FrameAt(int layer, int f) {
    L(layer)[27] = f;
    Frame();
    return {ScreenPixels, ScreenPixels + ScreenWidth * ScreenHeight};
  }
  // A black screen with the painter's drawing.
  std::vector<uint32_t> Painted(const std::function<void()>& paint) {
    FillScreen(0);
    paint();
    return {ScreenPixels, ScreenPixels + ScreenWidth * ScreenHeight};
  }
};

TEST_F(Shapes, EllipseMovesItsCentreRadiiColourAndLevel) {
  // End: centre (30, 20), radii (6, 4), colour (200, 100, 50), level 80;
  // start: centre (10, 10), radii (2, 2), colour (0, 0, 0), level 20.
  const std::vector<int32_t> p = {20, 30, 20, 6, 4, 200, 100, 50, 80, 10, 10, 0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 0, 20};
  ASSERT_EQ(Start(8, 87, p), 1);
  EXPECT_EQ(FrameAt(8, 0), Painted([] { g_pTransCircleFill->Paint(10, 10, 2, 2, 0, 0, 0, 20); }));
  EXPECT_EQ(FrameAt(8, 10), Painted([] { g_pTransCircleFill->Paint(20, 15, 4, 3, 100, 50, 25, 50); }));
  EXPECT_EQ(FrameAt(8, 20), Painted([] { g_pTransCircleFill->Paint(30, 20, 6, 4, 200, 100, 50, 80); }));
  EXPECT_EQ(L(8)[2], 87) << "stays after its total";
  // Only the total: a grey ellipse of radius 100 in the middle, here the whole screen.
  ASSERT_EQ(Start(8, 87, {20}), 1);
  EXPECT_EQ(FrameAt(8, 5), Painted([] { g_pTransCircleFill->Paint(20, 15, 100, 100, 128, 128, 128, 100); }));
  // The additive twin subtracts negative components.
  SetPicture(0, 40, 30, [](int, int) { return 0x00808080u; }, false);
  ASSERT_EQ(Start(8, 115, {20, 20, 15, 5, 5, -64, 10, 0, 100}), 1);
  Frame();
  const std::vector<uint32_t> got(ScreenPixels, ScreenPixels + 40 * 30);
  std::fill(ScreenPixels, ScreenPixels + 40 * 30, 0x00808080u);
  // The interpolation adds 0.5 and truncates toward zero: -64 becomes -63.
  g_pAddCircleFill->Paint(20, 15, 5, 5, -63, 10, 0, 100);
  for (int i = 0; i < 40 * 30; ++i) ASSERT_EQ(got[i], ScreenPixels[i]) << "pixel " << i % 40 << ", " << i / 40;
  EXPECT_LT(At(20, 15) >> 16, 0x80u) << "red is lowered";
}

TEST_F(Shapes, RingMovesBothEllipses) {
  const std::vector<int32_t> p = {10, 20, 15, 12, 10, 22, 15, 4, 3, 255, 0, 0, 60,
                                  10, 10, 12, 10, 0, 0, 6, 6, 2, 2, 0, 0, 0, 0, 255, 0, 0, 20};
  ASSERT_EQ(Start(9, 89, p), 1);
  EXPECT_EQ(FrameAt(9, 5), Painted([] { g_pTransTorusFill->Paint(15, 13, 9, 8, 17, 13, 3, 3, 128, 0, 128, 40); }));
  ASSERT_EQ(Start(9, 116, p), 1);
  EXPECT_EQ(FrameAt(9, 10), Painted([] { g_pAddTorusFill->Paint(20, 15, 12, 10, 22, 15, 4, 3, 255, 0, 0, 60); }));
}

TEST_F(Shapes, BoxShowsBetweenItsDelayAndMargin) {
  // 20 frames, delay 5, margin 5: drawn on frames 5..14, moving over 10 steps.
  const std::vector<int32_t> p = {20, 5, 5, 4, 4, 14, 8, 255, 255, 255, 0, 0, 0, 0, 0, 20, 10};
  ASSERT_EQ(Start(8, 114, p), 1);
  const auto black = Painted([] {});
  EXPECT_EQ(FrameAt(8, 4), black);
  EXPECT_EQ(FrameAt(8, 5), Painted([] { TransBoxFill(0, 0, 4, 4, 255, 255, 255, 100); }));
  EXPECT_EQ(FrameAt(8, 10), Painted([] { TransBoxFill(10, 5, 9, 6, 128, 128, 128, 100); }));
  EXPECT_EQ(FrameAt(8, 14), Painted([] { TransBoxFill(18, 9, 13, 7, 26, 26, 26, 100); }));
  EXPECT_EQ(FrameAt(8, 15), black);
  ASSERT_EQ(Start(8, 114, {20, 10, 10}), 1);
  EXPECT_EQ(FrameAt(8, 10), black) << "delay plus margin at the total: never drawn";
  // 118 hands the box's values to the ellipse painter: radii = width, height.
  ASSERT_EQ(Start(8, 118, {20, 0, 0, 10, 5, 10, 5, 9, 9, 9, 9, 9, 9, 20, 15, 20, 15}), 1);
  EXPECT_EQ(FrameAt(8, 3), Painted([] { g_pTransCircleFill->Paint(20, 15, 10, 5, 9, 9, 9, 100); }));
}

TEST_F(Shapes, FlatColourFillsTheScreen) {
  for (int number : {88, 117}) {
    SetPicture(0, 40, 30, Coded, false);
    ASSERT_EQ(Start(8, number, {255}), 1);
    EXPECT_EQ(L(8)[28], 9999);
    Frame();
    ExpectScreenIs(0x00FFFFFF, "green and blue follow red");
    ASSERT_EQ(Start(8, number, {0x101, 2, -1}), 1);
    Frame();
    ExpectScreenIs(0x000102FF, "each colour's low byte");
  }
}

}  // namespace
