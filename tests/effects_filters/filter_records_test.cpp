// Every effect of this folder: starting it again from its own stored words
// changes nothing, and it runs safely on layers placed off the origin,
// clipped at each screen edge and with hostile record words from a save.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>
#include <vector>

#include "effects/effect_fixture.h"

namespace {

const Stored kStored[] = {
    {20, 29, 6}, {31, 29, 5}, {33, 29, 5}, {50, 29, 18}, {128, 29, 8}, {129, 29, 5},
    {8, 29, 2}, {9, 29, 23}, {99, 29, 10}, {131, 29, 5}, {124, 29, 5}, {127, 29, 8}, {90, 29, 6},
    {130, 29, 17}, {120, 29, 14},
    {123, 29, 8}, {121, 29, 12}, {110, 29, 16}, {112, 29, 16}, {72, 29, 16},
    {77, 29, 16}, {126, 29, 16}, {125, 29, 16},
    {23, 29, 5}, {107, 29, 16}, {106, 29, 16}, {132, 29, 8},
    {136, 29, 35},
    {26, 29, 0}, {55, 29, 13}, {109, 29, 16}, {43, 29, 7},
};

using FilterRecords = EffectTest;

TEST_F(FilterRecords, SetParamOfItsOwnStoredParametersChangesNothing) {
  const std::vector<std::vector<int32_t>> lists = {
      {}, {7}, {12, 3}, {30, 2, 200, 9, 1, -4},
      {40, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35},
  };
  SetPicture(4, kW, kH, Coded);
  for (const Stored& s : kStored) {
    for (const auto& params : lists) {
      if (s.effect == 123 && params.size() < 2) continue;  // refused without its order layer
      // Effects that draw their random state when started compare their
      // parameter words only.
      const bool drawn = s.effect == 106 || s.effect == 132 || s.effect == 55;
      ExpectStartsAgainUnchanged(4, s, params, drawn ? static_cast<size_t>(s.firstWord + s.cap) : 256);
    }
  }
}

// Pictures placed across each screen edge and off the origin, started with
// default and with extreme parameters.
TEST_F(FilterRecords, PicturesAcrossTheScreenEdgesDrawSafely) {
  Make(24, 12, 32);
  const int places[][2] = {{-5, 3}, {20, 2}, {4, -6}, {7, 9}, {-30, -30}, {3, 2}, {30, 20}};
  const std::vector<int32_t> extremes[] = {
      {}, {5, 1000, -1000, INT_MAX, INT_MIN, 7, 300, -300, 9, 0, 1, 2, 3, 4, 5, 6, 7},
      {3, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MIN, INT_MAX}};
  for (const Stored& s : kStored) {
    for (const auto& params : extremes) {
      C().ResetAllLayers();
      for (int l = 0; l < 7; ++l) {
        SetPicture(l + 4, 9 + l, 5 + l % 3, Coded, l % 2 == 0);
        for (int k : {7, 15, 23}) L(l + 4)[k] = places[l][0];
        for (int k : {8, 16, 24}) L(l + 4)[k] = places[l][1];
        Start(l + 4, s.effect, params);
      }
      RunRecordFrames(C(), 4);
    }
  }
}

TEST_F(FilterRecords, HostileRecordsFromASaveNeverCrash) {
  Make(24, 12, 32);
  for (int l = 0; l < 32; l += 3) SetPicture(l, 6 + l % 5, 4 + l % 3, Coded, l % 2 == 0);
  std::mt19937 rng(8);
  for (int round = 0; round < 80; ++round) {
    const std::vector<uint8_t> body =
        HostileEffectRecords(rng, [&] { return static_cast<int32_t>(kStored[rng() % std::size(kStored)].effect); });
    ASSERT_EQ(C().LoadRecords(body.data(), body.size()), 1);
    C().ReSetParams();
    RunRecordFrames(C(), 4);
    C().SkipAll();
    C().CheckEnd();
    RunRecordFrames(C(), 2);
  }
}

}  // namespace
