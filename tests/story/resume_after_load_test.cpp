// A save at a message or a choice of a script with user commands resumes at
// that message or choice: the user-command rule of the load is for the
// other screens only.
#include <gtest/gtest.h>

#include <string>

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
  g.game->SetScriptRunFlag(1);
  Frames(g, 3, false);
  for (int i = 0; i < 10 && g.game->CurrentMode() != 9; ++i) Frames(g, 1, true);
  ASSERT_EQ(g.game->CurrentMode(), 9);
  Save(g, slot, 9);
  g.Choice()->Answer(1);
  Frames(g, 1, false);
  ASSERT_EQ(g.Var("got"), 1);
  Load(g, slot, 9);
  EXPECT_EQ(g.game->CurrentMode(), 9);
  g.Choice()->Answer(2);
  Frames(g, 1, false);
  EXPECT_EQ(g.Var("got"), 2);
  // The user command after the choice is the game's; when it lets the story
  // go on, the next page comes.
  g.game->SetScriptRunFlag(1);
  Frames(g, 3, false);
  EXPECT_EQ(Page(g), "c");
}

}  // namespace
