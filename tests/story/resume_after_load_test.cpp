// A save at a message or a choice of a script with user commands resumes at
// that message or choice: the user-command rule of the load is for the
// other screens only. After a load the backlog keeps what it held and ends
// with the page on screen, without empty lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host_text.h"
#include "modes/story/common_back_log.h"
#include "saves/common_data_file.h"
#include "saves/save_folder.h"
#include "story/play_frames.h"

namespace {

// Slot 0 saved as the save screen, opened from mode `mode`, saves it.
void Save(ScriptGame& g, CCommonDataFile& slot, int mode) {
  g.game->SnapshotState();
  g.game->SetSaveModeNumber(mode);
  ASSERT_EQ(slot.Save(0), 0);
}

void Load(ScriptGame& g, CCommonDataFile& slot, int mode) {
  ASSERT_EQ(slot.LoadSlotInfo(0), 1);
  ASSERT_EQ(slot.Load(0), mode);
  g.game->ReEnterModeAfterLoad();
  Frames(g, 2, false);
}

// The backlog's lines, oldest first, as UTF-8.
std::vector<std::string> LogLines(ScriptGame& g) {
  std::vector<std::string> out;
  const CCommonBackLog* log = dynamic_cast<CCommonBackLog*>(g.game->ModeObject(7));
  if (!log) return out;
  for (int back = log->Count(); back >= 1; --back) out.push_back(HostSjisToUtf8(log->Line(log->WritePosition() - back)));
  return out;
}

TEST(ResumeAfterLoad, ASaveAtAMessageBeforeAUserCommandGoesOnAtTheNextLine) {
  ScriptGame g("command shop\nmsg \"a\"\nmsg \"b\"\nshop()\nmsg \"c\"\n");
  SetUpSaveFolder(0, nullptr, nullptr);
  CCommonDataFile slot(g.game.get());
  g.game->SetScriptRunFlag(1);
  Frames(g, 3, false);
  ASSERT_EQ(Page(g), "a");
  Save(g, slot, 10);
  ASSERT_TRUE(ReadUntil(g, "b"));
  Load(g, slot, 10);
  EXPECT_EQ(Page(g), "a");
  // The page shown whole, a click shows the line after it.
  Frames(g, 5, false);
  Frames(g, 1, true);
  EXPECT_EQ(Page(g), "b");
}

TEST(ResumeAfterLoad, ASaveAtAChoiceBeforeAUserCommandTakesTheAnswer) {
  ScriptGame g(
      "command shop\nvar got = 120\nmsg \"a\"\nchoice {\n \"x\" { got = 1 }\n \"y\" { got = 2 }\n}\nshop()\n"
      "msg \"c\"\n");
  SetUpSaveFolder(0, nullptr, nullptr);
  CCommonDataFile slot(g.game.get());
  g.game->Replace(7, new CCommonBackLog(g.game.get()));
  g.game->SetScriptRunFlag(1);
  Frames(g, 3, false);
  for (int i = 0; i < 10 && g.game->CurrentMode() != 9; ++i) Frames(g, 1, true);
  ASSERT_EQ(g.game->CurrentMode(), 9);
  // The choice opened the backlog with a blank line and its heading, then
  // its answers: a load at the choice ends the backlog the same way.
  const std::vector<std::string> shown = LogLines(g);
  ASSERT_GE(shown.size(), 4u);
  const std::vector<std::string> opening(shown.end() - 4, shown.end());
  EXPECT_EQ(std::vector<std::string>(opening.end() - 2, opening.end()), (std::vector<std::string>{"x", "y"}));
  Save(g, slot, 9);
  g.Choice()->Answer(1);
  Frames(g, 1, false);
  ASSERT_EQ(g.Var("got"), 1);
  Load(g, slot, 9);
  EXPECT_EQ(g.game->CurrentMode(), 9);
  const std::vector<std::string> log = LogLines(g);
  ASSERT_GE(log.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(log.end() - 4, log.end()), opening)
      << "the choice on screen, with its heading, ends the backlog";
  g.Choice()->Answer(2);
  Frames(g, 1, false);
  EXPECT_EQ(g.Var("got"), 2);
  // The user command after the choice is the game's; when it lets the story
  // go on, the next page comes.
  g.game->SetScriptRunFlag(1);
  Frames(g, 3, false);
  EXPECT_EQ(Page(g), "c");
}

TEST(ResumeAfterLoad, TheBacklogKeepsItsLinesAndEndsWithThePageOnScreen) {
  const std::string page = "案内役\\x0D\\nこんにちは。\\x0D\\n二行目です。";
  ScriptGame g(ScriptSources{{"sys", "msg \"" + page + "\"\nmsg \"b\"\nmsg \"c\"\n"}}, "",
               ScriptSources{{"spt/namecol.xtx", HostUtf8ToSjis("案内役 255 196 120\r\n")}});
  SetUpSaveFolder(0, nullptr, nullptr);
  CCommonDataFile slot(g.game.get());
  g.game->Replace(7, new CCommonBackLog(g.game.get()));
  const std::vector<std::string> cleared = LogLines(g);
  ASSERT_EQ(cleared.size(), 2u) << "a header line and a rule";
  g.game->SetScriptRunFlag(1);
  Frames(g, 3, false);
  Save(g, slot, 10);
  ASSERT_TRUE(ReadUntil(g, "c"));
  const std::vector<std::string> before = LogLines(g);
  Load(g, slot, 10);
  std::vector<std::string> want = before;
  for (const char* line : {"案内役", "こんにちは。", "二行目です。"}) want.push_back(line);
  EXPECT_EQ(LogLines(g), want);
  const CCommonBackLog& log = *dynamic_cast<CCommonBackLog*>(g.game->ModeObject(7));
  EXPECT_EQ(log.Color(log.WritePosition() - 3), 0xFFC478u) << "the speaker's name in her colour";
  EXPECT_EQ(log.Color(log.WritePosition() - 1), 0xFFFFFFu);
}

}  // namespace
