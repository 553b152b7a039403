// The message screen frame by frame on 50 ms frames: characters revealed
// by the text speed with the remainder carried, the advance by click,
// automatic reading and skip with its read test, the click lock, the
// window hidden and shown again, the wheel into the backlog, the waits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/graphics/screen_buffer.h"
#include "story_game.h"
#include "writers/dwq_writer.h"

namespace {

constexpr int kWindow = CCommonPrintMessage::kKindWindow;
constexpr int kKeyReturn = 13;
const FrameInput kClick = [] {
  FrameInput in;
  in.left = 1;
  return in;
}();

// A named window message: line 0 the name, line 1 the text revealed.
void Start(StoryGame& g, const std::string& text, int number = 1) {
  g.Message().StartMessage(kWindow, number, Sjis("案内役\r\n" + text).c_str(), 0);
}

// Frames until the page is complete (at most limit).
int FramesToComplete(StoryGame& g, int limit = 400) {
  int n = 0;
  while (g.Message().IsPrinting() && n < limit) {
    g.Frame(g.Message());
    ++n;
  }
  return n;
}

TEST(MessageStep, RevealFollowsTheSpeedWithTheRemainderCarried) {
  StoryGame g(StoryLists{{"PrintMessage", "customMessageSpeed 1\nmessageSpeed1 20\nmessageSpeed2 30"}});
  CCommonPrintMessage& m = g.Message();
  const struct {
    int speedIndex;
    std::vector<int> shown;  // line 1 after each frame
  } cases[] = {
      {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},  // 20 a second: one a frame
      {1, {1, 3, 4, 6, 7, 9, 10}},           // 30 a second: 1, 2, 1, 2
  };
  for (const auto& c : cases) {
    g.game->SetSystemParam(105, c.speedIndex);
    Start(g, "あいうえおかきくけこ");
    m.Init();
    std::vector<int> shown;
    while (m.IsPrinting() && shown.size() < 20) {
      g.Frame(m);
      shown.push_back(m.Shown(1));
    }
    EXPECT_EQ(shown, c.shown) << "speed index " << c.speedIndex;
    EXPECT_EQ(m.Total(1), 10);
    EXPECT_FALSE(g.TakeRelease());
  }
}

TEST(MessageStep, ABudgetFlowsIntoTheNextLine) {
  StoryGame g(StoryLists{{"PrintMessage", "customMessageSpeed 1\nmessageSpeed3 100"}});
  CCommonPrintMessage& m = g.Message();
  Start(g, "あい\r\nうえお");
  m.Init();
  g.Frame(m);  // five characters: both lines in one frame
  EXPECT_EQ(m.Shown(1), 2);
  EXPECT_EQ(m.Shown(2), 3);
  EXPECT_FALSE(m.IsPrinting());
  // A one-shot speed takes the automatic table, automatic reading off.
  m.value6F = 1;
  Start(g, "あいうえお");
  g.Frame(m);
  EXPECT_EQ(m.Shown(1), 1);
}

TEST(MessageStep, AClickCompletesThePageThenAdvances) {
  StoryGame g;
  CCommonPrintMessage& m = g.Message();
  Start(g, "あいうえおかきくけこさしすせそ", 0x00000005);
  m.Init();
  g.Frame(m);
  ASSERT_TRUE(m.IsPrinting());
  g.Frame(m, kClick);
  EXPECT_FALSE(m.IsPrinting());
  EXPECT_EQ(m.Shown(1), 15);
  EXPECT_FALSE(g.TakeRelease());
  EXPECT_FALSE(g.game->IsMessageRead(5, -1));
  // Return advances a complete page and marks it read.
  FrameInput enter;
  enter.keys = {kKeyReturn};
  g.Frame(m, enter);
  EXPECT_TRUE(g.TakeRelease());
  EXPECT_TRUE(g.game->IsMessageRead(5, -1));
}

TEST(MessageStep, AutomaticReadingWaitsAfterThePage) {
  StoryGame g(StoryLists{{"PrintMessage", "noVoiceLastWait3 500"}});
  CCommonPrintMessage& m = g.Message();
  g.game->SetSystemParam(6, 1);
  Start(g, "あい");
  m.Init();
  const int printing = FramesToComplete(g);
  int waited = 0;
  while (!g.TakeRelease() && waited < 100) {
    g.Frame(m);
    ++waited;
  }
  // The wait of a page without voice runs once the page is complete.
  EXPECT_GE(printing, 1);
  EXPECT_EQ(waited, 10);
  EXPECT_EQ(g.game->GetSystemParam(6), 1);
  // A click while reading automatically ends it.
  Start(g, "あい", 2);
  FramesToComplete(g);
  g.Frame(m, kClick);
  EXPECT_EQ(g.game->GetSystemParam(6), 0);
}

// A click on the free automatic-reading button is that button's: it does
// not stop the reading as a click elsewhere does.
TEST(MessageStep, AClickOnTheFreeAutoButtonDoesNotStopAutomaticReading) {
  StoryGame g(StoryLists{{"game", "freeAutoButtonCreateFlag 1"},
                         {"freeAutoButton", "freeAutoButtonPrintX 700 freeAutoButtonPrintY 10 freeAutoButtonSizeX 40 "
                                            "freeAutoButtonSizeY 20 freeAutoButtonPrintMode 0"}});
  CCommonPrintMessage& m = g.Message();
  ASSERT_TRUE(g.game->CheckFloatingButtons(710, 15));
  EXPECT_FALSE(g.game->CheckFloatingButtons(690, 15));
  g.game->SetSystemParam(6, 1);
  Start(g, "あい");
  m.Init();
  FramesToComplete(g);
  FrameInput on = kClick;
  on.x = 710;
  on.y = 15;
  g.Frame(m, on);
  EXPECT_EQ(g.game->GetSystemParam(6), 1);
  FrameInput off = kClick;
  off.x = 400;
  off.y = 300;
  g.Frame(m, off);
  EXPECT_EQ(g.game->GetSystemParam(6), 0);
}

TEST(MessageStep, SkipPassesTheMessageItStartsAtAndReadOnes) {
  StoryGame g;
  CCommonPrintMessage& m = g.Message();
  Start(g, "一", 1);
  m.Init();
  FramesToComplete(g);
  g.game->SetShiftSkip(1);
  g.Frame(m);
  EXPECT_TRUE(g.TakeRelease()) << "the message skip is switched on at";
  // The next one is unread: it shows whole and waits.
  Start(g, "二", 2);
  for (int i = 0; i < 10; ++i) g.Frame(m);
  EXPECT_FALSE(g.TakeRelease());
  EXPECT_FALSE(m.IsPrinting());
  // A read message is passed while it is still printing.
  g.game->SetMessageRead(3, -1);
  Start(g, "三三三三三三三三三三三三三三三三三三三三", 3);
  g.Frame(m);
  EXPECT_TRUE(g.TakeRelease());
  // With system setting 2 unread messages pass too.
  g.game->SetSystemParam(2, 1);
  m.Init();
  Start(g, "四", 4);
  g.Frame(m);
  EXPECT_TRUE(g.TakeRelease());
  // A left click stops skipping.
  Start(g, "五", 5);
  g.game->SetSystemParam(2, 0);
  m.Init();
  g.Frame(m, kClick);
  EXPECT_EQ(g.game->GetShiftSkip(), 0);
}

TEST(MessageStep, TheClickLockHoldsARevealedPageButNotACompleteOne) {
  StoryGame g;
  CCommonPrintMessage& m = g.Message();
  g.game->Function(0x33330058, 1, nullptr, 0);
  Start(g, "あいうえおかきくけこさしすせそ");
  m.Init();
  g.Frame(m, kClick);
  EXPECT_TRUE(m.IsPrinting());
  FramesToComplete(g);
  g.Frame(m, kClick);
  EXPECT_TRUE(g.TakeRelease());
  // Nor does a click end a frame wait.
  m.commandKind = CCommonPrintMessage::kKindFrameWait;
  m.waitLength = 10;
  g.Frame(m, kClick);
  EXPECT_FALSE(g.TakeRelease());
  g.game->Function(0x33330058, 0, nullptr, 0);
  g.Frame(m, kClick);
  EXPECT_TRUE(g.TakeRelease());
}

TEST(MessageStep, TheWindowHidesAndComesBackWithoutAdvancing) {
  StoryGame g;
  CCommonPrintMessage& m = g.Message();
  Start(g, "あい");
  m.Init();
  FramesToComplete(g);
  FrameInput right;
  right.right = 1;
  g.Frame(m, right);  // the window-off button is the right one by default
  EXPECT_EQ(m.windowOff, 1);
  EXPECT_FALSE(g.TakeRelease());
  g.Frame(m, kClick);  // brings the window back only
  EXPECT_EQ(m.windowOff, 0);
  EXPECT_FALSE(g.TakeRelease());
  g.Frame(m, kClick);
  EXPECT_TRUE(g.TakeRelease());
  // A new message shows the window again.
  m.windowOff = 1;
  Start(g, "う");
  EXPECT_EQ(m.windowOff, 0);
}

TEST(MessageStep, TheWheelOpensTheBacklogOnlyOnACompletePage) {
  StoryGame g;
  CCommonPrintMessage& m = g.Message();
  Start(g, "あいうえおかきくけこさしすせそ");
  m.Init();
  FrameInput up;
  up.wheel = 1;
  EXPECT_EQ(g.Frame(m, up), -1);
  EXPECT_TRUE(m.IsPrinting());
  FramesToComplete(g);
  EXPECT_EQ(g.Frame(m, up), 7);
  EXPECT_EQ(g.Log().GetParam(), 10);
}

TEST(MessageStep, WaitsCountTheirFramesAndReleaseAtTheEnd) {
  StoryGame g;
  CCommonPrintMessage& m = g.Message();
  m.Init();
  m.commandKind = CCommonPrintMessage::kKindFrameWait;
  m.waitLength = 3;
  int frames = 0;
  while (!g.TakeRelease() && frames < 10) {
    g.Frame(m);
    ++frames;
  }
  EXPECT_EQ(frames, 3);
  // A wipe wait ends at its total, or at once on a click.
  m.commandKind = CCommonPrintMessage::kKindWipeWait;
  m.wipeLength = 20;
  m.wipeThird = 0;
  g.Frame(m);
  EXPECT_FALSE(g.TakeRelease());
  g.Frame(m, kClick);
  EXPECT_TRUE(g.TakeRelease());
  EXPECT_EQ(m.wipeThird, 20);
}

TEST(MessageStep, TheAutomaticReadingMarkShowsWhileItIsOn) {
  DwqImage mark;
  mark.w = mark.h = 8;
  mark.px.assign(64, 0xFF0000);
  mark.mask.assign(64, 255);
  StoryGame g(StoryLists{{"PrintMessage",
                          "autoAnimePrintFlag 1\nfilenameautoAnime ta_auto\nautoAnimeSizeX 8\nautoAnimeSizeY 8\n"
                          "autoAnimePrintX 700\nautoAnimePrintY 10"}},
              "end\n", {{"dwq/sys/ta_auto.dwq", BuildDwq(DwqKind::kPng, mark)}});
  CCommonPrintMessage& m = g.Message();
  Start(g, "あ");
  m.Init();
  g.Frame(m);
  auto at = [](int x, int y) { return ScreenPixels[y * ScreenWidth + x] & 0xFFFFFF; };
  EXPECT_NE(at(703, 13), 0xFF0000u);
  g.game->SetSystemParam(6, 1);
  g.Frame(m);
  EXPECT_EQ(at(703, 13), 0xFF0000u);
}

// In cut-in display each speech stands at its character's place in a box;
// rows holding values at the ends of the int range move it off the screen
// without overflowing.
TEST(MessageStep, CutinSpeechesAtTheirCharactersPlaces) {
  const std::string table =
      "head 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n" + Sjis("案内役") +
      " 0 40 50 0 30 1 8 6 255 0 0 100 0 0 0\r\n"
      "x 0 -2147483648 2147483647 -2147483648 2147483647 1 2147483647 -2147483648 0 0 0 50 -2147483648 0 0\r\n";
  StoryGame g(StoryLists{{"game", "useCutinFlag 1"}}, "end\n",
              {{"spt/cutinChara.xtx", std::vector<uint8_t>(table.begin(), table.end())}});
  CCommonPrintMessage& m = g.Message();
  ASSERT_EQ(m.pageMode, 1);
  m.pageValue = 1;
  m.StartMessage(kWindow, 1, Sjis("案内役\r\nあいう\r\nえお").c_str(), 1);
  // The name line is the character's: not stored; the two lines are its speech.
  ASSERT_EQ(m.lineCount, 2);
  EXPECT_EQ(m.cutin[0][0], 1);
  EXPECT_EQ(m.cutin[0][1], 2);
  EXPECT_EQ(m.cutin[1][1], 1);
  m.Init();
  for (int i = 0; i < 5; ++i) g.Frame(m);
  // The translucent red box sized to the text, padded (8, 6) around (40, 50).
  const uint32_t inside = ScreenPixels[(50 - 6 + 1) * ScreenWidth + (40 - 8 + 1)] & 0xFFFFFF;
  EXPECT_EQ(inside, 0xFF0000u);
  m.StartMessage(kWindow, 2, "a\r\nb", 2);
  for (int i = 0; i < 5; ++i) g.Frame(m);
  SUCCEED();
}

// The automatic speed has its own setting (107) when the configuration
// screen has its slider; otherwise it follows the message speed.
TEST(MessageStep, TheAutomaticSpeedTakesItsSliderWhenThereIsOne) {
  const std::string speeds = "customAutoMessageSpeed 1\nautoMessageSpeed1 20\nautoMessageSpeed4 200";
  for (const bool slider : {false, true}) {
    StoryLists lists{{"PrintMessage", speeds}};
    if (slider) lists["Config"] = "volumeNumber 8\nautoSpeedVolumeExistFlag 1";
    StoryGame g(lists);
    g.game->SetSystemParam(105, 0);
    g.game->SetSystemParam(107, 3);
    g.game->SetSystemParam(6, 1);
    CCommonPrintMessage& m = g.Message();
    Start(g, "あいうえおかきくけこさしすせそ");
    m.Init();
    g.game->FrameState().frameElapsed = 50;
    m.Calcu();
    EXPECT_EQ(m.Budget(), slider ? 10 : 1) << (slider ? "with the slider" : "without");
  }
}

}  // namespace
