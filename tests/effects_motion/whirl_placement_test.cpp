// The whirl of effect 105 on a layer placed off the origin: the picture
// whirls where the layer stands.
#include <gtest/gtest.h>

#include "effects/effect_fixture.h"

namespace {

using WhirlPlacement = EffectTest;

TEST_F(WhirlPlacement, PlacedLayerWhirlsInPlace) {
  Make(32, 32, 16);
  SetPicture(4, 16, 16, Coded);
  EffectLayer& r = L(4);
  r[7] = r[15] = r[23] = 10;
  r[8] = r[16] = r[24] = 12;
  ASSERT_EQ(Start(4, 105), 1);
  L(4)[27] = 20;  // the end: no twist, the picture as it stands
  Frame();
  // Right of the centre (16, 16) the rounding is exact: screen (x, 16)
  // shows the picture's pixel (x - 10, 16 - 12).
  for (int x = 17; x < 26; ++x) EXPECT_EQ(At(x, 16), Coded(x - 10, 4)) << x;
  EXPECT_EQ(At(16, 20), Coded(6, 8));
  EXPECT_EQ(At(27, 16), 0u) << "right of the picture";
}

}  // namespace
