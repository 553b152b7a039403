// The background zoom, the clipped zoom, the growing shrunk picture and the
// radial zoom blur, against pixels worked out from their stepping rules.
#include <gtest/gtest.h>

#include <vector>

#include "effects/effect_fixture.h"

namespace {

using Zoom = EffectTest;

TEST_F(Zoom, BackgroundZoomRunsFromTheWholePictureToTheRectangle) {
  SetPicture(0, kW, kH, Coded);
  ASSERT_EQ(Start(0, 37, {20, 4, 2, 8, 4}), 1);
  Frame();
  ExpectScreen(Coded, "0% shows the whole picture");
  L(0)[27] = 20;
  Frame();
  // The right edge 16 + trunc((10000 x -5 + 5000) / 10000) = 12 and the
  // bottom 6: columns 4..11 over 16, rows 2..5 over 8.
  ExpectScreen([](int x, int y) { return Coded(4 + x / 2, 2 + y / 2); }, "100%: the rectangle");
  EXPECT_EQ(L(0)[2], 37);
  SetPicture(0, kW - 1, kH, Coded);
  FillScreen(0x00123456);
  L(0)[2] = 37;
  Frame();
  ExpectScreenIs(0x00123456, "a picture not of the screen's size is not drawn");
}

TEST_F(Zoom, ClipZoomShowsOneSideOfTheLine) {
  // Zoom 0% throughout: the picture as it is, inside the spans only.
  SetPicture(5, kW, kH, Coded);
  auto run = [&](std::vector<int32_t> p) {
    ASSERT_EQ(Start(5, 122, p), 1);
    Frame();
  };
  run({20, 0, 0, kW, kH, 0, 0, 0, 0, 6, 3, 0, 0});
  ExpectScreen([](int x, int y) { return y >= 3 ? Coded(x, y) : 0u; }, "no direction: (1, 0), rows from cy down");
  run({20, 0, 0, kW, kH, 0, 0, 0, 0, 6, 3, 0, 5});
  ExpectScreen([](int x, int y) { return x <= 6 ? Coded(x, y) : 0u; }, "dy > 0 with dx 0: columns 0..cx");
  run({20, 0, 0, kW, kH, 0, 0, 0, 0, 6, 3, 2, -1});
  // k = -2: X = trunc((r - 3) x -2 + 0.5) + 6; dy < 0 shows columns X..W-1.
  ExpectScreen(
      [](int x, int y) {
        const float v = static_cast<float>(y - 3) * -2.0f + 0.5f;
        const int from = static_cast<int>(v) + 6;
        return x >= from ? Coded(x, y) : 0u;
      },
      "slanted line");
}

TEST_F(Zoom, ClipZoomBoxAndItsBorder) {
  SetPicture(5, kW, kH, Coded);
  // Fixed box (2, 1) 5 x 3: columns 2..6, rows 1..3.
  ASSERT_EQ(Start(5, 122, {20, 0, 0, kW, kH, 0, 0, 0, 0, 2, 1, 5, 3, 1}), 1);
  Frame();
  ExpectScreen([](int x, int y) { return x >= 2 && x < 7 && y >= 1 && y < 4 ? Coded(x, y) : 0u; }, "box");
  // A moving box whose width crosses 0 at the middle frame draws nothing then.
  ASSERT_EQ(Start(5, 122, {20, 0, 0, kW, kH, 0, 0, 0, 0, 2, 1, 5, 3, 2, 2, 1, -5, 3}), 1);
  L(5)[27] = 10;
  FillScreen(0x00ABCDEF);
  C().PrintLayers(5, 5);
  ExpectScreenIs(0x00ABCDEF, "nothing at all");
  // A border of width 2 around the fixed box, solid white at level 100.
  ASSERT_EQ(Start(5, 122, {20, 0, 0, kW, kH, 0, 0, 0, 0, 4, 2, 6, 4, 1, 4, 2, 6, 4, 0, 0, 2}), 1);
  Frame();
  EXPECT_EQ(At(3, 1), 0x00FFFFFFu) << "top bar from (3, 1)";
  EXPECT_EQ(At(10, 2), 0x00FFFFFFu) << "top bar, second row";
  EXPECT_EQ(At(5, 4), Coded(5, 4)) << "inside";
  EXPECT_EQ(At(3, 4), 0x00FFFFFFu) << "left side";
  EXPECT_EQ(At(9, 4), 0x00FFFFFFu) << "right side";
  EXPECT_EQ(At(1, 4), 0u) << "outside";
}

TEST_F(Zoom, ShrunkPictureGrowsToTheScreen) {
  SetPicture(0, kW, kH, Coded);
  ASSERT_EQ(Start(0, 36, {20}), 1);  // (4, 2) 8 x 4: exactly half the screen
  Frame();
  ExpectScreen(
      [](int x, int y) {
        if (x < 4 || x >= 12 || y < 2 || y >= 6) return 0u;
        const int sx = (x - 4) * 2, sy = (y - 2) * 2;
        uint32_t out = 0;
        for (int c = 0; c < 3; ++c) {
          uint32_t sum = 0;
          for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) sum += (Coded(sx + dx, sy + dy) >> (8 * c)) & 0xFF;
          out |= (sum >> 2) << (8 * c);
        }
        return out;
      },
      "2 x 2 average");
  L(0)[27] = 20;
  Frame();
  ExpectScreen(Coded, "at the end the picture unchanged");
  // A rectangle of no exact fraction: nearest pixel, columns j x W / dw.
  ASSERT_EQ(Start(0, 36, {20, 2, 1, 10, 5}), 1);
  FillScreen(0);
  Frame();
  ExpectScreen(
      [](int x, int y) {
        if (x < 2 || x >= 12 || y < 1 || y >= 6) return 0u;
        const int j = x - 2, k = y - 1;
        return Coded(j * 16 / 10, (k * (8 * 256 / 5)) >> 8);
      },
      "nearest");
}

TEST_F(Zoom, RadialBlurBlendsWithTheScreenEnlarged) {
  SetPicture(0, kW, kH, Coded);
  ASSERT_EQ(Start(4, 74, {20, 8, 4, 90, 90, 100, 100}), 1);
  Frame();
  ExpectScreen(Coded, "zoom below 100 is 100: at level 100 the screen is unchanged");
  // 200% at level 100: the top-left quadrant (cx = 8, cy = 4) takes the
  // pixel half way to the centre, stepping from (4, 2) by half a pixel.
  ASSERT_EQ(Start(4, 74, {20, 8, 4, 200, 200, 100, 100}), 1);
  Frame();
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(At(x, y), Coded(4 + x / 2, 2 + y / 2)) << x << ", " << y;
}

}  // namespace
