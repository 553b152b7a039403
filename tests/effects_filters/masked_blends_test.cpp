// The masked layer blends, each at a few frames against the pixels its
// rules give.
#include <gtest/gtest.h>

#include <algorithm>

#include "effects/effect_fixture.h"

namespace {

constexpr uint32_t kBack = 0x00204060;

int B(uint32_t p, int c) { return static_cast<int>((p >> (8 * c)) & 0xFF); }

class MaskedBlends : public EffectTest {
 protected:
  void Back() {
    Make(kW, kH, 16);
    SetSolidPicture(0, kBack, false);
  }
  // A picture on `layer` with the mask given per pixel.
  void Masked(int layer, int w, int h, const std::function<uint32_t(int, int)>& colour,
              const std::function<uint8_t(int, int)>& mask) {
    SetPicture(layer, w, h, colour);
    CPicture* p = C().GetLayerPicture(layer);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) p->mask[y * w + x] = mask(x, y);
  }
  void Place(int layer, int x, int y) {
    for (int k : {7, 15, 23}) L(layer)[k] = x;
    for (int k : {8, 16, 24}) L(layer)[k] = y;
  }
};

uint32_t Order(int x, int y) { return static_cast<uint32_t>((x * 16 + y * 3) & 0xFF) * 0x010101u; }
uint8_t Edge(int x, int) { return x == 2 ? 100 : 255; }

TEST_F(MaskedBlends, MaskAppearRevealsInTheOrderPicturesOrder) {
  Back();
  Masked(5, kW, kH, Coded, Edge);
  SetPicture(6, kW, kH, Order, false);
  C().layers[6][0] = 0;  // the order picture itself is not shown
  EXPECT_EQ(Start(5, 123, {10}), 0);  // the order layer is required
  EXPECT_EQ(L(5)[2], 0);
  for (bool invert : {false, true}) {
    // s = 1 at 50%: T = 0, so each byte's opacity is the order byte.
    ASSERT_EQ(Start(5, 123, {10, 6, 1, 0, 0, invert ? 1 : 0, 50, 50}), 1);
    Frames(2);
    ExpectScreen([&](int x, int y) {
      uint32_t out = 0;
      for (int c = 0; c < 4; ++c) {
        const int e = invert ? 255 - B(Order(x, y), c) : B(Order(x, y), c);
        const int a = (e * Edge(x, y)) >> 8;
        out |= static_cast<uint32_t>((B(kBack, c) * (256 - a) + B(Coded(x, y), c) * a) >> 8) << (8 * c);
      }
      return out;
    }, invert ? "inverted order" : "order");
  }
  // An order picture smaller than the screen draws nothing.
  SetPicture(6, kW - 1, kH, Order, false);
  C().layers[6][0] = 0;
  Frames(1);
  ExpectScreenIs(kBack, "small order picture");
}

TEST_F(MaskedBlends, DualMaskShowsOnlyWhereBothAreOpaqueFromItsTint) {
  Back();
  Masked(5, kW, kH, Coded, [](int x, int) { return static_cast<uint8_t>(x < 12 ? 255 : 0); });
  Masked(13, 8, kH, [](int, int) { return 0x00FFFFFFu; }, [](int x, int) { return static_cast<uint8_t>(x == 0 ? 0 : 255); });
  Place(13, 6, 0);
  C().layers[13][0] = 0;
  ASSERT_EQ(Start(5, 121, {10, 13, 100, 100, 0, 0, 1, 0, 0, 100, 150, 200}), 1);
  for (int frame : {0, 10}) {
    Frames(frame + 1 - L(5)[27]);
    const int e = frame == 0 ? 0 : 255;
    ExpectScreen([&](int x, int y) {
      if (x < 7 || x >= 12) return kBack;  // other transparent at 6, this one from 12 on
      uint32_t colour = 0;
      const int tint[3] = {200, 150, 100};
      for (int c = 0; c < 3; ++c) colour |= static_cast<uint32_t>(((B(Coded(x, y), c) * e) >> 8) + tint[c] * (255 - e) / 255) << (8 * c);
      const int a = (((255 * 256) >> 8) * 256) >> 8;
      uint32_t out = 0;
      for (int c = 0; c < 4; ++c) out |= static_cast<uint32_t>((a * B(colour, c) + (256 - a) * B(kBack, c)) >> 8) << (8 * c);
      return out;
    }, frame == 0 ? "tint" : "own colours");
  }
}

