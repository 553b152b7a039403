// The lists loaded at creation: their conditions, missing files, pair
// grouping and the lookups the services make in them.
#include "core/game_lists.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game_setup.h"
#include "host/host_dialog.h"
#include "support/scratch.h"
#include "writers/list_writer.h"

namespace {

// Sets noScriptFlag both ways after reading the setup, so a test states its choice and does not
// lean on the default.
CGameSetup SetupOf(bool no_script = false) {
  CGameSetup s;
  ReadGameSetup(nullptr, 800, 600, &s);
  s.noScriptFlag = no_script ? 1 : 0;
  return s;
}

// The order of these calls fixes the order of the missing-file boxes, which a test below compares
// exactly.
void LoadAll(CGameLists& lists, const CGameSetup& s) {
  lists.LoadSaveMaskList(s);
  lists.LoadVariableLists(s);
  lists.LoadProjectList(s);
  lists.LoadDataLists(s);
  lists.LoadCommandLists(s);
}

// Takes the recorded boxes, so a second call only sees newer ones. It also checks that each of
// them is a missing-file box and nothing else.
std::vector<std::string> MissingFiles() {
  std::vector<std::string> out;
  for (const HostBoxRecord& b : HostTakeBoxes()) {
    EXPECT_EQ(b.caption, "file not found");
    out.push_back(b.text);
  }
  return out;
}

TEST(GameLists, MissingFilesAreReportedAndLeaveEmptyLists) {
  ScratchDir dir;
  HostSetBoxEcho(false);
  CGameSetup s = SetupOf();
  // These two switches bring in the save mask list and the variable start values; without them
  // neither file is looked for.
  s.varInitFlag = 1;
  s.useHsaveMask = 1;
  CGameLists lists;
  LoadAll(lists, s);
  // In creation order; the movie list is only probed.
  EXPECT_EQ(MissingFiles(),
            (std::vector<std::string>{"qoz\\savemasklist.xtx", "spt\\varinitdata.xtx", "spt\\var.fxf",
                                      "spt\\project.xtx", "spt\\bgmlist.xtx", "qoz\\systemse.xtx",
                                      "spt\\selist.xtx", "spt\\charaname.xtx", "spt\\function.xtx",
                                      "spt\\facelist.xtx", "spt\\command.xtx"}));
  // An absent movie list leaves no object at all and raises no box, while the other missing lists
  // exist and are empty, so their lookups answer 0, null or -1.
  EXPECT_EQ(lists.MovieList(), nullptr);
  EXPECT_EQ(lists.MusicCount(), 0);
  EXPECT_EQ(lists.MusicName(0), nullptr);
  EXPECT_EQ(lists.FunctionIndex("notice"), -1);
  HostSetBoxEcho(true);
}

TEST(GameLists, NoScriptLeavesTheScriptListsEmptyWithoutBoxes) {
  ScratchDir dir;
  WriteListFile("spt/function.xtx", "notice 1", false);
  WriteListFile("spt/command.xtx", "shop 1", false);
  WriteListFile("spt/bgmlist.xtx", "m01 title", false);
  WriteListFile("qoz/systemse.xtx", "click 0", false);
  CGameLists lists;
  // The function and command files are on disk, so the -1 answers below show that they were not
  // read, and the empty box list shows that the absent ones were not asked for.
  LoadAll(lists, SetupOf(true));
  EXPECT_TRUE(MissingFiles().empty());
  EXPECT_EQ(lists.FunctionIndex("notice"), -1);
  EXPECT_EQ(lists.CommandNumber("shop"), -1);
  EXPECT_EQ(lists.ScriptCount(), 0);
  EXPECT_EQ(lists.VarNames().VarCount(), 0);
  EXPECT_EQ(lists.MusicCount(), 1);  // music and system sounds do not need scripts
  EXPECT_EQ(lists.SystemSoundCount(), 1);
}

TEST(GameLists, SwitchesKeepListsFromExisting) {
  ScratchDir dir;
  WriteListFile("spt/bgmlist.xtx", "m01 title", false);
  WriteListFile("qoz/systemse.xtx", "click 0", false);
  WriteListFile("qoz/savemasklist.xtx", "a b", false);
  // All three files exist here, so each null list below is the work of the switches and not of a
  // missing file.
  CGameSetup s = SetupOf(true);
  s.noBGMFlag = 1;
  s.noSystemSeFlag = 1;
  CGameLists lists;
  LoadAll(lists, s);
  EXPECT_EQ(lists.MusicList(), nullptr);
  EXPECT_EQ(lists.SystemSoundList(), nullptr);
  EXPECT_EQ(lists.SaveMaskList(), nullptr);
  EXPECT_EQ(lists.VarInitList(), nullptr);
  // The lookup must cope with the list itself being null and answer as if the name were unknown.
  EXPECT_EQ(lists.SearchBgmNumber("m01"), -1);
}

TEST(GameLists, PairListsCountOnlyCompletePairs) {
  ScratchDir dir;
  WriteListFile("spt/bgmlist.xtx", "m01 Opening m02 Theme m03", false);  // odd count
  WriteListFile("qoz/systemse.xtx", "click x cancel", false);
  WriteListFile("spt/selist.xtx", "door x bell", false);
  WriteListFile("spt/movielist.xtx", "op.mpg x ed.mpg x extra", false);
  CGameLists lists;
  HostSetBoxEcho(false);
  LoadAll(lists, SetupOf());
  HostSetBoxEcho(true);
  HostTakeBoxes();
  // Five words make two whole pairs; the fifth is left out of the count and of the lookups.
  EXPECT_EQ(lists.MusicCount(), 2);
  EXPECT_STREQ(lists.MusicName(1), "m02");
  EXPECT_STREQ(lists.MusicTitle(1), "Theme");
  EXPECT_EQ(lists.MusicName(2), nullptr);  // "m03" has no partner
  EXPECT_EQ(lists.MusicName(-1), nullptr);
  // Doubling this number to reach a pair's first word overflows a 32-bit int, so the range has to
  // be checked on the pair number before it is multiplied.
  EXPECT_EQ(lists.MusicName(0x40000000), nullptr);
  EXPECT_EQ(lists.SearchBgmNumber("M02"), 1);
  EXPECT_EQ(lists.SearchBgmNumber("m03"), -1);
  EXPECT_EQ(lists.SystemSoundCount(), 1);
  EXPECT_EQ(lists.SystemSoundName(1), nullptr);
  EXPECT_STREQ(lists.SeName(0), "door");
  EXPECT_EQ(lists.SeName(1), nullptr);
  // Movies are numbered from 1, unlike music and sounds: 1 is the first pair, 2 the second, and
  // "extra" has no partner, so 3 is null.
  EXPECT_EQ(lists.MovieName(0), nullptr);
  EXPECT_STREQ(lists.MovieName(1), "op.mpg");
  EXPECT_STREQ(lists.MovieName(2), "ed.mpg");
  EXPECT_EQ(lists.MovieName(3), nullptr);
}

TEST(GameLists, ScriptSideListsAndLookups) {
  ScratchDir dir;
  WriteListFile("spt/var.fxf", "v0 v1 score", true);
  WriteListFile("spt/varinitdata.xtx", "0 0 42", false);
  WriteListFile("spt/project.xtx", "sys Start Chapter1", false);
  // Pair 0 of the character list is a heading; "Ai" and "AiKa" share their
  // first two bytes, so the earlier pair answers. The third name starts with
  // a double-byte character whose trail byte is 'A' (0x41).
  WriteListFile("spt/charaname.xtx", "head x ai01 Ai ai02 AiKa \x83\x41\x83\x43 Mio", false);
  WriteListFile("spt/function.xtx", "adjustdate x notice x", false);
  WriteListFile("spt/command.xtx", "shop x nameinput x", false);
  CGameSetup s = SetupOf();
  s.varInitFlag = 1;
  CGameLists lists;
  HostSetBoxEcho(false);
  LoadAll(lists, s);
  HostSetBoxEcho(true);
  HostTakeBoxes();
  EXPECT_EQ(lists.VarNames().SearchVarName("score"), 2);
  int v = 0;
  ASSERT_TRUE(lists.VarInitValue(2, &v));
  EXPECT_EQ(v, 42);
  // The file holds three values, 0 to 2; past the end the answer is false.
  EXPECT_FALSE(lists.VarInitValue(3, &v));
  EXPECT_EQ(lists.SearchScript("chapter1"), 2);
  EXPECT_STREQ(lists.ScriptName(1), "Start");
  // Only the first two bytes are compared, with ASCII letters folded, so "AI0123" matches the key
  // "ai01" in pair 1.
  EXPECT_EQ(lists.CharaNumber("AI0123"), 1);
  EXPECT_EQ(lists.CharaNumber("ai02x"), 1);  // the earlier pair wins
  EXPECT_EQ(lists.CharaNumber("he"), -1);    // pair 0 is never a character
  EXPECT_EQ(lists.CharaNumber("\x83\x41zz"), 3);
  // 0x61 is 'a' and 0x41 is 'A', so folding case byte by byte would wrongly match this name to
  // pair 3.
  EXPECT_EQ(lists.CharaNumber("\x83\x61zz"), -1);  // a trail byte keeps its case
  EXPECT_EQ(lists.CharaNumber(nullptr), -1);
  // "notice" is the second pair and answers 2, while "nameinput", also a second pair, answers 1
  // below: the two lookups do not number alike, so their results cannot be exchanged.
  EXPECT_EQ(lists.FunctionIndex("NOTICE"), 2);
  EXPECT_EQ(lists.CommandNumber("nameinput"), 1);
  EXPECT_EQ(lists.CommandNumber("x"), -1);  // values are not keys
}

}  // namespace
