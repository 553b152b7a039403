// The backlog: its ring keeps 226 lines of 254 bytes with a colour and a
// voice each; the screen opens on the newest page, scrolls by wheel and
// keys as far as the kept lines go, returns to its opener, and a click on a
// line's voice mark plays that voice on the headless mixer.
#include <gtest/gtest.h>

#include <string>

#include "base/sound/sound_channel.h"
#include "base/sound/voice_control.h"
#include "host/host_sound.h"
#include "host/host_text.h"
#include "story_game.h"

namespace {

constexpr int kKeyPageUp = 27;

int ScrollOlder(StoryGame& g, int frames) {
  CCommonBackLog& log = g.Log();
  FrameInput up;
  up.wheel = 1;
  int moved = 0;
  for (int i = 0; i < frames; ++i) {
    const int before = log.FirstShown();
    g.Frame(log, up);
    moved += (before - log.FirstShown() + 256) % 256;
  }
  return moved;
}

TEST(BackLog, ThreeHundredLinesKeep226AndTheScrollStopsThere) {
  StoryGame g;
  CCommonBackLog& log = g.Log();
  EXPECT_EQ(log.Count(), 2);  // the first message and the bar
  for (int i = 0; i < 300; ++i) log.AddLine(std::to_string(i).c_str(), 255, 255, 255);
  EXPECT_EQ(log.Count(), 226);
  log.SetParam(10);
  log.Init();
  // The first page shows the newest lines.
  EXPECT_EQ(log.FirstShown(), (log.WritePosition() - log.PrintLines()) & 255);
  EXPECT_STREQ(log.Line(log.FirstShown() + log.PrintLines() - 1), "299");
  g.Frame(log);
  g.Frame(log);  // the input delay
  // Two lines a notch, as far back as 226 lines reach.
  EXPECT_EQ(ScrollOlder(g, 200), 226 - log.PrintLines());
  EXPECT_FALSE(log.CanScrollOlder());
  EXPECT_STREQ(log.Line(log.FirstShown()), std::to_string(300 - 226).c_str());
  // Page down and the wheel come back toward the newest page, and the
  // wheel at the newest page returns to the opener.
  FrameInput down;
  down.wheel = -1;
  int next = -1;
  for (int i = 0; i < 200 && next == -1; ++i) next = g.Frame(log, down);
  EXPECT_EQ(next, 10);
  EXPECT_FALSE(log.CanScrollNewer());
}

TEST(BackLog, AShortLogReturnsAtOnceAndIgnoresTheFirstFrames) {
  StoryGame g;
  CCommonBackLog& log = g.Log();
  log.SetParam(9);
  log.Init();
  FrameInput down;
  down.wheel = -1;
  EXPECT_EQ(g.Frame(log, down), -1);  // the input delay
  EXPECT_EQ(g.Frame(log, down), -1);
  EXPECT_EQ(g.Frame(log, down), 9);
  // Page up with too few lines to scroll does nothing.
  log.Init();
  FrameInput pageUp;
  pageUp.keys = {kKeyPageUp};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(g.Frame(log, pageUp), -1);
  FrameInput right;
  right.right = 1;
  EXPECT_EQ(g.Frame(log, right), 9);
}

TEST(BackLog, TextsAndVoicesAreCutToTheirSlots) {
  StoryGame g;
  CCommonBackLog& log = g.Log();
  log.AddLine(std::string(255, 'a').c_str(), 1, 2, 3);
  EXPECT_EQ(std::string(log.Line(log.WritePosition() - 1)), std::string(254, 'a'));
  EXPECT_EQ(log.Color(log.WritePosition() - 1), 0x010203u);
  log.AddLine(nullptr, 0, 0, 0);
  EXPECT_EQ(std::string(log.Line(log.WritePosition() - 1)), std::string(254, 'a'));
  // A voice goes with the next line added, at most 14 bytes of its name.
  log.SetLineVoice("abcdefghijklmnopq");
  log.AddLine("name", 255, 255, 255);
  log.AddLine("text", 255, 255, 255);
  EXPECT_STREQ(log.Voice(log.WritePosition() - 2), "abcdefghijklmn");
  EXPECT_STREQ(log.Voice(log.WritePosition() - 1), "");
  // Recolouring counts back from the write position.
  log.RecolorLine(2, 9, 8, 7);
  EXPECT_EQ(log.Color(log.WritePosition() - 2), 0x090807u);
  // A new story empties the log but its first two lines.
  log.ClearLog();
  EXPECT_EQ(log.Count(), 2);
  EXPECT_EQ(log.WritePosition(), 2);
  EXPECT_STREQ(log.Voice(0), "");
}

TEST(BackLog, SeparatorsAfterEveryMessage) {
  StoryGame g(StoryLists{{"BackLog", "addSeparator 3\nseparatorType1 -1\nseparatorType2 0\nseparatorType3 1\n"
                                      "separatorLength 200\nseparatorColorR 10\nseparatorColorG 20\nseparatorColorB 30"}});
  CCommonBackLog& log = g.Log();
  g.Message().StartMessage(CCommonPrintMessage::kKindWindow, 1, "x", 0);
  EXPECT_STREQ(log.Line(log.WritePosition() - 4), "x");
  EXPECT_EQ(HostSjisToUtf8(log.Line(log.WritePosition() - 3)), "＊");
  EXPECT_EQ(HostSjisToUtf8(log.Line(log.WritePosition() - 2)), "　");
  // A length beyond the slot is held to 127 dashes.
  std::string dashes;
  for (int i = 0; i < 127; ++i) dashes += "―";
  EXPECT_EQ(HostSjisToUtf8(log.Line(log.WritePosition() - 1)), dashes);
  EXPECT_EQ(log.Color(log.WritePosition() - 1), 0x0A141Eu);
}

TEST(BackLog, AClickOnAVoiceMarkReplaysThatVoice) {
  StoryGame g(StoryLists{{"BackLog", "printX 110\nprintY 32\nnextY 24\nfontSize 24"}});
  CCommonBackLog& log = g.Log();
  log.SetLineVoice("gd01");
  log.AddLine(Sjis("案内役").c_str(), 255, 196, 120);
  log.AddLine(Sjis("こんにちは。").c_str(), 255, 255, 255);
  log.SetParam(10);
  log.Init();
  g.Frame(log);
  g.Frame(log);
  // Row i stands at y = printY + (i + 3) x nextY; the mark a font size left
  // of the text. The voiced line is the third of four rows.
  FrameInput click;
  click.left = 1;
  click.x = 110 - 24 + 4;
  click.y = 32 + (2 + 3) * 24 + 4;
  CSoundChannel* voice = g.game->VoiceControl()->Channel(0);
  ASSERT_NE(voice, nullptr);
  EXPECT_FALSE(voice->Buffer() && voice->Buffer()->IsPlaying());
  g.Frame(log, click);
  ASSERT_NE(voice->Buffer(), nullptr);
  EXPECT_TRUE(voice->Buffer()->IsPlaying());
  // Leaving stops it.
  FrameInput right;
  right.right = 1;
  EXPECT_EQ(g.Frame(log, right), 10);
  EXPECT_FALSE(voice->Buffer()->IsPlaying());
}

TEST(BackLog, ListValuesAtTheEndsOfTheIntRangeStayDefined) {
  StoryGame g(StoryLists{{"BackLog", "printY 2147483647\nnextY 2147483647\nprintX -2147483648\nvoicePrintX -2147483648\n"
                                      "voiceSizeX 2147483647\nupArrowPrintY 2147483647\nupdownArrowSizeY 2147483647"}});
  CCommonBackLog& log = g.Log();
  log.SetLineVoice("gd01");
  for (int i = 0; i < 40; ++i) log.AddLine("line", 255, 255, 255);
  log.SetParam(10);
  log.Init();
  FrameInput in;
  in.left = 1;
  in.x = 10;
  in.y = 10;
  for (int i = 0; i < 5; ++i) g.Frame(log, in);
  SUCCEED();
}

}  // namespace
