// The cloud ceiling's rows in perspective, its scroll, tint and mask, and
// the beach's foam spans and their blend.
#include <gtest/gtest.h>

#include <cmath>

#include "base/graphics/blit_kernels.h"
#include "effects/particles/effect_beach.h"
#include "effects/particles/effect_cloud.h"
#include "particle_fixture.h"

namespace {

using Plane = ParticleTest;

TEST_F(Plane, CloudRowsScrollAndTint) {
  Make(40, 200, 16);
  SetPicture(10, 16, 200, Coded);
  auto& cloud = *Effect<CEffectCloud>(82);
  ASSERT_EQ(Start(10, 82, {9999, 200, 0, 50, 200, 100, 50}), 1);
  EXPECT_EQ(L(10)[35], 101);
  ASSERT_EQ(Start(10, 82), 1);
  // Near the texture's own size at the top, a fifth at the last row.
  EXPECT_NEAR(cloud.RowOf(L(10), 0, 200, 16, 200).step / 65536.0, 1.0, 0.01);
  EXPECT_EQ(cloud.RowOf(L(10), 199, 200, 16, 200).step, 5 * 65536);
  Frame();
  EXPECT_EQ(cloud.OffsetY(), 0) << "frame 0 does not scroll";
  // Row 199 samples every fifth texel of texture row (500 - 100) mod 200.
  for (int x = 0; x < 40; ++x) ASSERT_EQ(At(x, 199), Coded((5 * x) % 16, 0)) << x;
  Frames(3);
  EXPECT_EQ(cloud.OffsetY(), 150) << "half a texel a frame";
  EXPECT_EQ(L(10)[27], 1) << "set back to 0 each Print: the counter never reaches the total";
  // Tinted toward the horizon: red loses nothing at row 0, 50 at row 100
  // and 100 at row 199.
  ASSERT_EQ(Start(10, 82, {9999, 200, 0, 50, 200, 100, 500, 100, 0, 1, -100, 0, 0, 0}), 1);
  EXPECT_EQ(cloud.RowOf(L(10), 0, 200, 16, 200).sub, 0u);
  EXPECT_EQ(cloud.RowOf(L(10), 100, 200, 16, 200).sub, 50u << 16);
  EXPECT_EQ(cloud.RowOf(L(10), 199, 200, 16, 200).sub, 100u << 16);
}

TEST_F(Plane, CloudThroughTheMask) {
  Make(32, 20, 16);
  SetMaskedPicture(10, 8, 8, [](int, int) { return 0x00C86432u; }, [](int, int) { return uint8_t{128}; });
  ASSERT_EQ(Start(10, 82, {9999, 20, 0, 50, 200, 100, 500, 100, 1}), 1);
  Frame();
  ExpectScreen([](int, int) { return 0x00643219u; }, "half the colour over black");
}

TEST_F(Plane, BeachFoamSpans) {
  EXPECT_EQ(CEffectBeach::Foam(0x00FFFFFF, 0, 20), 0x00CBCBCBu) << "keeps 102 / 128";
  EXPECT_EQ(CEffectBeach::Foam(0x00FFFFFF, 0, 36), 0x00A1A1A1u) << "keeps 81 / 128";
  EXPECT_EQ(CEffectBeach::Foam(0, 0x00FF8000, 20), 0x00331900u);
  Make(120, 30, 16);
  const uint32_t sand = 0x00C0B080;
  // The beach on layer 2, which is put without a mask.
  SetPicture(2, 120, 30, [=](int, int) { return sand; }, false);
  const uint32_t foam = 0x0080C0FF;
  // No reach and no ripple: both edges on the shore, nothing tinted.
  ASSERT_EQ(Start(2, 83, {20, 20, 128, 192, 255, 0, 30, 30, 43, 0, 0, 0, 0, 70, 100}), 1);
  Frames(3);
  ExpectScreenIs(sand, "nothing tinted");
  // Reaches without ripples, no perspective: span 1 from the nearer wave's
  // edge, span 2 from the further one to the shore at x 70.
  auto& beach = *Effect<CEffectBeach>(83);
  ASSERT_EQ(Start(2, 83, {20, 20, 128, 192, 255, 5, 20, 30, 43, 40, 20, 0, 0, 70, 100}), 1);
  for (int frame = 0; frame < 4; ++frame) {
    Frame();
    const double R1 = (std::cos(6.28318 * beach.Wave(0) / 2048) + 1) * 40 * 0.5;
    const double R2 = (std::cos(6.28318 * beach.Wave(1) / 2048) + 1) * 20 * 0.5;
    const int e1 = static_cast<int>(70 - R1), e2 = static_cast<int>(70 - R2);
    const int lo = std::min(e1, e2), hi = std::max(e1, e2);
    ExpectScreen(
        [&](int x, int y) {
          if (y < 5 || y >= 25) return sand;
          if (x >= lo && x < hi) return CEffectBeach::Foam(sand, foam, 20);
          if (x >= hi && x < 70) return CEffectBeach::Foam(sand, foam, 36);
          return sand;
        },
        ("frame " + std::to_string(frame)).c_str());
  }
  EXPECT_EQ(C().GetEffect(83)->GetKind(), 1);
  ASSERT_EQ(Start(2, 83, {20, 500}), 1);
  EXPECT_EQ(L(2)[30], 100) << "the opacity is a percent";
}

}  // namespace

namespace {

// The packed foam path gives the plain path's pixels byte for byte, over a
// screen of every byte value and spans of every length and alignment.
TEST_F(Plane, BeachPackedFoamEqualsThePlainOne) {
  Make(203, 40, 16);
  auto seeded = [](int x, int y) { return static_cast<uint32_t>(x * 2654435761u ^ y * 40503u) * 2246822519u; };
  for (const int a : {0, 1, 20, 37, 63, 99, 100}) {
    std::vector<uint32_t> plain;
    for (const bool simd : {false, true}) {
      SetBlitSimd(simd);
      GameSrand(5);
      Make(203, 40, 16);
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 203; ++x) ScreenPixels[y * 203 + x] = seeded(x, y);
      ASSERT_EQ(Start(6, 83, {20, a, 255, 7, 130, 0, 40, 30, 43, 120, 90, 100, 100, 150, 40}), 1);
      C().layers[6][kLayerFrame] = 0;
      C().GetEffect(83)->Print(C().layers[6], 6);
      std::vector<uint32_t> got(ScreenPixels, ScreenPixels + 203 * 40);
      if (!simd) {
        plain = got;
      } else {
        ASSERT_EQ(got, plain) << "opacity " << a;
      }
    }
  }
  SetBlitSimd(true);
}

}  // namespace
