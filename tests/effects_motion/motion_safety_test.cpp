// Every effect of this folder on layers placed off the origin and clipped
// at each screen edge, with script parameters and saved records full of
// extreme words: nothing may read or write outside its buffers (the
// sanitizer build checks), hang or leave a record the manager cannot use.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <iterator>
#include <random>
#include <vector>

#include "effects/effect_fixture.h"
#include "effects/game_random.h"

namespace {

const int kMotionEffects[] = {18, 19, 22, 36, 37, 39, 51, 52, 62, 63, 64, 65, 67, 69, 74, 79,
                              80, 87, 88, 89, 94, 96, 97, 98, 100, 114, 115, 116, 117, 118, 119,
                              122, 133, 137};

const int32_t kExtremes[] = {0, 1, -1, 2, 3, 31, 32, 99, 100, 255, 256, 9999, 99999, 1 << 20,
                             INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1};

class MotionSafety : public EffectTest {
 protected:
  void SetUp() override {
    Make(24, 12, 32);
    // Pictures of odd sizes, with and without masks, one screen-sized.
    for (int l = 0; l < 32; ++l) {
      const int w = l % 4 == 0 ? 24 : 5 + l % 7, h = l % 4 == 0 ? 12 : 3 + l % 5;
      SetPicture(l, w, h, Coded, l % 3 != 0);
    }
  }
  int32_t Hostile(std::mt19937& rng) {
    switch (rng() % 3) {
      case 0: return kExtremes[rng() % std::size(kExtremes)];
      case 1: return static_cast<int32_t>(rng() % 64) - 16;
      default: return static_cast<int32_t>(rng());
    }
  }
  void Place(int layer, int x, int y) {
    EffectLayer& r = L(layer);
    r[7] = r[15] = r[23] = x;
    r[8] = r[16] = r[24] = y;
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      C().mouseX = i * 7 % 30 - 3;
      C().mouseY = i * 5 % 16 - 2;
      C().voicePlaying = i % 2;
      Frame();
    }
  }
};

TEST_F(MotionSafety, EveryEffectSurvivesEdgesAndExtremeParameters) {
  std::mt19937 rng(22);
  const int places[][2] = {{3, 2}, {-4, 0}, {20, 0}, {0, -3}, {0, 10}, {-30, -30}, {1 << 29, -(1 << 29)}};
  for (int number : kMotionEffects) {
    for (const auto& at : places) {
      const int layer = static_cast<int>(rng() % 32);
      Place(layer, at[0], at[1]);
      ASSERT_TRUE(Start(layer, number) == 0 || L(layer)[2] == number) << number;
      Run(3);
      std::vector<int32_t> params(40);
      for (int32_t& v : params) v = Hostile(rng);
      params[0] = static_cast<int32_t>(rng() % 6);  // a short run, so the end is reached
      Start(layer, number, params);
      Run(8);
      C().SkipAll();
      C().CheckEnd();
      Run(2);
      C().ResetLayer(layer);
    }
  }
}

TEST_F(MotionSafety, HostileSavedRecordsAreMadeSafe) {
  std::mt19937 rng(137);
  for (int round = 0; round < 40; ++round) {
    std::vector<uint8_t> body(32 * 1024);
    for (int l = 0; l < 32; ++l) {
      for (int k = 0; k < 256; ++k) {
        const int32_t v = Hostile(rng);
        std::memcpy(&body[l * 1024 + k * 4], &v, 4);
      }
      const int32_t effect = kMotionEffects[rng() % std::size(kMotionEffects)], on = 1;
      std::memcpy(&body[l * 1024 + 2 * 4], &effect, 4);
      std::memcpy(&body[l * 1024], &on, 4);
    }
    ASSERT_EQ(C().LoadRecords(body.data(), body.size()), 1);
    C().ReSetParams();
    Run(5);
    C().SkipAll();
    C().CheckEnd();
    Run(2);
  }
}

}  // namespace
