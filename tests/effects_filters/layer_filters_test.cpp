// The layer filters drawn through the picture blitters: each draws its own
// layer picture with the blitter and the eased level its rules name.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/graphics/blit_pixel.h"
#include "effects/effect_ease.h"
#include "effects/effect_fixture.h"

namespace {

constexpr uint32_t kBack = 0x00204060;

// Mask bytes of the test picture: a transparent column, a half one and the
// rest opaque.
uint8_t MaskAt(int x, int) { return x == 0 ? 0 : x == 1 ? 128 : 255; }

class LayerFilters : public EffectTest {
 protected:
  // Layer 0 a flat background; layer `layer` a kW x kH picture with the
  // mask above (or none).
  void Scene(int layer, bool masked = true) {
    Make(kW, kH, 16);
    SetSolidPicture(0, kBack, false);
    SetPicture(layer, kW, kH, Coded, false);
    if (masked) {
      CPicture* p = C().GetLayerPicture(layer);
      p->CreateMaskBuffer(kW * kH);
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) p->mask[y * kW + x] = MaskAt(x, y);
      p->maskValid = 1;
    }
  }
  // Runs frames until the layer's counter shows `frame`, then one more to draw it.
  void DrawFrame(int layer, int frame) { Frames(frame + 1 - L(layer)[27]); }
};

TEST_F(LayerFilters, TransDrawsAtAFixedOpacityThroughTheMaskOrOpaque) {
  const struct {
    int layer, percent, level;
  } cases[] = {{5, 50, 128}, {5, 150, 256}, {5, -5, 0}, {2, 30, 76}};
  for (const auto& c : cases) {
    Scene(c.layer);
    ASSERT_EQ(Start(c.layer, 8, {20, c.percent}), 1);
    EXPECT_EQ(L(c.layer)[28], 1);
    Frames(3);
    const bool opaque = c.layer == 2;
    ExpectScreen([&](int x, int y) {
      if (opaque) return blit::Trans(Coded(x, y), kBack, c.level);
      return c.level == 0 ? kBack : blit::TransMask(Coded(x, y), kBack, MaskAt(x, y), c.level);
    }, ("trans " + std::to_string(c.percent)).c_str());
  }
  // On a layer that is off it stays off and draws nothing.
  Scene(5);
  C().SetLayerPicture(5, -1);
  ASSERT_EQ(Start(5, 8), 1);
  EXPECT_EQ(L(5)[0], 0);
  Frames(2);
  ExpectScreenIs(kBack, "layer off");
}

TEST_F(LayerFilters, CTransFadesAndCutsToItsMovingClip) {
  Scene(5);
  ASSERT_EQ(Start(5, 9), 1);  // 100% to 50% over 20 frames
  for (int frame : {0, 10, 20}) {
    DrawFrame(5, frame);
    const int level = (100 - frame * 50 / 20) * 256 / 100;
    ExpectScreen([&](int x, int y) { return blit::TransMask(Coded(x, y), kBack, MaskAt(x, y), level); },
                 ("ctrans frame " + std::to_string(frame)).c_str());
  }
  // A clip from (4, 2, 6, 3) to (4, 2, 0, 3): the picture shows only inside
  // it and vanishes when the width drops below 1.
  Scene(5, false);
  ASSERT_EQ(Start(5, 9, {10, 100, 100, 0, 0, 1, 4, 2, 0, 3, 4, 2, 6, 3}), 1);
  DrawFrame(5, 5);  // width 3
  ExpectScreen([](int x, int y) { return x >= 4 && x < 7 && y >= 2 && y < 5 ? Coded(x, y) : kBack; }, "clip at frame 5");
  DrawFrame(5, 10);
  ExpectScreenIs(kBack, "clip of width 0");
  // A clip outside the destination draws nothing.
  ASSERT_EQ(Start(5, 9, {10, 100, 100, 0, 0, 1, 40, 2, 5, 3}), 1);
  Frames(3);
  ExpectScreenIs(kBack, "clip outside");
}