TEST_F(MaskedBlends, GhostRowOpacitiesFollowThePictureRowsWhereverItStands) {
  for (int placeY : {0, -3, 4}) {
    Back();
    Masked(5, kW, kH, Coded, [](int, int) { return static_cast<uint8_t>(255); });
    Place(5, 0, placeY);
    ASSERT_EQ(Start(5, 110, {10, 100, 100, 0, 0}), 1);  // top 256, bottom 0
    Frames(2);
    ExpectScreen([&](int x, int y) {
      const int r = y - placeY;
      if (r < 0 || r >= kH) return kBack;
      const int a = 256 + r * (0 - 256) / kH;
      if (a == 256) return Coded(x, r);
      const int q = (a * 255) >> 8;
      uint32_t out = 0;
      for (int c = 0; c < 4; ++c) out |= static_cast<uint32_t>(std::min(255, ((B(Coded(x, r), c) * q) >> 8) + ((B(kBack, c) * (256 - q)) >> 8))) << (8 * c);
      return out;
    }, ("ghost at y " + std::to_string(placeY)).c_str());
  }
}

TEST_F(MaskedBlends, MetalBandAddsItsProfileAlongItsTravel) {
  Back();
  Masked(5, kW, kH, [](int, int) { return 0x00101010u; }, [](int, int) { return static_cast<uint8_t>(255); });
  // Across the columns, band of 4, hard edges, colour (100, 50, 20); travel
  // = 16 + 4 = 20 over 20 frames, so at frame 10 e = 10: entries 6..9.
  ASSERT_EQ(Start(5, 112, {20, 1, 4, 0, 0, 0, 100, 50, 20}), 1);
  Frames(11);
  ExpectScreen([](int x, int) { return x >= 6 && x < 10 ? 0x00744224u : 0x00101010u; }, "hard band");
  // Soft edges of 50%: D = 2, the band ramps 0, 1/2 and back.
  ASSERT_EQ(Start(5, 112, {20, 1, 4, 50, 0, 0, 100, 50, 20}), 1);
  Frames(11);
  ExpectScreen([](int x, int) {
    if (x == 7 || x == 9) return 0x0042291Au;  // half of (100, 50, 20), truncated
    if (x == 8) return 0x00744224u;
    return 0x00101010u;
  }, "soft band");
  // A long band on a tall picture stays inside the profile it may write.
  Masked(5, kW, 400, [](int, int) { return 0x00101010u; }, [](int, int) { return static_cast<uint8_t>(255); });
  ASSERT_EQ(Start(5, 112, {20, 2, 100000, 10}), 1);
  Frames(12);
}

TEST_F(MaskedBlends, MeisaiShowsTheSceneShiftedInsideTheSilhouette) {
  for (int shift : {0, 3}) {
    Make(kW, kH, 16);
    SetPicture(0, kW, kH, Coded, false);
    Masked(5, 6, 4, [](int, int) { return 0x00FFFFFFu; }, [](int x, int) { return static_cast<uint8_t>(x == 1 ? 0 : 200); });
    Place(5, 4, 2);
    ASSERT_EQ(Start(5, 72, {1, shift}), 1);
    Frames(2);
    ExpectScreen([&](int x, int y) {
      const bool inside = x >= 4 && x < 10 - shift && y >= 2 && y < 6 && x != 5;
      return inside ? Coded(x + shift, y) : Coded(x, y);
    }, ("shift " + std::to_string(shift)).c_str());
  }
}

}  // namespace
