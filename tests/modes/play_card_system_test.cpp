// The card screen in a created game: its switch variables, its script
// functions and its tables from the settings list.
#include <gtest/gtest.h>

#include <string>

#include "modes/play/common_card_system.h"
#include "modes/play_game.h"

namespace {

TEST(PlayCardSystem, TheShowSwitchesFollowTheirVariable) {
  PlayGame g("shown", {{"init/cardSystem.xtx", "cardNumber 5\nappearControlFlag 1\nappearVar shown\n"}});
  g.Set("shown", 5);
  CCommonCardSystem s(&g.Game());
  EXPECT_EQ(s.Init(), -1);
  const bool expected[5] = {false, true, false, true, true};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(s.Flag(CCommonCardSystem::kAppear, i), expected[i]) << i;
    // Without their control flags every card is enabled and may be put.
    EXPECT_TRUE(s.Flag(CCommonCardSystem::kEnable, i));
    EXPECT_TRUE(s.Flag(CCommonCardSystem::kOnOk, i));
  }
  EXPECT_EQ(s.SwitchVar(CCommonCardSystem::kEnable), -1);
  s.Print();
  EXPECT_EQ(s.Calcu(), -1);
}

TEST(PlayCardSystem, TheFunctionsSetAndClearTheCardsBits) {
  PlayGame g("shown", {{"init/cardSystem.xtx", "cardNumber 40\nappearControlFlag 1\nappearVar shown\n"}});
  CCommonCardSystem s(&g.Game());
  struct Case {
    std::vector<int> args;
    int before, after, answer;
  };
  const Case cases[] = {
      {{2, 1}, 0x7, 0x5, 0},    // on: the bit cleared
      {{2}, 0x0, 0x2, 0},       // no second argument: off
      {{2, 0}, 0x1, 0x3, 0},
      {{0, 1}, 0x7, 0x7, 0},    // no card 0
      {{41, 1}, 0x7, 0x7, 41},  // past the cards
      {{33, 0}, 0x0, 0x0, 33},  // cards past 32 have no bit
      {{32, 0}, 0x0, static_cast<int>(0x80000000u), 0},
      {{}, 0x7, 0x7, 0},
  };
  for (const Case& c : cases) {
    g.Set("shown", c.before);
    std::vector<int> args = c.args;
    EXPECT_EQ(s.Function(CCommonCardSystem::kAppear, static_cast<int>(args.size()), args.data()), c.answer);
    EXPECT_EQ(g.Get("shown"), c.after) << c.args.size();
  }
  // A switch set without its control flag changes nothing.
  g.Set("shown", 0);
  int args[2] = {1, 0};
  EXPECT_EQ(s.Function(CCommonCardSystem::kEnable, 2, args), 1);
}

TEST(PlayCardSystem, PrintTypesAndSeatsAreStoredMinusOne) {
  PlayGame g("max", {{"init/cardSystem.xtx", "cardNumber 2\ncardPrintType1 3\ncardSeatTable2 4\ncardAddColorR 9\n"
                                             "cardTransPercent 70\npowerMaxVar max\ncardLevelMax 2\n"}});
  g.Set("max", 42);
  CCommonCardSystem s(&g.Game());
  EXPECT_EQ(s.Tables().printType[0], 2);
  EXPECT_EQ(s.Tables().printType[1], 1);  // built in, untouched
  EXPECT_EQ(s.Tables().seat[1], 3);
  EXPECT_EQ(s.Tables().addColor[0], 9);
  EXPECT_EQ(s.Tables().transPercent, 70);
  EXPECT_EQ(s.Card(1)->FileName(), "ta_cardseat2_1");
  s.Init();
  EXPECT_EQ(s.PowerMax(), 42);
}

}  // namespace
