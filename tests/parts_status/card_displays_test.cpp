#include <gtest/gtest.h>

#include <functional>

#include "parts/parts_fixture.h"
#include "parts/status/card_bar.h"
#include "parts/status/card_picture.h"
#include "parts/status/card_power_print.h"

namespace {

class CardDisplaysTest : public PartsTest {
 protected:
  // A strip of two 8 x 8 cells: red cells with a half-transparent right half.
  CPicture* Strip() {
    return Picture(
        16, 8, [](int x, int) { return x < 8 ? 0x00C02010u : 0x00104080u; }, true,
        [](int x, int) { return static_cast<uint8_t>(x % 8 < 4 ? 255 : 128); });
  }
};

TEST_F(CardDisplaysTest, EachPowerIndexDrawsWithItsKind) {
  const CardPowerTables t;
  using Draw = std::function<void(CPicture*)>;
  struct Case {
    int k;
    Draw expected;
  };
  // The built-in tables: 0 and 5..9 plain; 1 the add colour (64, 96, 32);
  // 2 at 50 percent; 3 masked; 4 the blit variant.
  const Draw plain = [](CPicture* p) { p->Blt(4, 4, 8, 0, 8, 8, 1); };
  const Case cases[] = {
      {0, plain},
      {1, [](CPicture* p) { p->ColorAddBlt(4, 4, 8, 0, 8, 8, 1, 64, 96, 32, 100); }},
      {2, [](CPicture* p) { p->TransLucentBlt3(4, 4, 8, 0, 8, 8, 50); }},
      {3, [](CPicture* p) { p->MaskBltVariant(4, 4, 8, 0, 8, 8, 1); }},
      {4, [](CPicture* p) { p->BltVariant(4, 4, 8, 0, 8, 8); }},
      {5, plain},
      {9, plain},
  };
  CPicture* strip = Strip();
  for (const Case& c : cases) {
    FillPattern();
    c.expected(strip);
    const auto want = Screen();
    FillPattern();
    PrintCardCell(strip, t, c.k, 8, 8, 8, 4, 4);
    EXPECT_EQ(Screen(), want) << c.k;
  }
  // Past the tables nothing is drawn.
  for (int k : {-1, 10, 1000}) {
    FillPattern();
    const auto before = Screen();
    PrintCardCell(strip, t, k, 8, 8, 8, 4, 4);
    EXPECT_EQ(Screen(), before) << k;
  }
}

TEST_F(CardDisplaysTest, PowerMarksTakeTheirOwnTypesAndRepeat) {
  CardPowerTables shared;
  // A type of 1 (stored 0) makes index 2 plain; any other keeps the effect.
  CCardPowerPrint plain(List("cardPowerPrintType3 1\ncardPowerSizeX 8\ncardPowerSizeY 8\ncardPowerNextX 10\n"
                             "cardPowerPrintX 0\ncardPowerPrintY 0\n"),
                        shared);
  CCardPowerPrint kept(List("cardPowerPrintType3 7\n"), shared);
  EXPECT_EQ(plain.tables.printType[2], 0);
  EXPECT_EQ(kept.tables.printType[2], 6);
  EXPECT_EQ(kept.nextX, 16);
  plain.picture = Strip();
  Fill(0);
  // Three marks ten pixels apart: the plain red cell at 0, 10 and 20.
  plain.Print(3, 2, 0, 0, 0, 0);
  for (int x : {0, 10, 20}) EXPECT_EQ(At(x + 1, 1), 0x00C02010u) << x;
  EXPECT_EQ(At(30 + 1, 1), 0u);
  EXPECT_EQ(At(9, 1), 0u);
  // No marks for a count of 0 or an index past the tables.
  Fill(0);
  plain.Print(0, 2, 0, 0, 0, 0);
  plain.Print(2, 10, 0, 0, 0, 0);
  EXPECT_EQ(At(1, 1), 0u);
}

TEST_F(CardDisplaysTest, SeatsComeFromTheStatusTableOnlyWithItsSwitch) {
  CardPowerTables shared;
  shared.seat[1] = 3;
  CCardPowerPrint off(List("cardPowerSeatTable2 2\n"), shared);
  CCardPowerPrint on(List("cardPowerPicByStatus 1\ncardPowerSeatTable2 2\n"), shared);
  EXPECT_EQ(off.tables.seat[1], 0);
  EXPECT_EQ(on.tables.seat[1], 1);
  EXPECT_EQ(on.tables.seat[0], 0);
}

TEST_F(CardDisplaysTest, BarTypesTakeThePreviousTypesLayout) {
  CCardBar bar(List("cardBarTypeNumber 3\ncardBarSizeX 50\ncardBarPrintY 7\ncardBarSizeY2 9\ncardBarPrintX3 4\n"));
  ASSERT_EQ(bar.types.size(), 3u);
  EXPECT_EQ(bar.types[0].sizeX, 50);
  EXPECT_EQ(bar.types[0].sizeY, 30);
  EXPECT_EQ(bar.types[0].y, 7);
  EXPECT_EQ(bar.types[1].sizeY, 9);
  EXPECT_EQ(bar.types[2].sizeY, 9);
  EXPECT_EQ(bar.types[2].x, 4);
  EXPECT_EQ(bar.types[2].y, 7);
}

}  // namespace
