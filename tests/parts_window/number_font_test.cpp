// The number font's places and alignment, the page display's slash and
// last page, the date display's layout and the day of the week.
#include <vector>

#include "parts/window/game_date_print.h"
#include "parts/window/number_font.h"
#include "window_fixture.h"

namespace {

class NumberTest : public WindowTest {
 protected:
  // The cells drawn along row y, cells of width w from x = 0: -1 where
  // nothing was drawn (the screen's own colour is 0).
  std::vector<int> Row(int y, int w, int places) const {
    std::vector<int> out;
    for (int i = 0; i < places; ++i) {
      const uint32_t v = At(i * w, y);
      out.push_back(v == 0 ? -1 : static_cast<int>((v & 0xFF) / 0x10) - 1);
    }
    return out;
  }
};

TEST_F(NumberTest, PlacesAlignmentAndZeroFill) {
  CPicture* digits = Picture(12 * 4, 4, [](int x, int) { return Cell(x / 4); });
  struct Case {
    int places, value, zeroFill, leftAlign;
    std::vector<int> cells;
  } cases[] = {
      {3, 7, 0, 0, {-1, -1, 7}},  {3, 7, 1, 0, {0, 0, 7}},      {2, 123, 0, 0, {2, 3}},
      {3, 45, 0, 1, {4, 5, -1}},  {3, 45, 1, 1, {0, 4, 5}},     {1, 0, 0, 1, {0}},
      {3, 0, 0, 0, {-1, -1, 0}},  {2, 1234, 0, 1, {3, 4}},      {4, 2026, 0, 0, {2, 0, 2, 6}},
  };
  for (const Case& c : cases) {
    Fill(0);
    CNumberFont f;
    f.Init(digits, 4, 4, c.places, -9999, c.zeroFill, c.leftAlign);
    f.Print(0, 0, c.value);
    EXPECT_EQ(Row(1, 4, c.places), c.cells) << c.value << " in " << c.places << " places, left " << c.leftAlign;
  }
  Fill(0);
  CNumberFont f;
  f.Init(digits, 4, 4, 2, -9999, 0, 0);
  f.Print(0, 0, -5);
  EXPECT_EQ(Row(1, 4, 2), (std::vector<int>{-1, -1}));
}

// Sizes and steps from the settings that put a cell beyond the int range
// draw nothing there, and the places that fit as usual; worked out in 32
// bits the far places wrap round into view.
TEST_F(NumberTest, HugeStepsAndCellSizesDrawOnlyThePlacesThatFit) {
  CPicture* digits = Picture(12 * 4, 4, [](int x, int) { return Cell(x / 4); });
  Fill(0);
  CNumberFont f;
  // Four places 0x55555556 apart: the ones would land at x = 2.
  f.Init(digits, 4, 4, 4, 0x55555556, 1, 0);
  f.Print(0, 0, 7);
  EXPECT_EQ(At(1, 1), Cell(0));  // the thousands, at x = 0
  EXPECT_EQ(At(3, 1), Cell(0));
  Fill(0);
  f.Init(digits, 4, 4, 3, 1 << 30, 0, 1);
  f.Print(0, 0, 987);
  EXPECT_EQ(At(1, 1), Cell(9));
  Fill(0);
  // Cell 4 of cells 0x40000001 wide would start at x = 4 of the strip.
  CNumberFont wide;
  wide.Init(digits, 0x40000001, 4, 1, 4, 0, 0);
  wide.Print(0, 0, 4);
  wide.PrintCell(0, 0, 4);
  EXPECT_EQ(At(1, 1), 0u);
  // Starts and steps at the ends of the int range: only the middle place of
  // 123 lands on the screen, at x = -1 (its cell shows from column 0).
  struct Ends {
    int x, step, leftAlign;
  } ends[] = {{-2147483647 - 1, 2147483647, 0}, {-2147483647 - 1, 2147483647, 1}, {2147483647, -2147483647 - 1, 0}};
  for (const Ends& e : ends) {
    Fill(0);
    CNumberFont f3;
    f3.Init(digits, 4, 4, 3, e.step, 1, e.leftAlign);
    f3.Print(e.x, 0, 123);
    EXPECT_EQ(At(1, 1), Cell(2)) << e.x << " step " << e.step;
    EXPECT_EQ(At(3, 1), 0u);
  }
}

TEST_F(NumberTest, PageDisplayPutsLastPageAndSlashAfterThePlaces) {
  WriteStrip("pagefont", 12, 2, 4);
  CNameList* list = List("pagePrintFlag 1 pageKeta 2 pageFontSizeX 2 pageFontSizeY 4 pageFontNextX 3 "
                         "pagePrintX 10 pagePrintY 1 fileNamePageFont pagefont pageMaxPrintFlag 1 slashPrintFlag 1");
  CPageNumberPrint page(list, nullptr);
  EXPECT_EQ(page.maxX, 10 + 3 * 3);
  EXPECT_EQ(page.slashX, 10 + 2 * 3);
  Fill(0);
  page.Print(4, 12);
  EXPECT_EQ(At(13, 2), Cell(4));   // the page, right-aligned in two places
  EXPECT_EQ(At(10, 2), 0u);
  EXPECT_EQ(At(16, 2), Cell(11));  // the slash
  EXPECT_EQ(At(19, 2), Cell(1));
  EXPECT_EQ(At(22, 2), Cell(2));
}

// A huge step puts the last page and the slash beyond the int range: they
// are not drawn, where 32-bit places would wrap round to just after the
// page (three steps of 0x55555556 are 2 past it).
TEST_F(NumberTest, PageDisplayWithAHugeStepDrawsNothingOffItsPlaces) {
  WriteStrip("pagefont", 12, 2, 4);
  CNameList* list = List("pagePrintFlag 1 pageKeta 2 pageFontSizeX 2 pageFontSizeY 4 pageFontNextX 1431655766 "
                         "pagePrintX 10 pagePrintY 1 fileNamePageFont pagefont pageMaxPrintFlag 1 slashPrintFlag 1");
  CPageNumberPrint page(list, nullptr);
  EXPECT_EQ(page.maxX, 2147483647);
  EXPECT_EQ(page.slashX, 2147483647);
  Fill(0);
  page.Print(4, 12);
  for (int x = 0; x < 40; ++x) EXPECT_EQ(At(x, 2), 0u) << x;
}

TEST(DayOfWeek, GregorianDates) {
  struct Case {
    int y, m, d, w;
  } cases[] = {{2000, 1, 1, 6}, {2015, 10, 8, 4}, {2000, 2, 29, 2}, {1900, 3, 1, 4},
               {2024, 12, 31, 2}, {1, 1, 1, 1},  {0, 1, 1, 6},     {-1, 1, 1, 5}};
  for (const Case& c : cases) {
    const int w = DayOfWeek(c.y, c.m, c.d);
    EXPECT_GE(w, 0);
    EXPECT_LE(w, 6);
    if (c.y > 0) {
      EXPECT_EQ(w, c.w) << c.y << "-" << c.m << "-" << c.d;
    }
  }
}

TEST_F(NumberTest, DateDefaultsShowMonthSlashDayAndWeekdayWithSuffixes) {
  WriteStrip("ta_font", 12, 2, 2);
  CNameList* list = List("gameTimeFontSizeX 2 gameTimeFontSizeY 2 gameTimePrintY 4");
  CGameDatePrint date(list);
  EXPECT_EQ(date.monthSlash, 2);
  EXPECT_EQ(date.daySlash, 0);
  EXPECT_EQ(date.dayX, 6);
  EXPECT_EQ(date.weekX, 10);
  Fill(0);
  // 24 December 2015, a Thursday (4).
  date.Print(2015, 1224 / 100, 1224 % 100, 0, 0);
  const std::vector<int> want = {1, 2, 11, 2, 4, 4, 10, 11};
  std::vector<int> got;
  for (int i = 0; i < 8; ++i) {
    const uint32_t v = At(2 * i, 5);
    got.push_back(v == 0 ? -1 : static_cast<int>((v & 0xFF) / 0x10) - 1);
  }
  EXPECT_EQ(got, want);
}

TEST_F(NumberTest, DateYearMovesTheMonthFiveStepsOn) {
  WriteStrip("ta_font", 12, 2, 2);
  CNameList* list = List("gameYearPrintFlag 1 gameTimeFontSizeX 2 gameTimeFontSizeY 2 gameWeekPrintFlag 0");
  CGameDatePrint date(list);
  EXPECT_EQ(date.yearSlash, 2);
  EXPECT_EQ(date.monthX, 10);
  Fill(0);
  date.Print(2026, 3, 9, 0, 0);
  EXPECT_EQ(At(8, 1), Cell(11));   // the year's slash after four places
  EXPECT_EQ(At(10, 1), Cell(0));   // month 03 with zero fill
  EXPECT_EQ(At(12, 1), Cell(3));
}

}  // namespace
