// The game object answers the "holiday" variable from the holiday list when
// the game asks for the list.
#include <gtest/gtest.h>

#include "script_commands/script_game.h"

namespace {

TEST(GameHolidayList, ListedWeekdayIsAHolidayOnlyWhenTheListIsUsed) {
  const ScriptSources files = {{"qoz/saijitsu.xtx", "2000,1,3 2000,1,4"}};
  for (const int use : {0, 1}) {
    ScriptGame g(ScriptSources{{"sys", "var h = 121\nh = holiday\n"}},
                 "useSaijistu," + std::to_string(use), files);
    g.game->SetVar(g.game->GetVarNumber("year"), 2000);
    g.game->SetVar(g.game->GetVarNumber("date"), 103);  // a Monday
    g.Run();
    EXPECT_EQ(g.Var("h"), use) << use;
    EXPECT_EQ(g.game->IsHoliday(2000, 1, 4), use);
    EXPECT_EQ(g.game->IsHoliday(2000, 1, 5), 0);
  }
}

}  // namespace
