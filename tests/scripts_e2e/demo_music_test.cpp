// The demo's music room played headless with demo/music.input: the title's
// extras button, the menu's music room, a track started from its row with
// the spectrum moving, the pause that keeps the bars and the numbers, the
// stop that clears the bars, and the way back to the menu.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/demo_run.h"
#include "support/scratch.h"

namespace {

int Ch(uint32_t c, int shift) { return static_cast<int>(c >> shift & 255); }

// The bars (16, 18 apart from x 442, on the base line y 410) in their light
// blue, seen at a height a level of 8 reaches.
int BarsShown(const Shot& s) {
  int n = 0;
  for (int b = 0; b < 16; ++b) {
    const uint32_t c = s.At(442 + 18 * b + 7, 400);
    n += Ch(c, 0) > 190 && Ch(c, 8) > 150 && Ch(c, 16) < 150;
  }
  return n;
}

// The track number's two digits.
std::vector<uint32_t> TrackDigits(const Shot& s) {
  std::vector<uint32_t> out;
  for (int y = 101; y < 123; ++y)
    for (int x = 162; x < 194; ++x) out.push_back(s.At(x, y));
  return out;
}

bool HasInk(const std::vector<uint32_t>& area) {
  for (uint32_t c : area)
    if (Ch(c, 16) > 220 && Ch(c, 8) > 220 && Ch(c, 0) > 220) return true;
  return false;
}

TEST(DemoMusic, ATrackPlaysWithTheSpectrumPausesStopsAndTheRoomReturns) {
  ScratchDir dir;
  ASSERT_TRUE(BuildDemo(dir));
  Shot stopped, playing, paused, again, menu;
  const RunResult run = PlayDemo(DemoInput("music.input"), 620,
                                 {{300, &stopped}, {400, &playing}, {460, &paused}, {520, &again}, {610, &menu}});
  // 3: the run stopped at its frame limit.
  ASSERT_EQ(run.status, 3);
  ASSERT_TRUE(run.shotsRead);
  EXPECT_EQ(BarsShown(stopped), 0);
  EXPECT_GE(BarsShown(playing), 6);
  // Paused, the bars hold and the track number stays on screen as it was.
  EXPECT_GE(BarsShown(paused), 6);
  EXPECT_TRUE(HasInk(TrackDigits(playing)));
  EXPECT_EQ(TrackDigits(paused), TrackDigits(playing));
  EXPECT_EQ(BarsShown(again), 0);
  // Back in the extras menu: its purple ground.
  EXPECT_GT(Ch(menu.At(100, 300), 16), Ch(menu.At(100, 300), 0) - 40);
  EXPECT_EQ(BarsShown(menu), 0);
}

}  // namespace
