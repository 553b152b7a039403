// Parameters are stored resolved, so that starting an effect again from its
// own stored words changes nothing; records from a save are checked before
// they run, so hostile ones never crash.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>
#include <vector>

#include "effect_fixture.h"
#include "effects/common_effect.h"

namespace {

const Stored kStored[] = {
    {0, 29, 0},   {2, 29, 16},  {10, 29, 6},  {11, 29, 6},  {17, 29, 6},   {32, 29, 3},  {40, 29, 8},
    {54, 29, 4},  {66, 28, 1},  {73, 29, 16}, {75, 29, 16}, {95, 29, 3},   {105, 29, 16}, {113, 29, 4},
};

using Records = EffectTest;

TEST_F(Records, SetParamOfItsOwnStoredParametersChangesNothing) {
  const std::vector<std::vector<int32_t>> lists = {
      {},
      {7},
      {12, 3},
      {30, 2, 200, 9, 1, -4},
      {40, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
  };
  SetPicture(3, kW, kH, Coded);
  for (const Stored& s : kStored) {
    for (const auto& params : lists) {
      if (s.effect == 40 && params.size() < 2) continue;  // refused, tested elsewhere
      ExpectStartsAgainUnchanged(3, s, params);
    }
  }
}

void ExpectUsable(const CEffectControl& c) {
  for (int i = 0; i < CEffectControl::kLayers; ++i) {
    const EffectLayer& r = c.layers[i];
    const int e = r[2];
    EXPECT_TRUE(e == -1 || (e >= 0 && e < 256 && c.GetEffect(e))) << "layer " << i << " effect " << e;
    EXPECT_GE(r[1], -1) << i;
    EXPECT_LT(r[1], 32) << i;
    if (e == 40 && r[0] != 0) {
      EXPECT_GE(r[30], 0);
      EXPECT_LT(r[30], 32);
    }
  }
}

TEST_F(Records, HostileRecordsFromASaveNeverCrash) {
  Make(24, 12, 32);
  for (int l = 0; l < 32; l += 3) SetPicture(l, 6 + l % 5, 4 + l % 3, Coded, l % 2 == 0);
  const int known[] = {0, 2, 10, 11, 17, 32, 40, 54, 66, 73, 75, 95, 105, 113};
  std::mt19937 rng(8);
  for (int round = 0; round < 60; ++round) {
    // Most records name a real effect, so that its own words are reached.
    const std::vector<uint8_t> body = HostileEffectRecords(rng, [&] {
      return round % 4 == 0 ? static_cast<int32_t>(rng()) : known[rng() % std::size(known)];
    });
    ASSERT_EQ(C().LoadRecords(body.data(), body.size()), 1);
    C().ReSetParams();
    ExpectUsable(C());
    RunRecordFrames(C(), 6);
    C().SkipAll();
    C().CheckEnd();
    RunRecordFrames(C(), 2);
    C().TakeSnapshot();
    C().RestoreLayers();
    RunRecordFrames(C(), 1);
  }
}

TEST_F(Records, LoadedRecordsAreMadeSafeOrReset) {
  std::vector<uint8_t> body(16 * 1024, 0);
  auto put = [&](int layer, int word, int32_t v) { std::memcpy(&body[layer * 1024 + word * 4], &v, 4); };
  for (int l = 0; l < 16; ++l) put(l, 0, 1);
  put(0, 2, 300);            // past the table
  put(1, 2, 3);              // an empty slot
  put(2, 2, -7);             // below -1
  put(3, 2, 54);             // a fill with a picture word that is no picture
  put(3, 1, 77);
  put(4, 2, 40);             // a crossfade naming no layer
  put(4, 30, 1000);
  put(5, 2, 40);             // a crossfade that is fine
  put(5, 30, 6);
  put(5, 1, 5);
  put(5, 27, -9);            // a counter below 0 ...
  put(5, 28, 20);
  put(5, 23, INT_MAX);       // ... would throw the move far off the screen
  put(6, 2, 0);
  put(6, 27, 50);            // a counter past the total
  put(6, 28, 10);
  ASSERT_EQ(C().LoadRecords(body.data(), body.size()), 1);
  C().ReSetParams();
  for (int l : {0, 1, 2, 4}) {
    EXPECT_EQ(L(l)[0], 0) << l;
    EXPECT_EQ(L(l)[2], 0) << l;
    EXPECT_EQ(L(l)[9], kW) << l;
  }
  EXPECT_EQ(L(3)[2], 54);
  EXPECT_EQ(L(3)[1], -1);
  EXPECT_EQ(L(5)[2], 40);
  EXPECT_EQ(L(5)[30], 6);
  EXPECT_EQ(L(5)[1], 5);
  EXPECT_EQ(L(5)[27], 0);
  EXPECT_EQ(L(5)[23], 1 << 24);
  EXPECT_EQ(L(6)[27], 10);
}

}  // namespace
