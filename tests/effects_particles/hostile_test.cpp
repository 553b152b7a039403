// Every effect of this folder on layers placed off the origin and clipped
// at each screen edge, with extreme script parameters and with record words
// from a damaged save: nothing may read or write outside its buffers (the
// sanitizer build checks), loop for ever or divide by zero.
#include <gtest/gtest.h>

#include <climits>

#include "particle_fixture.h"

namespace {

const int kNumbers[] = {12, 13, 14, 15, 24, 27, 29, 42, 56, 57, 70, 71, 78, 82, 83, 85, 91, 92, 93, 102, 104, 108, 111};

const int32_t kHostile[] = {INT_MIN, INT_MAX, -1, 0, 1, 2, 255, 256, -256, 1 << 20, -(1 << 20), 1000000, 99999, 7};

class Hostile : public ParticleTest {
 protected:
  void SetUp() override {
    ParticleTest::SetUp();
    auto all = [](int, int) { return uint8_t{255}; };
    WriteDwq("sys/ta_eff_snow", 256, 192, Coded, all);
    WriteDwq("sys/ta_eff_saku", 160, 56, Coded, all);
    WriteDwq("sys/kirakira", 64, 64, Coded, all);
    Make(40, 30, 32);
  }
  // Layers 4 and 10 with masked pictures, layer 5 with an opaque one, all
  // placed off the origin by (dx, dy).
  void Pictures(int dx, int dy) {
    SetMaskedPicture(4, 23, 17, Coded, [](int x, int y) { return static_cast<uint8_t>((x * 37 + y * 11) & 255); });
    SetMaskedPicture(10, 50, 40, Coded, [](int x, int) { return static_cast<uint8_t>(x * 5); });
    SetPicture(5, 9, 7, Coded, false);
    for (int layer : {4, 5, 10}) {
      EffectLayer& r = L(layer);
      r[7] = r[15] = r[23] = dx;
      r[8] = r[16] = r[24] = dy;
    }
  }
};

TEST_F(Hostile, EdgesAndExtremeParameters) {
  const std::pair<int, int> offsets[] = {{-20, 0}, {30, 0}, {0, -15}, {0, 25}, {7, 5}, {-100, -100}};
  for (const int number : kNumbers) {
    for (const auto& [dx, dy] : offsets) {
      Make(40, 30, 32);
      Pictures(dx, dy);
      ASSERT_EQ(Start(10, number), 1) << number;
      ASSERT_EQ(Start(4, number, {30, 1, 2, 3, 4, 5, 6, 7}), 1) << number;
      Frames(4);
    }
    for (size_t k = 0; k < std::size(kHostile); ++k) {
      Make(40, 30, 32);
      Pictures(3, -2);
      std::vector<int32_t> params(24);
      for (size_t i = 0; i < params.size(); ++i) params[i] = kHostile[(k + i * 5) % std::size(kHostile)];
      params[0] = 30;
      Start(10, number, params);
      for (auto& v : params) v = kHostile[k];
      params[0] = 30;
      Start(4, number, params);
      Frames(3);
    }
  }
}

TEST_F(Hostile, DamagedSavedWords) {
  uint32_t seed = 12345;
  for (const int number : kNumbers) {
    for (int round = 0; round < 12; ++round) {
      Make(40, 30, 32);
      Pictures(round * 7 - 40, round * 5 - 30);
      ASSERT_EQ(Start(10, number), 1);
      Frames(2);
      for (int w = 29; w <= 252; ++w) {
        seed = seed * 1103515245u + 12345u;
        L(10)[w] = kHostile[(seed >> 16) % std::size(kHostile)];
      }
      C().ReSetParams();
      Frames(3);
    }
  }
}

}  // namespace
