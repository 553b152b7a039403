// The message screen taking messages: texts into line slots with names,
// continuation marks and the page limits, and what each message writes to
// the backlog; message numbers, one-shot speeds and the waits a voice sets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/host_text.h"
#include "story_game.h"

namespace {

constexpr int kWindow = CCommonPrintMessage::kKindWindow;
constexpr int kPage = CCommonPrintMessage::kKindPage;
constexpr int kContinue = CCommonPrintMessage::kKindContinue;

std::vector<std::string> Lines(CCommonPrintMessage& m) {
  std::vector<std::string> out;
  for (int i = 0; i < m.lineCount; ++i) out.push_back(HostSjisToUtf8(m.lines[i]));
  return out;
}

struct Message {
  int kind;
  std::string text;  // UTF-8, "\r\n" line ends
};

TEST(MessageIntake, TextsBecomeLinesAndBacklogLines) {
  struct Case {
    const char* what;
    std::vector<Message> messages;     // the last one is looked at
    std::vector<std::string> lines;    // the page afterwards
    std::vector<std::string> backlog;  // what the last message added, oldest first
  } cases[] = {
      {"five lines keep the window's four; all reach the backlog",
       {{kWindow, "A\r\nB\r\nC\r\nD\r\nE"}},
       {"A", "B", "C", "D"},
       {"A", "B", "C", "D", "E"}},
      {"a speaker name stays line 0",
       {{kWindow, "案内役\r\nこんにちは。"}},
       {"案内役", "こんにちは。"},
       {"案内役", "こんにちは。"}},
      {"a continuation mark appends to the last line; the backlog gets the added part",
       {{kWindow, "案内役\r\n一行目"}, {kContinue, "#続の続き\r\n次の行"}},
       {"案内役", "一行目の続き", "次の行"},
       {"の続き", "次の行"}},
      {"a continued message that repeats its speaker's name starts after it",
       {{kWindow, "案内役\r\n一"}, {kContinue, "案内役\r\n二"}},
       {"案内役", "一", "二"},
       {"二"}},
      {"a mark on a new window message stays in its text",
       {{kWindow, "#続あ"}},
       {"#続あ"},
       {"#続あ"}},
      {"a page message continued drops its oldest lines over the page's limit",
       {{kPage, "P1\r\nP2"}, {kContinue, "P3"}},
       {"P2", "P3"},
       {"P3"}},
      {"a page message continued with the mark appends",
       {{kPage, "P1"}, {kContinue, "#続二\r\nP2"}},
       {"P1二", "P2"},
       {"二", "P2"}},
      {"a new window message clears the page",
       {{kWindow, "A\r\nB"}, {kWindow, "C"}},
       {"C"},
       {"C"}},
      {"a lone line end gives an empty line",
       {{kWindow, "A\r\n\r\nB"}},
       {"A", "", "B"},
       {"A", "", "B"}},
  };
  for (const Case& c : cases) {
    StoryGame g(StoryLists{{"PrintMessage", "fullMessageNumber 2"}});
    CCommonPrintMessage& m = g.Message();
    int before = 0;
    for (const Message& msg : c.messages) {
      before = g.Log().WritePosition();
      m.StartMessage(msg.kind, 1, Sjis(msg.text).c_str(), 0);
    }
    EXPECT_EQ(Lines(m), c.lines) << c.what;
    std::vector<std::string> added;
    for (int slot = before; slot != g.Log().WritePosition(); slot = (slot + 1) & 255)
      added.push_back(HostSjisToUtf8(g.Log().Line(slot)));
    EXPECT_EQ(added, c.backlog) << c.what;
  }
}

TEST(MessageIntake, TheSpeakerLineTakesItsColourInTheBacklog) {
  StoryGame g;
  g.Message().StartMessage(kWindow, 1, Sjis("案内役\r\nはい。").c_str(), 0);
  EXPECT_EQ(g.LogColor(2), 0xFFC478u);
  EXPECT_EQ(g.LogColor(1), 0xFFFFFFu);
  // Colour words above 255 keep their low 8 bits: 100, 300, 356 -> 64, 2C, 64.
  g.Message().StartMessage(kWindow, 2, Sjis("友人\r\nうん。").c_str(), 0);
  EXPECT_EQ(g.LogColor(2), 0x642C64u);
  // A page message's first line is no speaker: white.
  g.Message().StartMessage(kPage, 3, Sjis("案内役\r\nはい。").c_str(), 0);
  EXPECT_EQ(g.LogColor(2), 0xFFFFFFu);
}

TEST(MessageIntake, LongLinesAndManyLines) {
  StoryGame g(StoryLists{{"PrintMessage", "windowMessageNumber 64"}});
  CCommonPrintMessage& m = g.Message();
  // 300 single bytes keep 254; 130 two-byte characters keep 127 whole ones.
  m.StartMessage(kWindow, 1, std::string(300, 'a').c_str(), 0);
  EXPECT_EQ(std::string(m.lines[0]), std::string(254, 'a'));
  EXPECT_EQ(m.lines[0][254], 0);
  EXPECT_EQ(m.lines[0][255], 0);
  std::string wide;
  for (int i = 0; i < 130; ++i) wide += Sjis("あ");
  m.StartMessage(kWindow, 1, wide.c_str(), 0);
  EXPECT_EQ(std::strlen(m.lines[0]), 254u);
  // 70 lines into a 64-line window: the oldest go.
  std::string many;
  for (int i = 0; i < 70; ++i) many += std::to_string(i) + "\r\n";
  m.StartMessage(kWindow, 1, many.c_str(), 0);
  EXPECT_EQ(m.lineCount, 64);
  EXPECT_STREQ(m.lines[0], "6");
  EXPECT_STREQ(m.lines[63], "69");
}

TEST(MessageIntake, NumbersAndOneShotValues) {
  StoryGame g;
  CCommonPrintMessage& m = g.Message();
  m.StartMessage(kWindow, 0x0001FFFF, "a", 0);
  EXPECT_EQ(m.messageId, -1);
  m.StartMessage(kWindow, 0x00010002, "a", 0);
  EXPECT_EQ(m.messageId, 0x00010002);
  // A pending speed above 5 is 5, and it lasts one message.
  m.value6F = 9;
  m.StartMessage(kWindow, 1, "a", 0);
  EXPECT_EQ(m.OneShotSpeed(), 5);
  EXPECT_EQ(m.value6F, 0);
  m.StartMessage(kWindow, 1, "b", 0);
  EXPECT_EQ(m.OneShotSpeed(), 0);
  // A wait kind written by the game becomes a window page again.
  m.commandKind = CCommonPrintMessage::kKindFrameWait;
  m.StartMessage(kContinue, 1, "c", 0);
  EXPECT_EQ(m.commandKind, kWindow);
}

TEST(MessageIntake, AVoiceSetsTheAutomaticWait) {
  // The voice gd01 lasts 1000 ms; message speed index 2 (the default). The
  // next-message command ends the voice's hold on the messages.
  StoryGame g(StoryLists{{"PrintMessage", "voiceLastWait3 600\nnoVoiceLastWait3 1500\nautoMessageVoiceLastWait 250"}},
              "sys voice \"gd01\", 0\nmsg \"voiced\"\nsys 0x3333001B -1\nmsg \"silent\"\nend\n");
  CCommonPrintMessage& m = g.Message();
  g.game->SetScriptRunFlag(1);
  g.game->ScriptLoop();
  EXPECT_EQ(HostSjisToUtf8(m.lines[0]), "voiced");
  EXPECT_EQ(m.AutoWait(), 1000 + 600);
  EXPECT_EQ(m.VoiceWait(), 1000 + 250);
  // The voice belongs to the line the backlog took after it.
  EXPECT_STREQ(g.Log().Voice(g.Log().WritePosition() - 1), "gd01");
  g.game->SetScriptRunFlag(1);
  g.game->ScriptLoop();
  EXPECT_EQ(HostSjisToUtf8(m.lines[0]), "silent");
  EXPECT_EQ(m.AutoWait(), 1500);
  EXPECT_EQ(m.VoiceWait(), 1);
  EXPECT_STREQ(g.Log().Voice(g.Log().WritePosition() - 1), "");
}

TEST(MessageIntake, AfterALoadThePageIsRevealedAgain) {
  StoryGame g;
  CCommonPrintMessage& m = g.Message();
  m.StartMessage(kWindow, 1, "a\r\nbc", 0);
  m.Init();
  for (int i = 0; i < 20 && m.IsPrinting(); ++i) g.Frame(m);
  EXPECT_FALSE(m.IsPrinting());
  m.AfterLoad();
  EXPECT_TRUE(m.IsPrinting());
  EXPECT_EQ(m.Shown(1), 0);
  EXPECT_EQ(m.Total(1), -1);
  EXPECT_EQ(m.RevealLine(), 1);
}

}  // namespace
