// The scaled, the rotated and the perspective layer: where the pixels of a
// small coded picture land, and how each drawing kind blends them.
#include <gtest/gtest.h>

#include <vector>

#include "effects/effect_fixture.h"

namespace {

class Transform : public EffectTest {
 protected:
  void SetUp() override { Make(24, 16, 16); }
  void Place(int layer, int x, int y) {
    EffectLayer& r = L(layer);
    r[7] = r[15] = r[23] = x;
    r[8] = r[16] = r[24] = y;
  }
  // A 4 x 2 picture with a mask, its pixel (0, 0) the colour key.
  void SmallPicture(int layer, uint8_t maskValue = 255) {
    std::vector<uint32_t> px(8);
    for (int i = 0; i < 8; ++i) px[i] = Coded(i % 4, i / 4);
    std::vector<uint8_t> mask(8, maskValue);
    ASSERT_TRUE(FillPicture(C().GetLayerPicture(layer), 4, 2, px.data(), mask.data()));
    C().SetLayerPicture(layer, layer);
  }
  // Picture pixel (i, j) at screen (x0 + i, y0 + j), background 0.
  std::function<uint32_t(int, int)> PlacedAt(int x0, int y0, uint32_t background = 0) {
    return [=](int x, int y) {
      const int i = x - x0, j = y - y0;
      return i >= 0 && i < 4 && j >= 0 && j < 2 ? Coded(i, j) : background;
    };
  }
};

TEST_F(Transform, ScaledLayerStandsOnItsPivot) {
  SmallPicture(6);
  Place(6, 3, 1);
  ASSERT_EQ(Start(6, 65, {20}), 1);
  Frame();
  // Pivot (2, 1) of the picture on (12 + 3, 8 + 1).
  ExpectScreen(PlacedAt(13, 8), "100% where the layer stands");
  ASSERT_EQ(Start(6, 65, {20, 0, 0, 200, 200}), 1);
  Frame();
  ExpectScreen(
      [](int x, int y) {
        const int i = x - 11, j = y - 7;
        return i >= 0 && i < 8 && j >= 0 && j < 4 ? Coded(i / 2, j / 2) : 0u;
      },
      "200%");
  ASSERT_EQ(Start(6, 65, {20, 0, 0, 0, 0}), 1);
  Frame();
  int drawn = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 24; ++x) drawn += At(x, y) != 0;
  EXPECT_EQ(drawn, 1) << "0% is drawn at 0.1%: one pixel";
}

TEST_F(Transform, ScaledLayerKindsLevelsAndOffsets) {
  SetPicture(0, 24, 16, [](int, int) { return 0x00204060u; }, false);
  SmallPicture(6, 128);
  // Kind 2 at level 50 through the mask: a = (128 x 128) >> 8 = 64.
  ASSERT_EQ(Start(6, 65, {20, 0, 0, 100, 100, 100, 100, 0, 0, 2, 50}), 1);
  Frame();
  const uint32_t s = Coded(1, 0), d = 0x00204060;
  uint32_t want = 0;
  for (int c = 0; c < 3; ++c) {
    const uint32_t sc = (s >> (8 * c)) & 0xFF, dc = (d >> (8 * c)) & 0xFF;
    want |= ((sc * 64 >> 8) + (dc * 191 >> 8)) << (8 * c);
  }
  EXPECT_EQ(At(11, 7), want);
  // Kind 2 without a mask plane: keyed, not blended.
  std::vector<uint32_t> px(8, 0x00102030);
  px[1] = 0x00FFFFFF;
  ASSERT_TRUE(FillPicture(C().GetLayerPicture(6), 4, 2, px.data(), nullptr));
  ASSERT_EQ(Start(6, 65, {20, 0, 0, 100, 100, 100, 100, 0, 0, 2, 50}), 1);
  Frame();
  EXPECT_EQ(At(10, 7), 0x00204060u) << "the key is skipped";
  EXPECT_EQ(At(11, 7), 0x00FFFFFFu) << "the rest copied";
  // Colour offset: red +50 (saturating), green -64 (eased to -63: the
  // rounding adds 0.5 and truncates toward zero), blue +1, on kind 0.
  ASSERT_EQ(Start(6, 65, {20, 0, 0, 100, 100, 100, 100, 0, 0, 0, 100, 100, 0, 0, 1, 50, -64, 1}), 1);
  Frame();
  EXPECT_EQ(At(10, 7), 0x00420031u);
  EXPECT_EQ(At(11, 7), 0x00FFC0FFu);
}

