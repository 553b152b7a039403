// The layer colour mappings: the wrapping multiply-and-add and the colour
// balance curves, blended through the picture's mask.
#include <gtest/gtest.h>

#include "effects/effect_fixture.h"
#include "effects/filters/effect_color_balance.h"

namespace {

// Runs two colour mappings on a one-colour picture over a flat background, so a single pixel per
// mask value tells the whole result. Scene builds both layers, Start sets the mapping going, and
// Column reads the pixels where the mask is 0, 128 or 255. Blend then mixes the expected mapped
// colour with the background, using the weights that belong to the mapping under test.
constexpr uint32_t kBack = 0x00204060;

class ColourMapping : public EffectTest {
 protected:
  // Layer 0 flat, layer 5 one colour with mask bytes 0, 128, 255 in the
  // first three columns and 255 beyond.
  void Scene(uint32_t colour) {
    Make(kW, kH, 16);
    SetSolidPicture(0, kBack, false);
    SetSolidPicture(5, colour);
    CPicture* p = C().GetLayerPicture(5);
    for (int y = 0; y < kH; ++y) p->mask[y * kW] = 0, p->mask[y * kW + 1] = 128;
  }
  uint32_t Column(int x) const { return At(x, 3); }
};

// Both products are summed before the shift. The callers pass weights that add up to 256, so a
// byte cannot overflow into the next one.
uint32_t Blend(uint32_t v, uint32_t d, int wv, int wd) {
  uint32_t out = 0;
  for (int c = 0; c < 4; ++c) out |= ((((v >> (8 * c)) & 0xFF) * wv + ((d >> (8 * c)) & 0xFF) * wd) >> 8) << (8 * c);
  return out;
}

TEST_F(ColourMapping, SaikeMultipliesAndAddsWithWrapping) {
  const struct {
    std::vector<int32_t> params;
    uint32_t colour, want;
  } cases[] = {
      {{1, 0, 0, 100, 100, 100}, 0x7F102030, 0x00102030},  // unchanged but for the fourth byte
      {{1}, 0x00C81040, 0x00902080},                          // 200%: 200 -> 144, 16 -> 32, 64 -> 128
      // +44, +0, -1 (an eased -2 truncates to -1)
      {{1, 0, 0, 100, 100, 100, 100, 100, 100, 300, 0, -2}, 0x00102030, 0x003C202F},
  };
  for (const auto& c : cases) {
    Scene(c.colour);
    ASSERT_EQ(Start(5, 130, c.params), 1);
    Frames(2);
    EXPECT_EQ(Column(0), kBack);
    // The weights here are mask + 1 and 255 - mask, so a mask of 255 gives the mapped colour
    // exactly. For the 200% case red is (144 * 129 + 32 * 127) >> 8 = 88.
    EXPECT_EQ(Column(1), Blend(c.want, kBack, 129, 127)) << std::hex << c.colour;
    EXPECT_EQ(Column(5), c.want) << std::hex << c.colour;
  }
}

TEST_F(ColourMapping, ColourBalanceCurvesByLuminance) {
  const struct {
    std::vector<int32_t> params;
    uint32_t colour, want;
  } cases[] = {
      {{1, 0, 0, 0}, 0x00102030, 0x00102030},                                        // strengths 0
      {{1, 256, 0, 0, 256, 0, 0, 1, 0, 0, 1}, 0x00000000, 0x00FF0000},              // curve 1 on black
      {{1, 256, 0, 0, 256, 0, 0, 1, 0, 0, 1}, 0x00FFFFFF, 0x00FFFFFF},              // and on white
      {{1, 512, 0, 0, 512, 0, 0, 1, 0, 0, 0}, 0x00102030, 0x00FF2030},              // 510, held at 255
      {{1, -300, -300, -300, -300, -300, -300, 1, 0, 0, 3, 3, 3}, 0x00404040, 0x00000000},
      // Keep the luminance with 255 on every channel: -29 red, +110 green, -255 blue.
      {{1, 256, 256, 256, 256, 256, 256, 1, 0, 0, 0, 0, 0, 1}, 0x00808080, 0x0063EE00},
  };
  for (const auto& c : cases) {
    Scene(c.colour);
    ASSERT_EQ(Start(5, 120, c.params), 1);
    Frames(2);
    EXPECT_EQ(Column(0), kBack);
    EXPECT_EQ(Column(1), Blend(c.want, kBack, 128, 128)) << std::hex << c.colour;
    // Here the weights are mask and 256 - mask, so even an opaque pixel keeps 1/256 of the
    // background: a mapped red of 255 over 32 ends as 254.
    EXPECT_EQ(Column(5), Blend(c.want, kBack, 255, 1)) << std::hex << c.colour;
  }
}

TEST_F(ColourMapping, ColourBalanceCurvesHoldTheirTableValues) {
  // The cast is unchecked and relies on number 120 being the colour balance effect.
  const auto* e = static_cast<const CEffectColorBalance*>(C().GetEffect(120));
  const struct {
    // Many rows sit on both sides of a step, where an index off by one would show: curve 2 falls
    // from 255 at 127 to 128 at 128.
    int curve, k, value;
  } rows[] = {{0, 9, 255},    {1, 0, 255},   {1, 255, 0},   {2, 127, 255},  {2, 128, 128}, {4, 127, 0},
              {5, 127, 254},  {5, 128, 254}, {6, 128, 0},   {6, 255, 254},  {7, 84, 255},  {7, 85, 253},
              {7, 254, 0},    {7, 255, 0},   {8, 84, 253},  {8, 170, 255},  {8, 171, 253}, {9, 169, 253},
              {9, 170, 255}};
  for (const auto& row : rows) EXPECT_EQ(e->Curve(row.curve, row.k), row.value) << row.curve << " at " << row.k;
}

TEST_F(ColourMapping, TwoLayersRunTheBalanceWithTheirOwnParameters) {
  Scene(0x00000000);
  SetSolidPicture(6, 0x00000000);
  ASSERT_EQ(Start(5, 120, {1, 256, 0, 0, 256, 0, 0, 1, 0, 0, 1}), 1);
  // Only blue has a strength, 128, and curve 0 gives 255, so the amount is 255 * 128 / 256 = 127,
  // or 0x7F.
  ASSERT_EQ(Start(6, 120, {1, 0, 0, 128, 0, 0, 128, 1, 0, 0, 0, 0, 0}), 1);
  L(6)[7] = L(6)[15] = L(6)[23] = 8;  // layer 6 covers the right half
  Frames(2);
  EXPECT_EQ(At(5, 3), Blend(0x00FF0000, kBack, 255, 1));
  // Layer 6 is drawn over the finished layer 5, hence the nested blend: 0x00FE0000 from below,
  // then 0x0000007E. Parameters shared between the layers would give both halves the same colour.
  EXPECT_EQ(At(9, 3), Blend(0x0000007F, Blend(0x00FF0000, kBack, 255, 1), 255, 1));
}

}  // namespace
