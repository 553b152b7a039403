// The particle and weather effects with packed paths give the bytes of
// their plain path: each run twice, with the packed paths off and on, with
// the same random draws, over a masked picture placed off the origin.
#include <gtest/gtest.h>

#include "base/graphics/blit_kernels.h"
#include "particle_fixture.h"

namespace {

using PackedParticleRows = ParticleTest;

uint32_t Coded(int x, int y) { return static_cast<uint32_t>(x * 0x0B1D3 + y * 0x2F07 + x * y * 0x101) ^ 0x5A000000u; }

TEST_F(PackedParticleRows, EffectsEqualTheirPlainPath) {
  const std::vector<std::vector<int32_t>> runs = {
      // effect, then its parameters
      {29}, {29, 30, 1, 100, 0, 0, 0, 13, 3, 90, 40}, {29, 30, 1, 80, 20, 0, 0, 0, 0, 200, 200},
      {102}, {102, 20, 3, 300, 30, -13, 20, 30, 40, 50}, {102, 20, 4, 200, 15, 11, 60, 10, 0, 0},
      {42}, {42, 0, 7, 40, 33, 10, 12}, {15}, {15, 15, 1}, {15, 3, 0},
      {78, 20, 5}, {78, 20, 5, 255, -90, 40, -200, 30, 0, -1, 0, 0}, {78, 20, 0, 60, 60, 60},
      {83}, {83, 20, 60, 10, 20, 30, 3, 30, 5, 7, 40, 30, 80, 60, 20, 50}, {83, 20, 100, 255, 255, 255},
  };
  for (const auto& run : runs) {
    for (int frame : {1, 6, 13}) {
      std::vector<uint32_t> screens[2];
      for (int simd = 0; simd < 2; ++simd) {
        SetBlitSimd(simd == 1);
        WriteDwq("sys/kirakira", 64, 64, [](int x, int y) { return static_cast<uint32_t>((x * 7 + y * 13) % 300 % 256); });
        GameSrand(77);
        Make(83, 47, 16);
        SetPicture(0, 83, 47, Coded, false);
        SetPlacedMaskedPicture(5, [](int x, int y) { return Coded(y, x) | 0x3F000000u; });
        std::vector<int32_t> params(run.begin() + 1, run.end());
        ASSERT_EQ(Start(5, run[0], params), 1);
        Frames(frame + 1);
        screens[simd].assign(ScreenPixels, ScreenPixels + 83 * 47);
      }
      SetBlitSimd(true);
      EXPECT_EQ(screens[0], screens[1]) << "effect " << run[0] << " (" << run.size() << " words) frame " << frame;
    }
  }
}

// Dappled light where both masks are opaque over whole groups of eight, one
// mask is, or neither: the packed row's short cut for opaque groups against
// the plain loop.
TEST_F(PackedParticleRows, DappledLightOverOpaqueRunsEqualsThePlainPath) {
  const std::vector<std::vector<int32_t>> runs = {{20, 5}, {20, 5, 255, -90, 40, -200, 30, 0}, {20, 5, -255, 0, 255}};
  for (const auto& params : runs) {
    std::vector<uint32_t> screens[2];
    for (int simd = 0; simd < 2; ++simd) {
      SetBlitSimd(simd == 1);
      Make(83, 47, 16);
      SetPicture(0, 83, 47, Coded, false);
      SetPicture(5, 83, 47, [](int x, int y) { return Coded(y, x); });
      CPicture* p = C().GetLayerPicture(5);
      for (int y = 0; y < 47; ++y)
        for (int x = 0; x < 83; ++x)
          p->mask[y * 83 + x] = static_cast<uint8_t>(y % 3 == 0 ? (x * 9 + y * 23) & 0xFF : (x + y) % 29 < 20 ? 255 : x % 2 * 200);
      ASSERT_EQ(Start(5, 78, params), 1);
      Frames(8);
      screens[simd].assign(ScreenPixels, ScreenPixels + 83 * 47);
    }
    SetBlitSimd(true);
    EXPECT_EQ(screens[0], screens[1]) << params.size() << " words";
  }
}

}  // namespace
