// The effects that print row by row are put and printed in bands of rows;
// the screen must be the one the whole put and then the whole print give,
// over screen sizes, layer rectangles cut by every edge and the effects'
// parameters.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "effect_fixture.h"
#include "effects/game_random.h"

namespace {

uint32_t Mix(uint32_t v) {
  v ^= v >> 16;
  v *= 0x7FEB352Du;
  v ^= v >> 15;
  v *= 0x846CA68Bu;
  return v ^ (v >> 16);
}

struct Rect {
  int sx, sy, w, h, dx, dy;
};

struct Case {
  int effect;
  std::vector<int32_t> params;
};

class BandedPrint : public EffectTest {
 protected:
  // Gives layer n a picture of w x h with random pixels and a mask of every
  // kind (0, 255 and between).
  void RandomPicture(int layer, int w, int h, uint32_t seed) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    std::vector<uint8_t> mask(px.size());
    for (size_t i = 0; i < px.size(); ++i) {
      px[i] = Mix(seed + static_cast<uint32_t>(i));
      const uint32_t m = Mix(seed * 7 + static_cast<uint32_t>(i)) % 4;
      mask[i] = m == 0 ? 0 : m == 1 ? 255 : static_cast<uint8_t>(Mix(static_cast<uint32_t>(i)) & 255);
    }
    ASSERT_TRUE(FillPicture(C().GetLayerPicture(layer), w, h, px.data(), mask.data()));
    C().SetLayerPicture(layer, layer);
  }

  // Three frames of the case on a w x h screen; the screen afterwards.
  std::vector<uint32_t> Run(int w, int h, const Case& c, const Rect& rect, bool bands) {
    GameSrand(5);  // the beach's waves start at random phases
    Make(w, h, 16);
    C().printInBands = bands;
    for (int i = 0; i < w * h; ++i) ScreenPixels[i] = Mix(0xABCDu + static_cast<uint32_t>(i));
    RandomPicture(0, w + 5, h + 9, 11);
    RandomPicture(1, w, h, 23);
    EXPECT_EQ(Start(0, c.effect, c.params), 1);
    for (int f = 0; f < 3; ++f) {
      EffectLayer& r = L(0);
      r[kLayerSrc] = rect.sx;
      r[kLayerSrc + 1] = rect.sy;
      r[kLayerSrc + 2] = rect.w;
      r[kLayerSrc + 3] = rect.h;
      r[kLayerDst] = rect.dx;
      r[kLayerDst + 1] = rect.dy;
      C().Calcu();
      C().FrameEnd();
      C().PrintLayers(0, 0);
      C().CheckEnd();
      C().CountUp(1);
    }
    return std::vector<uint32_t>(ScreenPixels, ScreenPixels + static_cast<size_t>(w) * h);
  }
};

TEST_F(BandedPrint, BandsGiveTheScreenOfTheWholePutAndPrint) {
  const Case cases[] = {
      {10, {}},
      {10, {20, 40, 80, 120, 30, 0}},
      {11, {}},
      {11, {20, 255, 0, 60}},
      {78, {20, 0}},
      {78, {20, 1, -90, 40, 200, 255, -255, 0}},
      {83, {}},
      {83, {20, 60, 10, 20, 30, 3, 30, 5, 7, 40, 30, 80, 60, 20, 50}},
  };
  const int sizes[][2] = {{37, 19}, {64, 40}, {130, 53}};
  for (const auto& size : sizes) {
    const int w = size[0], h = size[1];
    const Rect rects[] = {
        {0, 0, w, h, 0, 0},              // the whole screen
        {3, 5, w - 4, h - 9, 6, 7},      // inside
        {0, 0, w + 5, h + 9, -9, -13},   // cut on the left and the top
        {2, 1, w, h, w / 2, h - 17},     // cut on the right and the bottom
        {-4, -6, w, h, 5, 3},            // from before the picture's corner
        {0, 0, w, h, w + 1, 0},          // off the screen
        {0, 0, 0, 5, 0, 0},              // empty
    };
    for (const Case& c : cases)
      for (const Rect& rect : rects) {
        const std::string what = "effect " + std::to_string(c.effect) + " on " + std::to_string(w) + " x " +
                                 std::to_string(h) + " from (" + std::to_string(rect.sx) + ", " +
                                 std::to_string(rect.sy) + ") to (" + std::to_string(rect.dx) + ", " +
                                 std::to_string(rect.dy) + ")";
        const std::vector<uint32_t> whole = Run(w, h, c, rect, false);
        const std::vector<uint32_t> banded = Run(w, h, c, rect, true);
        ASSERT_EQ(banded.size(), whole.size());
        size_t i = 0;
        while (i < whole.size() && banded[i] == whole[i]) ++i;
        ASSERT_EQ(i, whole.size()) << what << ": pixel (" << i % w << ", " << i / w << ")";
      }
  }
}

// The bands change what the effect prints: a fade over a put picture still
// fades every row, those the picture covers and the rest.
TEST_F(BandedPrint, AFadeInBandsFadesTheRowsOutsideThePicture) {
  Make(20, 40, 16);
  for (int i = 0; i < 20 * 40; ++i) ScreenPixels[i] = 0x00808080;
  SetPicture(0, 20, 10, [](int, int) { return 0x00404040u; });
  ASSERT_EQ(Start(0, 11, {2, 0}), 1);  // halfway to black at the second frame
  L(0)[kLayerDst + 1] = 20;
  for (int f = 0; f < 2; ++f) {
    C().Calcu();
    C().FrameEnd();
    C().PrintLayers(0, 0);
    C().CheckEnd();
    C().CountUp(1);
  }
  EXPECT_LT(At(3, 5) & 0xFF, 0x80u);
  EXPECT_LT(At(3, 22) & 0xFF, 0x40u);
  EXPECT_LT(At(3, 35) & 0xFF, 0x80u);
}

}  // namespace
