// The holiday list and the scene voice list.
#include <gtest/gtest.h>

#include <string>

#include "base/tables/holiday_list.h"
#include "base/tables/scene_voice_list.h"
#include "host/host_dialog.h"
#include "support/scratch.h"

namespace {

TEST(HolidayList, TriplesOfYearMonthDayAndAnIncompleteTailIsUnused) {
  ScratchDir dir;
  dir.Write("qoz/saijitsu.xtx", "2024,1,1\r\n2024 12 25\r\n2025,5");
  CHolidayList list;
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.CheckHoliday(2024, 1, 1), 1);
  EXPECT_EQ(list.CheckHoliday(2024, 12, 25), 1);
  EXPECT_EQ(list.CheckHoliday(2024, 25, 12), 0);
  EXPECT_EQ(list.CheckHoliday(2025, 5, 0), 0);  // the seventh word alone is no triple
  EXPECT_EQ(list.CheckHoliday(2023, 1, 1), 0);
}

TEST(HolidayList, MissingFileGivesNoHolidays) {
  ScratchDir dir;
  HostTakeBoxes();
  CHolidayList list;
  EXPECT_EQ(HostTakeBoxes().size(), 1u);
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.CheckHoliday(0, 0, 0), 0);
}

std::string Str(const char* s) { return s ? s : "(null)"; }

TEST(SceneVoiceList, GroupsEntriesNamesVoicesAndFlags) {
  ScratchDir dir;
  dir.Write("qoz/sceneVoice.xtx",
            "[alice @ First v001 v002 #3 #0 late\n"
            "@ !Hidden v010\n"
            "[bob @ Only # 31 #32 #-1\n"
            "@\n"
            "[empty\n");
  CSceneVoiceList list;
  EXPECT_EQ(list.IsLoaded(), 1);
  ASSERT_EQ(list.GetGroupCount(), 3);
  EXPECT_EQ(list.GetEntryCount(0), 2);
  EXPECT_EQ(list.GetEntryCount(1), 2);
  EXPECT_EQ(list.GetEntryCount(2), 0);
  EXPECT_EQ(Str(list.GetEntryName(0, 0)), "First");
  EXPECT_EQ(Str(list.GetEntryVoice(0, 0, 0)), "v001");
  EXPECT_EQ(Str(list.GetEntryVoice(0, 0, 1)), "v002");
  EXPECT_EQ(Str(list.GetEntryVoice(0, 0, 2)), "(null)");  // at a "#" word
  EXPECT_EQ(Str(list.GetEntryVoice(0, 0, 4)), "late");    // other words belong to the entry
  EXPECT_EQ(Str(list.GetEntryVoice(0, 0, 5)), "(null)");  // past its words
  EXPECT_EQ(Str(list.GetEntryVoice(0, 0, -1)), "(null)");
  EXPECT_EQ(list.GetEntryFlag(0, 0), (1 << 3) | 1);
  EXPECT_EQ(Str(list.GetEntryName(0, 1)), "(null)");  // a name beginning with "!"
  EXPECT_EQ(Str(list.GetEntryVoice(0, 1, 0)), "v010");
  EXPECT_EQ(Str(list.GetEntryName(1, 0)), "Only");
  // "#" and its number as two words; bits outside 0..31 are ignored.
  EXPECT_EQ(static_cast<unsigned>(list.GetEntryFlag(1, 0)), 1u << 31);
  EXPECT_EQ(Str(list.GetEntryName(1, 1)), "(null)");  // nothing after its "@"
  EXPECT_EQ(Str(list.GetEntryName(1, 2)), "(null)");
  EXPECT_EQ(Str(list.GetEntryName(3, 0)), "(null)");
  EXPECT_EQ(list.GetEntryFlag(5, 0), 0);
}

TEST(SceneVoiceList, LimitsOfGroupsAndEntriesAndStrayWords) {
  ScratchDir dir;
  std::string text = "@ stray #4 [g0 #5 @ e0 ";
  for (int g = 1; g < 120; ++g) text += "[g" + std::to_string(g) + " @ e" + std::to_string(g) + " ";
  // Group 98 is the last one kept; its entries stop at 999 in all.
  for (int e = 0; e < 1200; ++e) text += "@ x" + std::to_string(e) + " ";
  dir.Write("qoz/sceneVoice.xtx", text);
  CSceneVoiceList list;
  ASSERT_EQ(list.GetGroupCount(), CSceneVoiceList::kMaxGroups);
  EXPECT_EQ(list.GetEntryCount(0), 1);
  EXPECT_EQ(list.GetEntryFlag(0, 0), 0);  // "#" before the first entry goes nowhere
  EXPECT_EQ(Str(list.GetEntryName(0, 0)), "e0");
  EXPECT_EQ(Str(list.GetEntryName(98, 0)), "e98");
  EXPECT_EQ(list.GetEntryCount(98), 1);  // the extra entries followed group 119
  int total = 0;
  for (int g = 0; g < list.GetGroupCount(); ++g) total += list.GetEntryCount(g);
  EXPECT_EQ(total, 99);

  std::string many = "[g ";
  for (int e = 0; e < 1200; ++e) many += "@ n" + std::to_string(e) + " ";
  dir.Write("qoz/sceneVoice.xtx", many);
  CSceneVoiceList big;
  EXPECT_EQ(big.GetEntryCount(0), CSceneVoiceList::kMaxEntries);
  EXPECT_EQ(Str(big.GetEntryName(0, 998)), "n998");
  // The last kept entry ends at the next "@", though that entry is dropped.
  EXPECT_EQ(Str(big.GetEntryVoice(0, 998, 0)), "(null)");
}

TEST(SceneVoiceList, MissingFileLeavesItUnloaded) {
  ScratchDir dir;
  HostTakeBoxes();
  CSceneVoiceList list;
  HostTakeBoxes();
  EXPECT_EQ(list.IsLoaded(), 0);
  EXPECT_EQ(list.GetGroupCount(), 0);
  EXPECT_EQ(list.GetEntryName(0, 0), nullptr);
}

}  // namespace
