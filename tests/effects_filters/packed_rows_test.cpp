// The effects that draw through packed rows give the same bytes as their
// plain path: each run twice, with the packed paths switched off and on,
// over a masked picture placed off the origin and cut at the screen edges.
#include <gtest/gtest.h>

#include "base/graphics/blit_kernels.h"
#include "effects/effect_fixture.h"
#include "effects/game_random.h"

namespace {

using PackedRows = EffectTest;

TEST_F(PackedRows, EffectsEqualTheirPlainPath) {
  const std::vector<std::vector<int32_t>> runs = {
      // effect, then its parameters
      {112, 20, 0, 6, 30, 0, 0, 255, 120, 9}, {112, 20, 1, 7, 0, 0, 0, 200, 250, 30},
      {112, 20, 2, 9, 40, 0, 0, 90, 255, 255}, {112, 20, 3, 5, 20, 0, 0, 255, 255, 255},
      {110, 20, 150, 20, 90, -40},
      {130, 20}, {130, 20, 0, 0, 100, 150, 333, 300, -20, 70000, 300, -2, 77, -300, 4, 9},
      {136, 20, 18, 11, -6, -4, 0, 30, 100}, {136, 20, 4, 3, 20, 12, 1, 100, 100},
      {136, 20, 18, 11, 6, 4, 0, 70, 20, 0, 0, 1, 0, 0, 255, 40, 0},
      {26, 0}, {72, 20, 3, 5, 0}, {72, 20, 9, 5, 1}, {107, 20, 9, 3, 250}, {107, 20, 9, 3, 250, 0, 0, 40, 90}, {106, 20, 4, 12, 2, 6, 50, 30, 1, 150},
      {120, 20, 256, 0, -256, 0, 0, 0, 1, 0, 0, 1, 3, 6}, {120, 20, 300, 200, 100, -50, 0, 512, 1, 0, 0, 7, 8, 9, 1},
      {125, 20, 5, 3}, {125, 20, 4, 6, 100, 100, 0, 0, 0, 1}, {126, 20, 6, 5}, {126, 20, 3, 9, 100, 20},
      {121, 20, 5}, {121, 20, 5, 70, 30, 0, 0, 1, 0, 0, 200, 100, 50}, {121, 20, 5, 90, 90, 0, 0, 1, 0, 0, 400, -20, 9},
      {123, 20, 0}, {123, 20, 0, 5, 0, 0, 1, 80, 20}, {123, 20, 0, 255, 0, 0, 0, 60, 40},
  };
  for (const auto& run : runs) {
    for (int frame : {3, 9, 15}) {
      std::vector<uint32_t> screens[2];
      for (int simd = 0; simd < 2; ++simd) {
        SetBlitSimd(simd == 1);
        GameSrand(77);  // the same random draws both ways
        Make(37, 23, 16);
        SetPicture(0, 37, 23, Coded, false);
        SetPlacedMaskedPicture(5, [](int x, int y) { return Coded(y, x) | 0x3F000000u; });
        std::vector<int32_t> params(run.begin() + 1, run.end());
        ASSERT_EQ(Start(5, run[0], params), 1);
        Frames(frame + 1);
        screens[simd].assign(ScreenPixels, ScreenPixels + 37 * 23);
      }
      SetBlitSimd(true);
      EXPECT_EQ(screens[0], screens[1]) << "effect " << run[0] << " (" << run[2] << ") frame " << frame;
    }
  }
}

}  // namespace
