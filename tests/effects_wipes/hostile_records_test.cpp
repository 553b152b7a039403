// Every effect of this folder on a layer placed off the origin and cut at
// each screen edge, and with the words of a hostile save: nothing may be
// read or written outside its buffers (the sanitizer build watches), and
// the program goes on.
#include <gtest/gtest.h>

#include <climits>

#include "wipe_fixture.h"

namespace {

using HostileRecords = WipeTest;

constexpr int kEffects[] = {28, 48, 59, 60, 61, 68, 76, 81, 84, 86, 101, 103};

TEST_F(HostileRecords, LayersCutAtEachEdge) {
  const int places[][2] = {{0, 0}, {-kW / 2, 0}, {kW / 2, 0}, {0, -kH / 2}, {0, kH / 2}, {-3 * kW, 5 * kH}};
  for (int effect : kEffects)
    for (const auto& at : places) {
      Make(kW, kH, 16);
      SetPicture(0, kW, kH, SourceColour);
      SetPicture(13, kW + 5, kH + 3, TargetColour);
      SetPicture(12, kW, kH, Coded);
      SetPicture(3, kW / 2, kH / 2, Coded);
      for (int layer : {0, 3}) {
        EffectLayer& r = L(layer);
        r[7] = r[15] = r[23] = at[0];
        r[8] = r[16] = r[24] = at[1];
        Start(layer, effect, {6, 13, 12, 3, 2, 1});
      }
      Frames(8);
    }
}

TEST_F(HostileRecords, SavedWordsAtTheEndsOfTheRange) {
  const int32_t values[] = {INT_MIN, INT_MAX, -1, 0, 1, 255, 256, 100000, -100000, 31, 32};
  for (int effect : kEffects)
    for (int32_t v : values)
      for (int pattern = 0; pattern < 3; ++pattern) {
        Make(kW, kH, 16);
        SetPicture(0, kW, kH, SourceColour);
        SetPicture(13, kW, kH, TargetColour);
        ASSERT_EQ(Start(0, effect, {6, 13, 12}), 1) << effect;
        // Every own word the value, or every other one, as a save could hold.
        for (int w = 29; w <= 100; ++w)
          if (pattern == 0 || (w + pattern) % 2 == 0) L(0)[w] = v;
        C().ReSetParams();  // the load path
        Frames(4);
      }
}

}  // namespace
