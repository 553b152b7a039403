// The choice screen: the backlog lines of a choice, a time limit running out
// to its default, a pick by the pointer with its colour in the backlog, the
// keys, the window toggle and the script going on at the pick's case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host_messages.h"
#include "host/host_text.h"
#include "story_game.h"

namespace {

constexpr int kKeyReturn = 13, kKeySpace = 32;
constexpr uint32_t kWhite = 0xFFFFFF, kGrey = 0x808080, kPicked = 0xC0E8FF;

// The choice as the game object fills it: the heading, then the texts.
void Fill(StoryGame& g, const std::vector<std::string>& answers, int limit, int fallback) {
  CCommonSelectMessage& c = g.Choice();
  c.ResetChoice();
  c.PrepareBacklog();
  c.choiceCount = static_cast<int>(answers.size());
  c.extraCount = 0;
  for (size_t i = 0; i < answers.size(); ++i) c.SetChoiceText(static_cast<int>(i), Sjis(answers[i]).c_str());
  c.timeLimit = c.remainingTime = limit;
  c.timeoutAnswer = fallback == 0 ? c.choiceCount + 1 : fallback;
  c.Init();
}

// The centre of answer v's cursor box.
FrameInput ClickOn(StoryGame& g, int v) {
  const SelectCursorSetup& cursor = g.Choice().Setup().cursor;
  int x = 0, y = 0;
  g.Choice().ChoicePlace(v, &x, &y);
  FrameInput in;
  in.left = 1;
  in.x = x + cursor.deltaX + cursor.sizeX / 2;
  in.y = y + cursor.deltaY + cursor.sizeY / 2;
  return in;
}

TEST(Choice, TheTimeLimitRunsOutToTheDefault) {
  StoryGame g;
  Fill(g, {"北", "南", "西"}, 5000, 0);
  CCommonSelectMessage& c = g.Choice();
  int frames = 0;
  while (!c.IsResultReady() && frames < 200) {
    g.Frame(c);
    ++frames;
  }
  EXPECT_EQ(frames, 100);  // 5000 ms of 50 ms frames
  EXPECT_EQ(c.Pick(), 4);
  // The backlog: the heading, the answers, the time-out line, three
  // separators; a default beyond the answers recolours none of them.
  EXPECT_EQ(g.LogLine(9), "　");
  EXPECT_EQ(g.LogLine(8), "#足選択肢");
  EXPECT_EQ(g.LogColor(8), 0x40C0FFu);
  for (int back = 7; back >= 5; --back) EXPECT_EQ(g.LogColor(back), kWhite) << back;
  EXPECT_EQ(g.LogLine(4), "制限時間オーバー");
  EXPECT_EQ(g.LogColor(4), 0xFF4080u);
  for (int back = 3; back >= 1; --back) {
    EXPECT_EQ(g.LogLine(back), "　　　　　　　　　　　　・");
    EXPECT_EQ(g.LogColor(back), kGrey);
  }
  // The script goes on at the case of the pick after the exit.
  ASSERT_TRUE(c.IsExitDone());
  c.ExitDone();
  EXPECT_EQ(c.answered, 4);
  EXPECT_TRUE(g.TakeRelease());
}

TEST(Choice, ADefaultAnswerIsRecolouredOnTimeOut) {
  StoryGame g;
  Fill(g, {"北", "南", "西"}, 100, 2);
  CCommonSelectMessage& c = g.Choice();
  for (int i = 0; i < 3 && !c.IsResultReady(); ++i) g.Frame(c);
  EXPECT_EQ(c.Pick(), 2);
  EXPECT_EQ(g.LogLine(6), "南");
  EXPECT_EQ(g.LogColor(6), kPicked);
  EXPECT_EQ(g.LogColor(7), kWhite);
}

TEST(Choice, APickByThePointerAfterTheFirstFrames) {
  StoryGame g;
  Fill(g, {"北", "南", "西"}, 0, 0);
  CCommonSelectMessage& c = g.Choice();
  // Clicks in the first three frames pick nothing.
  for (int i = 0; i < 3; ++i) g.Frame(c, ClickOn(g, 1));
  EXPECT_EQ(c.Pick(), 0);
  g.Frame(c, ClickOn(g, 1));
  EXPECT_EQ(c.Pick(), 2);
  // The picked answer, two places before the write position before the
  // separators, takes the pick colour.
  EXPECT_EQ(g.LogLine(5), "南");
  EXPECT_EQ(g.LogColor(5), kPicked);
  EXPECT_EQ(g.LogColor(4), kWhite);
  EXPECT_EQ(g.LogColor(6), kWhite);
  // The screen ends after its click time (5 frames).
  int frames = 0;
  while (!c.IsExitDone() && frames < 20) {
    g.Frame(c);
    ++frames;
  }
  EXPECT_EQ(frames, 5);
  c.ExitDone();
  EXPECT_EQ(c.answered, 2);
}

TEST(Choice, KeysMoveTheCursorAndReturnPicks) {
  StoryGame g;
  Fill(g, {"北", "南", "西"}, 0, 0);
  CCommonSelectMessage& c = g.Choice();
  for (int i = 0; i < 3; ++i) g.Frame(c);
  FrameInput down;
  down.keys = {VK_DOWN};
  // The key cursor puts the pointer on the answer, which the hit test
  // follows.
  g.Frame(c, down);
  g.Frame(c, down);
  FrameInput stay;
  stay.x = g.game->GetMouseStatus()->x;
  stay.y = g.game->GetMouseStatus()->y;
  g.Frame(c, stay);
  EXPECT_EQ(c.Cursor(), 1);
  stay.keys = {kKeyReturn};
  g.Frame(c, stay);
  EXPECT_EQ(c.Pick(), 2);
}

TEST(Choice, SpaceHidesTheWindowAndAClickBringsItBack) {
  StoryGame g;
  Fill(g, {"北", "南"}, 0, 0);
  CCommonSelectMessage& c = g.Choice();
  for (int i = 0; i < 3; ++i) g.Frame(c);
  FrameInput space;
  space.keys = {kKeySpace};
  g.Frame(c, space);
  EXPECT_EQ(c.IsWindowOff(), 1);
  g.Frame(c, ClickOn(g, 0));
  EXPECT_EQ(c.IsWindowOff(), 0);
  EXPECT_EQ(c.Pick(), 0);
  // The wheel opens the backlog, which returns here.
  FrameInput up;
  up.wheel = 1;
  EXPECT_EQ(g.Frame(c, up), 7);
  EXPECT_EQ(g.Log().GetParam(), 9);
}

TEST(Choice, TheScriptGoesOnAtThePicksCase) {
  StoryGame g(StoryLists{}, "var got = 120\nchoice timeout 100 default 2 {\n lead \"q\"\n \"a\" { got = 1 }\n \"b\" { got = 2 }\n}\nend\n");
  g.game->SetScriptRunFlag(1);
  g.game->ScriptLoop();
  CCommonSelectMessage& c = g.Choice();
  ASSERT_EQ(c.choiceCount, 2);
  EXPECT_STREQ(c.texts[0], "q");
  c.Init();
  for (int i = 0; i < 5 && !c.IsExitDone(); ++i) g.Frame(c);
  ASSERT_TRUE(c.IsExitDone());
  c.ExitDone();
  g.game->ScriptLoop();
  EXPECT_EQ(g.game->GetVar(120), 2);
  // The lead line reached the backlog before the answers.
  EXPECT_EQ(g.LogLine(7), "q");
}

TEST(Choice, ListValuesAtTheEndsOfTheIntRangeStayDefined) {
  const std::string big = "2147483647", small = "-2147483648";
  std::string list;
  for (const char* key : {"messagePrintX", "messageNextX", "cursorDeltaX", "cursorSizeX", "windowPrintX", "timerPrintX",
                          "timerPicSizeX", "specialWindowSizeY", "timerTimePrintX", "timerTimeFontNextX"})
    list += std::string(key) + " " + big + "\n";
  for (const char* key : {"messagePrintY", "messageNextY", "cursorDeltaY", "cursorSizeY", "timerPrintY"})
    list += std::string(key) + " " + small + "\n";
  list += "useSpecialNumber 3\ntimerTimePrintFlag 5\nfirstAppearType 1\nuseScrollFlag 1\nmessagePrintGyo 2\n";
  StoryGame g(StoryLists{{"SelectMessage", list}});
  Fill(g, {"北", "南", "西"}, 400, 1);
  CCommonSelectMessage& c = g.Choice();
  FrameInput in;
  in.left = 1;
  in.keys = {VK_DOWN};
  for (int i = 0; i < 30 && !c.IsExitDone(); ++i) g.Frame(c, in);
  c.furtherValue = 2;
  Fill(g, {"北", "南"}, 200, 0);
  for (int i = 0; i < 30 && !c.IsExitDone(); ++i) g.Frame(c, in);
  SUCCEED();
}

}  // namespace
