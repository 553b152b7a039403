// What the message and choice screens do as they start and while a play
// the game started by itself is watched: the option, quick and free buttons
// start afresh on every entry, and a watched play only waits for a held
// button to go back to the title.
#include <gtest/gtest.h>

#include <string>

#include "story_game.h"

namespace {

constexpr int kWindow = CCommonPrintMessage::kKindWindow;

TEST(ScreenEntry, APressLeftRunningOnTheScreenBeforeDecidesNothingAfterTheEntry) {
  StoryGame g(StoryLists{{"game", "freeAutoButtonCreateFlag 1"},
                         {"freeAutoButton", "freeAutoButtonPrintX 700 freeAutoButtonPrintY 10 freeAutoButtonSizeX 40 "
                                            "freeAutoButtonSizeY 20 freeAutoButtonPrintMode 0 "
                                            "freeAutoButtonClickTime 3"}});
  for (CCommonGeneral* screen : {static_cast<CCommonGeneral*>(&g.Message()), static_cast<CCommonGeneral*>(&g.Choice())}) {
    CMouseStatus& m = *g.game->GetMouseStatus();
    m.x = 710;
    m.y = 15;
    m.trig[kMouseLeft] = m.button[kMouseLeft] = 1;
    // The press has begun: its click time runs.
    EXPECT_EQ(g.game->CheckFreeButtons(), static_cast<int>(0xF9000000u));
    m.trig[kMouseLeft] = m.button[kMouseLeft] = 0;
    screen->Init();
    for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(g.game->CheckFreeButtons(), -1) << frame;
  }
}

TEST(ScreenEntry, AWatchedPlayOnlyGoesBackToTheTitleWhileAButtonIsHeld) {
  StoryGame g;
  CCommonPrintMessage& m = g.Message();
  g.game->SetStoryStartFlag(1);
  m.StartMessage(kWindow, 1, Sjis("案内役\r\nようこそ。").c_str(), 0);
  m.Init();
  FrameInput click;
  click.left = 1;
  for (int frame = 0; frame < 20; ++frame) {
    FrameInput none;
    EXPECT_EQ(g.Frame(m, none), -1);
  }
  EXPECT_FALSE(g.TakeRelease()) << "nothing but a held button is watched";
  EXPECT_EQ(g.Frame(m, click), 4);
  FrameInput right;
  right.right = 1;
  EXPECT_EQ(g.Frame(m, right), 4);
  EXPECT_FALSE(g.TakeRelease());
  // The title's reset ends the watch; a page is read again.
  g.game->ResetForTitle();
  EXPECT_EQ(g.Frame(m, click), -1);
  EXPECT_EQ(g.Frame(m, click), -1);
  EXPECT_TRUE(g.TakeRelease());
}

}  // namespace