TEST_F(Transform, TurnedLayerRotatesAboutItsPivotWhereTheLayerStands) {
  SmallPicture(6);
  Place(6, -5, 2);
  ASSERT_EQ(Start(6, 64, {20}), 1);
  Frame();
  ExpectScreen(PlacedAt(12 - 5 - 2, 8 + 2 - 1), "angle 0: the picture where the layer stands");
  // 90 degrees: picture (u, v) = (px - (r - ey), py + (c - ex)): the right
  // side upward. The pivot (2, 1) stays on (7, 10).
  auto turned = [](int x, int y) {
    const int u = 2 - (y - 10), v = 1 + (x - 7);
    return u >= 0 && u < 4 && v >= 0 && v < 2 ? Coded(u, v) : 0u;
  };
  for (int angle : {90, -270}) {
    ASSERT_EQ(Start(6, 64, {20, angle}), 1);
    Frame();
    ExpectScreen(turned, "90 degrees");
  }
  // Zoom 0 is 1%: only the pivot's pixel is hit.
  ASSERT_EQ(Start(6, 64, {20, 0, 0, 0, 0, 0}), 1);
  Frame();
  EXPECT_EQ(At(7, 10), Coded(2, 1));
  EXPECT_EQ(At(6, 10), 0u);
}

TEST_F(Transform, TurnedLayerBlendsThroughItsMask) {
  SetPicture(0, 24, 16, [](int, int) { return 0x00204060u; }, false);
  SmallPicture(6, 200);
  ASSERT_EQ(Start(6, 64, {20, 0, 0, 0, 0, 100, 100, 2, 50}), 1);
  Frame();
  // a = (200 x (50 x 256 / 100)) >> 8 = 100; (s a >> 8) + (d (256 - a) >> 8).
  const uint32_t s = Coded(1, 1), d = 0x00204060;
  uint32_t want = 0;
  for (int c = 0; c < 3; ++c) {
    const uint32_t sc = (s >> (8 * c)) & 0xFF, dc = (d >> (8 * c)) & 0xFF;
    want |= ((sc * 100 >> 8) + (dc * 156 >> 8)) << (8 * c);
  }
  EXPECT_EQ(At(11, 8), want);
  // A cubic path moves the pivot: at the end by (400, 100); here (4, 1).
  SmallPicture(6);
  ASSERT_EQ(Start(6, 64, {2, 0, 0, 0, 0, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3,
                          0, 0, 1, 0, 2, 1, 4, 1}),
            1);
  Frames(2);
  Frame();
  ExpectScreen(PlacedAt(12 + 4 - 2, 8 + 1 - 1, 0x00204060), "path end");
}

TEST_F(Transform, PerspectivePlaneSteps) {
  SetPicture(4, 24, 16, Coded);
  ASSERT_EQ(Start(4, 67, {20}), 1);
  Frame();
  ExpectScreen(Coded, "g = h = 0, distance 100, 100%: unchanged");
  // Zoom 200 with g = h: every row steps half a pixel, rows advance by a half.
  ASSERT_EQ(Start(4, 67, {20, 0, 0, 100, 200}), 1);
  Frame();
  ExpectScreen(
      [](int x, int y) {
        const int sourceRow = static_cast<int>(y * 0.5 + 0.5);
        return Coded(12 + (x - 12) / 2 - ((x - 12) < 0 && (x - 12) % 2 ? 1 : 0), sourceRow);
      },
      "flat band at 200%");
}

}  // namespace
