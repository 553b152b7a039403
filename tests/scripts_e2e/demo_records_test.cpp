// The demo's record screens played headless with demo/records.input and
// then demo/records_again.input in a second start: the achievements page
// shows what the story reached (a range of answers in part), the picture
// book the entries the story met and one of them on its own page, the
// glossary its new marks, which go as a term is read; in the second start
// the book's entries and the read mark are still there.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/demo_run.h"
#include "support/scratch.h"

namespace {

int Red(uint32_t c) { return static_cast<int>(c >> 16 & 255); }
int Green(uint32_t c) { return static_cast<int>(c >> 8 & 255); }
int Blue(uint32_t c) { return static_cast<int>(c & 255); }

// Pixels of the digits' pale yellow in a cell of 16 x 22 at (x, y).
int DigitInk(const Shot& s, int x, int y) {
  int n = 0;
  for (int j = 0; j < 22; ++j)
    for (int i = 0; i < 16; ++i) {
      const uint32_t c = s.At(x + i, y + j);
      n += Red(c) > 200 && Green(c) > 190 && Blue(c) > 120 && Blue(c) < Red(c) - 20;
    }
  return n;
}

// Achievement k's plate (from 0) and its star; the percent's three digit
// cells lie 464 right of the plate and 20 down.
constexpr int kPlateX = 120;
int PlateY(int k) { return 92 + 72 * k; }
bool StarLit(const Shot& s, int k) {
  const uint32_t c = s.At(kPlateX + 36, PlateY(k) + 31);
  return Red(c) > 200 && Green(c) > 160 && Blue(c) < 140;
}
// Picture book cell k: its name strip is the card's parchment once seen;
// an empty place stays dark green.
int CellX(int k) { return 95 + 160 * (k % 4); }
int CellY(int k) { return 120 + 180 * (k / 4); }
bool CellSeen(const Shot& s, int k) { return Red(s.At(CellX(k) + 12, CellY(k) + 140)) > 190; }
// The glossary's row i and the new mark at its place + (240, 9), 48 x 22.
bool NewMark(const Shot& s, int row) {
  const uint32_t c = s.At(100 + 30 * row + 240 + 40, 200 + 50 * row + 9 + 16);
  return Red(c) > 170 && Green(c) < 110 && Blue(c) < 110;
}
// Any white text where the description's first line goes.
bool DescriptionShown(const Shot& s) {
  for (int y = 200; y < 216; ++y)
    for (int x = 402; x < 640; ++x)
      if (Green(s.At(x, y)) > 200) return true;
  return false;
}

TEST(DemoRecords, TheStoryFillsAchievementsPictureBookAndGlossaryAndTheyStayForTheNextStart) {
  ScratchDir dir;
  ASSERT_TRUE(BuildDemo(dir));
  Shot menu, ach, book, entry, back, left, terms, read, page2, menu2;
  const RunResult run = PlayDemo(DemoInput("records.input"), 2800,
                                 {{1880, &menu}, {1960, &ach}, {2110, &book}, {2180, &entry}, {2240, &back},
                                  {2300, &left}, {2380, &terms}, {2440, &read}, {2560, &page2}, {2620, &menu2}});
  ASSERT_NE(run.status, -1);
  // The close box on the title ends the run, which saves the system file.
  EXPECT_EQ(run.status, 0) << run.errors;
  ASSERT_TRUE(run.shotsRead);
  // The menu's right column: the three record buttons on the purple
  // ground, whose place below them stays empty.
  for (int y : {196, 260, 324}) EXPECT_GT(Blue(menu.At(570, y)), Red(menu.At(570, y)) + 20) << y;
  EXPECT_GT(Red(menu.At(570, 420)), Blue(menu.At(570, 420)) - 40);

  // The achievements: all the story reached but the castle's talk (4th);
  // of the three answers (5th) one, so a third.
  const std::vector<bool> lit = {StarLit(ach, 0), StarLit(ach, 1), StarLit(ach, 2),
                                 StarLit(ach, 3), StarLit(ach, 4), StarLit(ach, 5)};
  EXPECT_EQ(lit, (std::vector<bool>{true, true, true, false, false, true}));
  const int digits = kPlateX + 464;
  EXPECT_GT(DigitInk(ach, digits, PlateY(0) + 20), 0);  // "100"
  EXPECT_EQ(DigitInk(ach, digits, PlateY(4) + 20), 0);  // " 33"
  EXPECT_GT(DigitInk(ach, digits + 16, PlateY(4) + 20), 0);
  EXPECT_EQ(DigitInk(ach, digits + 16, PlateY(3) + 20), 0);  // "  0"
  EXPECT_GT(DigitInk(ach, digits + 32, PlateY(3) + 20), 0);

  // The picture book: every entry met but the ladies (7th), never seen.
  std::vector<bool> seen;
  for (int k = 0; k < 8; ++k) seen.push_back(CellSeen(book, k));
  EXPECT_EQ(seen, (std::vector<bool>{true, true, true, true, true, true, false, true}));
  // The night's entry on its page: parchment around the night's picture;
  // a click brings the grid back.
  EXPECT_GT(Red(entry.At(100, 120)), 220);
  EXPECT_GT(Blue(entry.At(250, 300)), Red(entry.At(250, 300)) + 30);
  EXPECT_LT(Red(entry.At(250, 300)), 80);
  EXPECT_TRUE(CellSeen(back, 0));
  EXPECT_FALSE(CellSeen(back, 6));
  // Left by its back button, the book's pages stay behind: the menu's
  // purple ground, not the book's green, where no button stands.
  EXPECT_GT(Blue(left.At(770, 100)), Green(left.At(770, 100)) + 20) << std::hex << left.At(770, 100);

  // The glossary: every term on the first page new, until the third is
  // read; its description shows.
  for (int row = 0; row < 5; ++row) EXPECT_TRUE(NewMark(terms, row)) << row;
  EXPECT_FALSE(DescriptionShown(terms));
  EXPECT_FALSE(NewMark(read, 2));
  for (int row : {0, 1, 3, 4}) EXPECT_TRUE(NewMark(read, row)) << row;
  EXPECT_TRUE(DescriptionShown(read));
  // The second page: the three terms left, the first of them new.
  EXPECT_TRUE(NewMark(page2, 0));
  EXPECT_TRUE(DescriptionShown(page2));
  // Its back button leads to the menu again.
  EXPECT_GT(Blue(menu2.At(570, 324)), Red(menu2.At(570, 324)) + 20);

  // A new start: the book's entries and the term read are kept.
  Shot book2, terms2;
  const RunResult again = PlayDemo(DemoInput("records_again.input"), 600, {{330, &book2}, {470, &terms2}});
  ASSERT_NE(again.status, -1);
  EXPECT_EQ(again.status, 0) << again.errors;
  ASSERT_TRUE(again.shotsRead);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(CellSeen(book2, k), k != 6) << k;
  EXPECT_FALSE(NewMark(terms2, 2));
  EXPECT_TRUE(NewMark(terms2, 0));
}

}  // namespace
