// The picture lists: entry words, the "#" numbers, the parameter block,
// percentages and the seen-column stepping.
#include <gtest/gtest.h>

#include <string>

#include "base/tables/cg_list.h"
#include "base/text/font_config.h"
#include "fake_flags.h"
#include "host/host_dialog.h"
#include "host/host_text.h"
#include "support/scratch.h"

namespace {

// Writes small list files into a scratch folder, loads them into a CCgList and compares what it
// reports with values worked out by hand. Each test makes its own list on the fixture's flags_, so
// a flag set there counts in the list's next percentage or step without another Load. The files a
// test needs must be written before Load, because the rows are read then. Text mode is a global
// that one test changes, so the fixture puts it back afterwards.
class CgListTest : public ::testing::Test {
 protected:
  // Drops boxes left by earlier tests; MissingRowFileIsAnEmptyRow counts exactly one and would
  // fail on leftovers.
  void SetUp() override { HostTakeBoxes(); }
  void TearDown() override { g_MyFontConfig.textMode = savedMode_; }
  ScratchDir dir_;
  FakeFlags flags_;
  int savedMode_ = g_MyFontConfig.textMode;
};

// Rows count from 0 but files from 01, with two digits: row 9 is cglist10.xtx. Release is what
// lets a later Load take effect.
TEST_F(CgListTest, RowsLoadFromNumberedFilesOnce) {
  dir_.Write("spt/cglist01.xtx", "a b c");
  dir_.Write("spt/cglist02.xtx", "d");
  dir_.Write("spt/cglist10.xtx", "j1 j2");
  for (int r = 3; r <= 9; ++r) dir_.Write("spt/cglist0" + std::to_string(r) + ".xtx", "x");
  CCgList list(&flags_);
  list.Load(10);
  EXPECT_EQ(list.GetRowCount(), 10);
  EXPECT_EQ(list.GetColumnCount(0), 3);
  EXPECT_EQ(list.GetColumnCount(9), 2);
  EXPECT_STREQ(list.GetName(9, 1, 0), "j2");
  EXPECT_STREQ(list.GetName(1, 0, 0), "d");
  EXPECT_EQ(list.GetName(1, 1, 0), nullptr);
  EXPECT_EQ(list.GetName(10, 0, 0), nullptr);
  EXPECT_EQ(list.GetName(-1, 0, 0), nullptr);
  list.Load(1);  // already loaded: nothing changes
  EXPECT_EQ(list.GetRowCount(), 10);
  list.Release();
  EXPECT_EQ(list.GetRowCount(), 0);
  list.Load(1);
  EXPECT_EQ(list.GetRowCount(), 1);
}

TEST_F(CgListTest, MissingRowFileIsAnEmptyRow) {
  CCgList list(&flags_);
  list.Load(1);
  EXPECT_EQ(list.GetColumnCount(0), 0);
  EXPECT_EQ(HostTakeBoxes().size(), 1u);  // the list's own "file not found"
  // With no columns at all the percentage is 0, not a division by zero.
  EXPECT_EQ(list.GetPercent(), 0);
  EXPECT_EQ(list.CheckCG(0, 0), 0);
}

TEST_F(CgListTest, EntryWordsGiveNumberKindAndStrippedName) {
  // Shift-JIS "→" is 0x81 0xA8; 0x81 0x5D has a "]" as its trail byte.
  dir_.Write("spt/cglist01.xtx",
             "@!#7_0/[<3]sea #12_3/ev12 plain [\x81\xA8" "2:30_5]name @#4 #/x #1x5/[a\x81]b]c !@odd");
  // In the seventh word, "#1x5" gives number 1 and kind 5. The "]" after 0x81 belongs to a
  // two-byte character, so the block ends at the next "]" and leaves "c".
  CCgList list(&flags_);
  list.Load(1);
  struct Case {
    int column;
    const char* stripped;
    int check, number, kind;
  } cases[] = {
      {0, "sea", 0, 0, 1},  // listed but kind 0: not available
      {1, "ev12", 1, 12, 3},
      {2, "plain", 1, 0, 1},
      {3, "name", 1, 0, 1},
      {4, "", 0, 0, 1},  // "#4" alone: the kind is absent, so 0: not available
      {5, "x", 0, 0, 1},
      {6, "c", 1, 1, 5},
      {7, "@odd", 1, 0, 1},  // "!" before "@" is not a marker pair
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(list.GetName(0, c.column, 1), c.stripped) << c.column;
    EXPECT_EQ(list.CheckCG(0, c.column), c.check) << c.column;
    EXPECT_EQ(list.GetCGNumber(0, c.column), c.number) << c.column;
    EXPECT_EQ(list.GetCGType(0, c.column), c.kind) << c.column;
  }
  EXPECT_STREQ(list.GetName(0, 0, 0), "@!#7_0/[<3]sea");
}

TEST_F(CgListTest, ParameterBlockInBothTextModes) {
  dir_.Write("spt/cglist01.xtx",
             "[\x81\xA8" "2:30_5]a [\x81\xAA" "7\x81\xA9" "]b [12\x81\xAB:4]c [>9_2^:8]d noblock @![|3]e");
  CCgList list(&flags_);
  list.Load(1);
  auto all = [&](int column) {
    std::vector<int> v;
    // ParseEntry takes the type first, then row and column. The nine results in type order make
    // one vector per entry.
    for (int type = 0; type <= 8; ++type) v.push_back(list.ParseEntry(type, 0, column));
    return v;
  };
  using V = std::vector<int>;
  g_MyFontConfig.textMode = 2;
  // The right arrow gives type 0 = 1, its 2 goes to type 2, ":30" to type 4 and "_5" to type 6.
  // Parts not given read -1, apart from types 2, 3 and 8, which read 1.
  EXPECT_EQ(all(0), (V{1, -1, 2, 1, 30, -1, 5, -1, 1}));
  EXPECT_EQ(all(1), (V{0, 0, 1, 7, -1, -1, -1, -1, 1}));
  EXPECT_EQ(all(2), (V{-1, 1, 1, 1, -1, 4, -1, -1, 1}));  // digits before a mark are ignored
  EXPECT_EQ(all(3), (V{-1, -1, 1, 1, -1, -1, -1, -1, 1}));  // ASCII marks mean nothing here
  EXPECT_EQ(all(4), (V{-1, -1, 1, 1, -1, -1, -1, -1, 1}));
  // The mode counts when an entry is parsed, not when it is loaded, so the same list now answers
  // differently.
  g_MyFontConfig.textMode = 1;
  EXPECT_EQ(all(3), (V{1, 0, 9, 1, -1, 8, 2, -1, 1}));
  EXPECT_EQ(all(5), (V{-1, 1, 1, 3, -1, -1, -1, -1, 1}));
  EXPECT_EQ(all(0)[0], -1);  // arrows mean nothing in single-byte mode
  EXPECT_EQ(list.ParseEntry(0, 0, 99), -1);
}

TEST_F(CgListTest, PercentagesAndSetAll) {
  dir_.Write("spt/cglist01.xtx", "a b c");
  dir_.Write("spt/cglist02.xtx", "d");
  CCgList list(&flags_);
  list.Load(2);
  EXPECT_EQ(list.GetPercent(), 0);
  flags_.SetCGFlag(0, 1);
  flags_.SetCGFlag(0, 7);  // beyond the row: not counted
  // One of the row's three columns is seen: 100 / 3 gives 33. Over both rows it is one of four,
  // 25.
  EXPECT_EQ(list.GetRowPercent(0), 33);
  EXPECT_EQ(list.GetRowPercent(1), 0);
  EXPECT_EQ(list.GetPercent(), 25);
  flags_.sceneSets.clear();
  // Clears the log, not the flags, so the comparison below sees just SetAll's calls. Column 0 of
  // row 0 is still seen, yet SetAll sets it again.
  flags_.cgSets.clear();
  list.SetAll();
  EXPECT_EQ(flags_.cgSets, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}}));
  EXPECT_EQ(list.GetPercent(), 100);
  EXPECT_EQ(list.GetRowPercent(1), 100);
}

TEST_F(CgListTest, NextAndPrevStepOverUnseenColumnsCyclically) {
  dir_.Write("spt/cglist01.xtx", "a b c d e");
  CCgList list(&flags_);
  list.Load(1);
  list.currentRow = 0;
  list.currentColumn = 2;
  EXPECT_EQ(list.Next(), 2);  // nothing seen: stays
  EXPECT_EQ(list.Prev(), 2);
  flags_.SetCGFlag(0, 2);
  EXPECT_EQ(list.Next(), 2);  // only the current one: stays
  flags_.SetCGFlag(0, 0);
  flags_.SetCGFlag(0, 4);
  // Every step also moves currentColumn. With 0, 2 and 4 seen, Next goes from 2 to 4, wraps to 0
  // and returns to 2.
  EXPECT_EQ(list.Next(), 4);
  EXPECT_EQ(list.Next(), 0);
  EXPECT_EQ(list.Next(), 2);
  EXPECT_EQ(list.Prev(), 0);
  EXPECT_EQ(list.Prev(), 4);
  list.currentRow = 5;  // no such row: counts one column
  list.currentColumn = 3;
  EXPECT_EQ(list.Next(), 3);
}

}  // namespace
