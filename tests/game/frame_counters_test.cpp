// The frame counters: lateness against the frame time, the grace frames
// after a reset, and the skip allowance they give.
#include <gtest/gtest.h>

#include "game/bare_game.h"

namespace {

TEST(FrameCounters, LatenessGivesTheSkipAllowance) {
  BareGame c;
  CGameCallBack& g = c.game;
  g.ResetFrameCounters();
  // The two grace frames hold the lateness below one frame time.
  g.CountFrame(500);
  EXPECT_EQ(g.GetSkipAllowance(), 49);
  g.CountFrame(0);
  EXPECT_EQ(g.GetSkipAllowance(), 0);
  // Frame time 50, at most 2 frames: {frame ms, allowance after it}.
  const int steps[][2] = {{120, 70}, {30, 50}, {50, 50}, {400, 100}, {-20, 100}, {0, 100}, {10, 100}};
  for (const auto& s : steps) {
    g.CountFrame(s[0]);
    EXPECT_EQ(g.GetSkipAllowance(), s[1]) << s[0];
  }
  // Far behind: the allowance stays at two frames; early frames pay it back.
  for (int i = 0; i < 20; ++i) g.CountFrame(0);
  EXPECT_EQ(g.GetSkipAllowance(), 0);
}

TEST(FrameCounters, TheSystemFilesNoSkipSwitchKeepsTheAllowance) {
  BareGame c;
  CGameCallBack& g = c.game;
  g.ResetFrameCounters();
  g.CountFrame(50);
  g.CountFrame(50);
  c.file.noSkipSwitch = 1;
  g.CountFrame(150);
  EXPECT_EQ(g.GetSkipAllowance(), 0);
  c.file.noSkipSwitch = 0;
  g.CountFrame(50);
  EXPECT_EQ(g.GetSkipAllowance(), 100);
}

}  // namespace
