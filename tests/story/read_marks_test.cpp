// Read marks as a reader meets them: the pages read in one play, in the
// control script and in the scripts it calls, are passed in the next play
// by skip (Ctrl held) and by the fast forward to unread text (F4), which
// both stop at the first page never read.
#include <gtest/gtest.h>

#include <string>

#include "story/play_frames.h"

namespace {

constexpr int kF4 = 0x73;

const ScriptSources kThreeScripts = {{"sys", "msg \"0a\"\ncall \"one\"\nmsg \"0b\"\nstoryend\n"},
                                     {"one", "msg \"1a\"\ncall \"two\"\nmsg \"1b\"\nend\n"},
                                     {"two", "msg \"2a\"\nmsg \"2b\"\nend\n"}};

// A first play that reads the pages up to the first of script "two", then a
// new game at its first page.
void ReadToTwoThenStartAgain(ScriptGame& g) {
  g.game->SetScriptRunFlag(1);
  Frames(g, 3, false);
  ASSERT_EQ(Page(g), "0a");
  ASSERT_TRUE(ReadUntil(g, "2b"));
  g.game->ResetPlayState(0, 0, -1, 0);
  Frames(g, 3, false);
  ASSERT_EQ(Page(g), "0a");
}

TEST(ReadMarks, SkipPassesThePagesReadInCalledScriptsAndStopsAtTheFirstUnreadOne) {
  ScriptGame g(kThreeScripts, "");
  ReadToTwoThenStartAgain(g);
  g.game->WindowProc(nullptr, WM_KEYDOWN, VK_CONTROL, 0);
  Frames(g, 30, false);
  EXPECT_EQ(Page(g), "2b");
  g.game->WindowProc(nullptr, WM_KEYUP, VK_CONTROL, 0);
  // Read on to the end, and the next play's skip passes every page.
  ASSERT_TRUE(ReadUntil(g, "0b"));
  g.game->ResetPlayState(0, 0, -1, 0);
  Frames(g, 3, false);
  g.game->WindowProc(nullptr, WM_KEYDOWN, VK_CONTROL, 0);
  Frames(g, 30, false);
  EXPECT_EQ(Page(g), "0b");
}

TEST(ReadMarks, TheFastForwardToUnreadTextSeesTheMarksTheScreenSet) {
  ScriptGame g(kThreeScripts, "");
  ReadToTwoThenStartAgain(g);
  g.game->WindowProc(nullptr, WM_KEYDOWN, kF4, 0);
  Frames(g, 3, false);
  EXPECT_EQ(Page(g), "2b");
  EXPECT_EQ(g.State().fastForward, 0);
}

}  // namespace