TEST_F(LayerFilters, ColourAddAndAddSubFollowTheirEasedValues) {
  Scene(5);
  ASSERT_EQ(Start(5, 99, {20, 0}), 1);  // all colours 0: the picture unchanged
  Frames(2);
  ExpectScreen([](int x, int y) { return blit::TransMask(Coded(x, y), kBack, MaskAt(x, y), 256); }, "no colour");
  Scene(5);
  ASSERT_EQ(Start(5, 99, {10, 100, -50, 20, 0, 0, 0}), 1);
  DrawFrame(5, 5);
  ExpectScreen([](int x, int y) {
    const uint32_t c = blit::Offset(Coded(x, y), 50, -24, 10);  // -25 + 0.5 truncates to -24
    const int m = MaskAt(x, y);
    return m == 0 ? kBack : m == 255 ? c : blit::Mix(c, kBack, m, 255 - m);
  }, "colour add halfway");
  // Strength from 100 to -100: nothing at the middle frame, then subtracts.
  Scene(5);
  ASSERT_EQ(Start(5, 131, {10, -100, 100}), 1);
  DrawFrame(5, 5);
  ExpectScreenIs(kBack, "strength 0");
  DrawFrame(5, 10);  // -99 (the eased -100 truncates up): weight 253
  ExpectScreen([](int x, int y) {
    const int m = MaskAt(x, y);
    if (m == 0) return kBack;
    const uint32_t t = blit::PerByte(Coded(x, y), 0, [](int a, int) { return (a * 253) >> 8; });
    return blit::MixSplit(blit::SubSat(kBack, t), kBack, m, 256 - m);
  }, "subtracted");
}

uint32_t GreyLevelRef(uint32_t s, uint32_t d, int m, int k, int r, int g, int b) {
  // The plain grey fills all four bytes; the tinted one leaves the fourth 0.
  const int grey = blit::Grey(s);
  const uint32_t tone = r == 256 ? blit::Splat(grey)
                                 : blit::Limit((grey * b) >> 8) | blit::Limit((grey * g) >> 8) << 8 | blit::Limit((grey * r) >> 8) << 16;
  const uint32_t t = blit::Mix(tone, s, k, 256 - k);
  return m == 0 ? d : m == 255 ? t : blit::Mix(t, d, m + 1, 255 - m);
}

TEST_F(LayerFilters, CharaGreyAndSepiaRunToTheirFullLook) {
  for (int effect : {124, 127}) {
    Scene(5);
    ASSERT_EQ(Start(5, effect), 1);
    const int r = effect == 124 ? 256 : 107, g = effect == 124 ? 256 : 74, b = effect == 124 ? 256 : 43;
    for (int frame : {0, 10, 20}) {
      DrawFrame(5, frame);
      const int k = frame * 256 / 20;
      ExpectScreen([&](int x, int y) { return GreyLevelRef(Coded(x, y), kBack, MaskAt(x, y), k, r, g, b); },
                   (std::to_string(effect) + " frame " + std::to_string(frame)).c_str());
    }
  }
  // An end level of 101 percent is still level 256.
  Scene(5);
  ASSERT_EQ(Start(5, 124, {4, 0, 0, 101, 101}), 1);
  Frames(2);
  ExpectScreen([](int x, int y) { return GreyLevelRef(Coded(x, y), kBack, MaskAt(x, y), 256, 256, 256, 256); }, "101 percent");
}

TEST_F(LayerFilters, CharaFlashAlternatesWithItsSilhouetteUntilTheTotal) {
  Scene(5);
  ASSERT_EQ(Start(5, 90, {6, 0x1FF, 0x10, 0x20, 2, 1}), 1);  // 2 normal, 1 silhouette
  for (int frame = 0; frame <= 7; ++frame) {
    DrawFrame(5, frame);
    const bool silhouette = frame < 6 && frame % 3 == 2;
    ExpectScreen([&](int x, int y) {
      const int m = MaskAt(x, y);
      if (silhouette) return m != 0 ? 0x00FF1020u : kBack;  // where the mask differs from its first byte
      return blit::Mask(Coded(x, y), kBack, m);
    }, ("flash frame " + std::to_string(frame)).c_str());
  }
}

}  // namespace
