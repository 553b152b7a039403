// The names of the player as the title and the name entry use them, the
// save comment lines and the movie list's file names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/game_text_names.h"
#include "script_commands/script_game.h"

namespace {

TEST(GameNames, InitAndDefaultNamesAndTheTitlesReset) {
  ScriptGame g("msg \"a\"\n",
               "seiInitData\r\nYama\r\nmeiInitData\r\nHana\r\ndefaultNameSei\r\nDef\r\ndefaultNameMei\r\nMei\r\n"
               "resetNameByStartTitle\r\n1");
  CGameCallBack& c = *g.game;
  // Index 0 answers from the sei keys and index 1 from the mei keys. An index outside that pair, 2
  // or -1 here, gives an empty string rather than null.
  EXPECT_STREQ(c.GetInitName(0), "Yama");
  EXPECT_STREQ(c.GetInitName(1), "Hana");
  EXPECT_STREQ(c.GetInitName(2), "");
  EXPECT_STREQ(c.GetDefaultName(0), "Def");
  EXPECT_STREQ(c.GetDefaultName(1), "Mei");
  EXPECT_STREQ(c.GetDefaultName(-1), "");
  // These names differ from both the init and the default values, so the checks below can tell
  // which source each getter reads.
  c.SetPlayerName("Other", "Name");
  c.RefreshNameTags();
  const CGameTextNames* tags = c.TextNames();
  ASSERT_NE(tags, nullptr);
  EXPECT_STREQ(tags->FamilyNameTag(), "Def");
  EXPECT_STREQ(tags->GivenNameTag(), "Mei");
  EXPECT_STREQ(c.GetFamilyName(), "Other");  // the system file keeps the player's
}

TEST(GameNames, SaveCommentLinesAndMovieNames) {
  ScriptGame g(ScriptSources{{"sys", "msg \"a\"\n"}}, "", {{"spt/movielist.xtx", "op\r\nOpening\r\ned\r\nEnding\r\n"}});
  CGameCallBack& c = *g.game;
  const std::string longer(300, 'x');
  c.SetSaveComment(longer.c_str(), 3);
  EXPECT_EQ(std::strlen(c.SaveComment(3)), 254u);
  c.SetSaveComment("line", 0);
  EXPECT_STREQ(c.SaveComment(0), "line");
  // Null empties the slot instead of leaving "line" in it.
  c.SetSaveComment(nullptr, 0);
  EXPECT_STREQ(c.SaveComment(0), "");
  // Slots run from 0 to 3. Slot 4 reads back as null even after a write, while a cleared slot
  // reads as "".
  c.SetSaveComment("x", 4);
  EXPECT_EQ(c.SaveComment(4), nullptr);
  // Numbers count from 1 over the name and title pairs, so two pairs make 0 and 3 both out of
  // range.
  EXPECT_STREQ(c.GetListNameByNumber(1), "op");
  EXPECT_STREQ(c.GetListNameByNumber(2), "ed");
  EXPECT_EQ(c.GetListNameByNumber(3), nullptr);
  EXPECT_EQ(c.GetListNameByNumber(0), nullptr);
}

}  // namespace

#include "base/sound/se_control.h"

namespace {

TEST(GameResets, TheTitlesResetClearsTheLayerVariablesAndTheSoundReplayRecords) {
  ScriptGame g("msg \"a\"\n");
  CGameCallBack& c = *g.game;
  // Both values are made nonzero first, or the zeros checked after the reset would prove nothing.
  g.State().layerVariable[4] = 9;
  CSeControl* se = c.SeControl();
  ASSERT_NE(se, nullptr);
  se->Param(0)[3] = 77;
  c.ResetForTitle();
  EXPECT_EQ(g.State().layerVariable[4], 0);
  EXPECT_EQ(se->Param(0)[3], 0);
}

}  // namespace
