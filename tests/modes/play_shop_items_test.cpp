// The shop and the items screen in a created game: buying, sold-out items,
// seen bits, page codes, item states and the back button.
#include <gtest/gtest.h>

#include <string>

#include "modes/play/common_print_item.h"
#include "modes/play/common_shop.h"
#include "modes/play_game.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/multi_state_button.h"

namespace {

// A 64 x 48 screen: slots of 10 x 10 from (0, 0) two across; "ok" at
// (40, 30), "cancel" at (52, 30), back at (54, 0), the page pair at (20, 20)
// and (30, 20). The buttons have no pictures: "ok" and "cancel" are hit by
// their rectangles.
const char kGrid[] =
    "itemBlockX 2\nitemBlockY 1\nitemPrintX 0\nitemPrintY 0\nitemSizeX 10\nitemSizeY 10\n"
    "okPrintX 40\nokPrintY 30\nokSizeX 10\nokSizeY 10\ncancelPrintX 52\ncancelPrintY 30\n"
    "cancelSizeX 10\ncancelSizeY 10\nokPrintMode 0\nokcheckSizeX 10\nokcheckSizeY 10\ncancelPrintMode 0\n"
    "cancelcheckSizeX 10\ncancelcheckSizeY 10\nbackPrintX 54\nbackPrintY 0\nbackSizeX 10\nbackSizeY 10\n"
    "upPrintX 20\nupPrintY 20\nupSizeX 8\nupSizeY 8\ndownPrintX 30\ndownPrintY 20\ndownSizeX 8\ndownSizeY 8\n";

struct ShopCase {
  const char* name;
  int points, price, limit;
  int canSelectNoPoint;
  int buys;
  int pointsAfter, countAfter;
  bool selectableAfter;
};

TEST(PlayShop, BuyingAsTheTableSays) {
  const ShopCase cases[] = {
      {"50 for 30, no limit, twice", 50, 30, 0, 0, 2, 20, 1, false},
      {"limit 1", 100, 10, 1, 0, 1, 90, 1, false},
      {"limit 2", 100, 10, 2, 0, 1, 90, 1, true},
      {"100 for 120", 100, 120, 0, 0, 1, 100, 0, false},
      {"100 for 120, may open", 100, 120, 0, 1, 1, 100, 0, true},
      {"free", 0, 0, 0, 0, 3, 0, 3, true},
  };
  for (const ShopCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string item = "%1 1 " + std::to_string(c.price) + " " + std::to_string(c.limit) +
                             " Potion ta_potion on cnt heals\n";
    PlayGame g("pt on cnt", {{"qoz/shopItem.fxf", item},
                             {"init/shop.xtx", std::string(kGrid) + "pointVarName pt\ncanSelectNoPoint " +
                                                   std::to_string(c.canSelectNoPoint) + "\n"}});
    g.Set("pt", c.points);
    g.Set("on", 1);
    CCommonShop s(&g.Game());
    s.Init();
    const bool before = s.Entries()[0].selectable;
    EXPECT_EQ(before, c.price <= c.points || c.canSelectNoPoint);
    for (int k = 0; k < c.buys; ++k) {
      s.Buy(s.Entries()[0]);
      s.Init();
    }
    EXPECT_EQ(g.Get("pt"), c.pointsAfter);
    EXPECT_EQ(s.Points(), c.pointsAfter);
    EXPECT_EQ(g.Get("cnt"), c.countAfter);
    EXPECT_EQ(s.Entries()[0].selectable, c.selectableAfter);
  }
}

TEST(PlayShop, OpeningMarksSeenAndOkBuysThroughTheButtons) {
  std::string items;
  for (int i = 0; i <= 40; ++i) items += "%" + std::to_string(i) + " 1 30 1 N" + std::to_string(i) + " p on cnt" +
                                         std::to_string(i) + " d\n";
  std::string vars = "pt on seen1 seen2";
  for (int i = 0; i <= 40; ++i) vars += " cnt" + std::to_string(i);
  PlayGame g(vars, {{"qoz/shopItem.fxf", items},
                    {"init/shop.xtx", std::string(kGrid) + "pointVarName pt\nappearVar1 seen1\nappearVar2 seen2\n"}});
  g.Set("pt", 50);
  g.Set("on", 1);
  g.Set("seen2", 0x10);
  CCommonShop s(&g.Game());
  s.Init();
  EXPECT_FALSE(s.Seen(0));
  EXPECT_TRUE(s.Seen(36));  // bit 4 of the second group
  EXPECT_FALSE(s.Seen(40));
  // Item 0 opens on a click; it is marked seen in bit 0 of seen1.
  g.Press(s, 3, 3, [&] { return s.OpenEntry() >= 0; });
  ASSERT_EQ(s.OpenEntry(), 0);
  EXPECT_EQ(g.Get("seen1"), 1);
  EXPECT_TRUE(s.OkButton()->enabled);
  // "ok" buys it: 20 points left, one bought, the entry closed.
  g.Press(s, 42, 32, [&] { return s.OpenEntry() < 0; });
  EXPECT_EQ(s.OpenEntry(), -1);
  EXPECT_EQ(g.Get("pt"), 20);
  EXPECT_EQ(g.Get("cnt0"), 1);
  // Sold out (limit 1) and item 1 now costs more than the points: neither
  // is pointed or opened.
  g.Press(s, 3, 3, [] { return false; });
  EXPECT_EQ(s.OpenEntry(), -1);
  g.Press(s, 13, 3, [] { return false; });
  EXPECT_EQ(s.OpenEntry(), -1);
  EXPECT_EQ(s.Pointed(), -1);
  // Item 40: bit 8 of the second group, the others kept.
  g.Set("pt", 100);
  s.Init();
  for (int page = 0; page < 20; ++page) g.Press(s, 0, 47, [&, p = s.Page()] { return s.Page() != p; }, false, -1);
  ASSERT_EQ(s.Page(), 20);
  g.Press(s, 3, 3, [&] { return s.OpenEntry() >= 0; });
  ASSERT_EQ(s.OpenEntry(), 40);
  EXPECT_EQ(g.Get("seen2"), 0x110);
  // "cancel" closes without buying; back then leaves without the restore
  // request.
  g.Press(s, 54, 32, [&] { return s.OpenEntry() < 0; });
  EXPECT_EQ(g.Get("cnt40"), 0);
  s.SetParam(10);
  EXPECT_EQ(g.Press(s, 0, 47, [] { return false; }, true), 10);
  EXPECT_FALSE(g.Game().RestoreRequested());
}

TEST(PlayShop, ItemsNotOnSaleShowTheNoItemPlateAndCannotOpen) {
  PlayGame g("on off", {{"qoz/shopItem.fxf", "%1 1 0 0 A ta_a off @\n%2 2 0 0 B ta_b on @\n%3 2 0 0 C ta_c @ @\n"},
                        {"init/shop.xtx", std::string(kGrid) + "itemTypeNumber 2\n"}});
  g.Set("on", 1);
  CCommonShop s(&g.Game());
  s.Init();
  ASSERT_EQ(s.Entries().size(), 1u);
  EXPECT_EQ(s.PlateName(s.Entries()[0]), "ta_noshopitem");
  EXPECT_FALSE(s.Entries()[0].selectable);
  g.Press(s, 3, 3, [] { return false; });
  EXPECT_EQ(s.OpenEntry(), -1);
  // Two types give type buttons, the first one selected.
  ASSERT_NE(s.TypeButtons(), nullptr);
  EXPECT_EQ(s.TypeButtons()->selected, 0);
}

TEST(PlayItems, StatesPickPlatesAndOnlyOwnedItemsOpen) {
  PlayGame g("a b c", {{"qoz/haveItem.xtx", "%1 1 a ta_a Apple red\n%2 1 b ta_b Bell ring !Big loud\n"
                                             "%3 1 c ta_c Coin round\n"},
                       {"init/PrintItem.xtx", kGrid}});
  g.Set("a", 0);
  g.Set("b", 3);
  g.Set("c", 1);
  CCommonPrintItem s(&g.Game());
  s.Init();
  ASSERT_EQ(s.Entries().size(), 3u);
  EXPECT_EQ(s.PageCount(), 2);
  EXPECT_EQ(s.PlateName(s.Entries()[0]), "ta_noitem");
  EXPECT_EQ(s.PlateName(s.Entries()[1]), "ta_b_2");
  EXPECT_EQ(s.PlateName(s.Entries()[2]), "ta_c");
  // State 3 without its own section: the first name, state 1's lines.
  EXPECT_STREQ(s.Items().Name(1, 3), "Bell");
  EXPECT_EQ(*s.Items().Lines(1, 3), std::vector<std::string>{"ring"});
  // A state-0 item is not pointed and does not open.
  g.Press(s, 3, 3, [] { return false; });
  EXPECT_EQ(s.Pointed(), -1);
  EXPECT_EQ(s.OpenEntry(), -1);
  g.Press(s, 13, 3, [&] { return s.OpenEntry() >= 0; });
  EXPECT_EQ(s.OpenEntry(), 1);
  s.Print();
  // Back closes the item, a second back leaves with the restore request.
  s.SetParam(10);
  EXPECT_EQ(g.Press(s, 60, 47, [&] { return s.OpenEntry() < 0; }, true), -1);
  EXPECT_EQ(s.OpenEntry(), -1);
  EXPECT_FALSE(g.Game().RestoreRequested());
  EXPECT_EQ(g.Press(s, 60, 47, [] { return false; }, true), 10);
  EXPECT_TRUE(g.Game().RestoreRequested());
}

TEST(PlayItems, PageCodesTurnToTheirPageAlsoPastTheSecond) {
  std::string items;
  for (int i = 0; i < 7; ++i) items += "%" + std::to_string(i) + " 1 v p N\n";
  PlayGame g("v", {{"qoz/haveItem.xtx", items}, {"init/PrintItem.xtx", kGrid}});
  g.Set("v", 1);
  CCommonPrintItem s(&g.Game());
  s.Init();
  ASSERT_EQ(s.PageCount(), 4);
  for (int expected : {1, 2, 3, 3}) {
    g.Press(s, 0, 47, [&, p = s.Page()] { return s.Page() != p; }, false, -1);
    EXPECT_EQ(s.Page(), expected);
  }
  for (int expected : {2, 1, 0, 0}) {
    g.Press(s, 0, 47, [&, p = s.Page()] { return s.Page() != p; }, false, 1);
    EXPECT_EQ(s.Page(), expected);
  }
}

TEST(PlayItems, GridDivisorsAndTypeCountsAreHeld) {
  PlayGame g("v", {{"qoz/haveItem.xtx", "%1 1 v p N\n"},
                   {"init/PrintItem.xtx", "itemBlockX 0\nitemBlockY -3\nitemTypeNumber 100000\n"}});
  CCommonPrintItem s(&g.Game());
  s.Init();
  EXPECT_EQ(s.SlotsPerPage(), 1);
  EXPECT_LE(s.TypeCount() + 3, 200);
  s.Print();
}

}  // namespace
