// The mode table and the switch of the current mode: which modes exist, the
// order of the calls a switch makes, next-mode values, the extra classes a
// mode carries along, and the short-cut keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/mode_factory.h"
#include "modes/mode_fixture.h"
#include "modes/play/common_select_place.h"

namespace {

TEST(ModeTable, EveryClassOfTheTableExistsUnlessSwitchedOff) {
  GameFixture fx("configClassDisable 1 selectplaceIsDefault 1");
  TestGame& g = *fx.game;
  for (int m = 0; m < kModeCount; ++m) {
    SCOPED_TRACE(m);
    const ModeClassEntry* e = FindModeClass(m);
    EXPECT_EQ(g.ModeObject(m) != nullptr, e != nullptr && !g.IsClassDisabled(m));
    if (!g.ModeObject(m)) continue;
    EXPECT_EQ(g.ModeObject(m)->ModeNumber(), m);
  }
  // Named but classless, switched off by its key, and a script screen that
  // is on only by default.
  for (int m : {11, 14, 30, 12}) EXPECT_EQ(g.ModeObject(m), nullptr) << m;
  EXPECT_NE(g.ModeObject(22), nullptr);
  EXPECT_EQ(g.ModeObject(31), nullptr);
  // The two place choices share a class and read their own lists.
  EXPECT_EQ(g.ModeObject(35), nullptr);  // off unless "selectplace2IsDefault"
  auto* place = dynamic_cast<CCommonSelectPlace*>(g.ModeObject(22));
  ASSERT_NE(place, nullptr);
  EXPECT_STREQ(FindModeClass(22)->listName, "SelectPlace");
  EXPECT_STREQ(FindModeClass(35)->listName, "SelectPlace2");

  CCommonGeneral* first = g.ModeObject(4);
  EXPECT_EQ(g.CreateModeClass(4), 0);  // exists: kept
  EXPECT_EQ(g.ModeObject(4), first);
  EXPECT_EQ(g.CreateModeClass(12), 0);  // switched off
  EXPECT_EQ(g.CreateModeClass(11), 0);  // no class
  EXPECT_EQ(g.CreateModeClass(100), 0);
  EXPECT_EQ(g.CreateModeClass(-1), 0);
  EXPECT_EQ(g.CurrentMode(), 1);
  EXPECT_EQ(g_currentModeNumber, 1);
}

TEST(ModeSwitch, TheOldModeLeavesThenTheNewOneIsEntered) {
  GameFixture fx;
  TestGame& g = *fx.game;
  std::vector<std::string> log;
  g.Replace(4, new RecordingMode(&g, 4, "none", &log));
  g.Replace(12, new RecordingMode(&g, 12, "none", &log));
  g.SetCurrentMode(4);
  g.NextModeForTest() = 256 + 12;  // the low byte counts
  g.ChangeMode();
  EXPECT_EQ(g.CurrentMode(), 12);
  EXPECT_EQ(g_currentModeNumber, 12);
  EXPECT_EQ(log, (std::vector<std::string>{"4:ExitMode", "12:PreInit", "12:Init", "12:PostInit"}));
}

TEST(ModeSwitch, NextModesOutsideTheTableAreIgnored) {
  GameFixture fx;
  TestGame& g = *fx.game;
  std::vector<std::string> log;
  g.Replace(4, new RecordingMode(&g, 4, "none", &log));
  g.SetCurrentMode(4);
  for (int next : {0, 100, 255, 256, 256 + 100, -1}) {
    SCOPED_TRACE(next);
    g.NextModeForTest() = next;
    g.ChangeMode();
    EXPECT_EQ(g.CurrentMode(), 4);
  }
  EXPECT_TRUE(log.empty());
  // A number without a class becomes current all the same.
  g.NextModeForTest() = 99;
  g.ChangeMode();
  EXPECT_EQ(g.CurrentMode(), 99);
  EXPECT_EQ(log, (std::vector<std::string>{"4:ExitMode"}));
}

TEST(ModeSwitch, ExtraClassesLeaveAndEnterWithTheirRows) {
  GameFixture fx;
  TestGame& g = *fx.game;
  std::vector<std::string> log;
  for (int m : {4, 7, 8, 12, 15}) g.Replace(m, new RecordingMode(&g, m, "none", &log));
  // Mode 4 carries 7 and 8, mode 12 carries 7 and 15, and a saved entry
  // naming a number beyond the table is skipped.
  int* from = g.ExtRow(4);
  from[0] = (7 << 8) | 0x02;
  from[1] = 8 << 8;
  from[2] = 200 << 8;
  int* to = g.ExtRow(12);
  to[3] = (7 << 8) | 0x04;
  to[5] = (15 << 8) | 0x02;
  to[6] = 250 << 8;
  g.SetCurrentMode(4);
  g.NextModeForTest() = 12;
  g.ChangeMode();
  EXPECT_EQ(log, (std::vector<std::string>{"4:ExitMode", "8:ExitMode", "12:PreInit", "12:Init", "12:PostInit",
                                           "15:Init"}));

  // While 12 is current: 15 is stepped (0x02), 7 is drawn (0x04).
  log.clear();
  g.CalcuExtClasses();
  g.PrintExtClasses();
  EXPECT_EQ(log, (std::vector<std::string>{"15:Calcu", "7:Print"}));
}

TEST(ModeSwitch, ExtraClassesWaitForTheirFadesUnlessFlagged) {
  GameFixture fx;
  TestGame& g = *fx.game;
  fx.WriteList("slow", "enterFadeInType -1 enterFadeInTime 5");
  std::vector<std::string> log;
  g.Replace(12, new RecordingMode(&g, 12, "none", &log));
  auto* fading = new RecordingMode(&g, 7, "slow", &log);
  g.Replace(7, fading);
  fading->ClassInit();
  ASSERT_TRUE(fading->IsFading());
  g.SetCurrentMode(12);
  g.ExtRow(12)[0] = (7 << 8) | 0x02;
  log.clear();
  g.CalcuExtClasses();
  EXPECT_TRUE(log.empty());
  g.ExtRow(12)[0] = (7 << 8) | 0x02 | 0x20;
  g.CalcuExtClasses();
  EXPECT_EQ(log, (std::vector<std::string>{"7:Calcu"}));
}

TEST(ShortCutKeys, OpenTheScreensThatExist) {
  GameFixture fx("configClassDisable 1");
  TestGame& g = *fx.game;
  std::vector<std::string> log;
  auto* own = new RecordingMode(&g, 10, "none", &log);
  g.Replace(10, own);
  struct Case {
    int key;
    int answer;
    int replay;
  };
  // The configuration is switched off: 'C' goes on through the later steps.
  for (const Case& c : {Case{'L', 5, 0}, Case{'S', 6, 0}, Case{'C', -1, 0}, Case{'M', 13, 0}, Case{'O', 13, 0},
                        Case{'L', -1, 1}, Case{'S', -1, 1}, Case{'M', 13, 1}, Case{'X', -1, 0}}) {
    SCOPED_TRACE(c.key);
    g.keys = {c.key};
    g.replay = c.replay;
    log.clear();
    EXPECT_EQ(g.ShortCutKeys(10), c.answer);
    if (c.answer > 0) {
      EXPECT_EQ(g.ModeObject(c.answer)->GetParam(), 10);
      EXPECT_EQ(log, (std::vector<std::string>{"10:CreateExitScreen"}));
    } else {
      EXPECT_TRUE(log.empty());
    }
  }
  // The system menu hands the own mode to all four screens it can open.
  for (int m : {5, 6, 13}) g.SetModeParam(m, 0);
  g.keys = {'M'};
  g.replay = 0;
  g.ShortCutKeys(10);
  for (int m : {5, 6, 13}) EXPECT_EQ(g.ModeObject(m)->GetParam(), 10) << m;
  // The middle button opens it too.
  g.keys.clear();
  g.Mouse().trig[kMouseMiddle] = 1;
  EXPECT_EQ(g.ShortCutKeys(10), 13);
}

TEST(ShortCutKeys, DuringAReplayTheConfigurationStillOpens) {
  GameFixture fx;
  TestGame& g = *fx.game;
  g.replay = 1;
  g.keys = {'C'};
  EXPECT_EQ(g.ShortCutKeys(10), 12);
}

TEST(ShortCutKeys, ARefusedQuickLoadPlaysTheErrorSound) {
  GameFixture fx("quickLoadEnable 1 quickLoadKey 76 quickLoadSound 3 quickLoadErrorSound 9");
  TestGame& g = *fx.game;
  g.Replace(5, nullptr);  // no load screen: 'L' cannot open it
  g.keys = {'L'};
  EXPECT_EQ(g.ShortCutKeys(10), -1);
  EXPECT_EQ(g.sounds, (std::vector<std::pair<int, int>>{{8, 0}}));
}

TEST(ShortCutKeys, TheSystemMenusExtraOptionsAnswerTheirKeys) {
  // Options 10 and 11 of the system menu's list: one opens a mode, one is
  // a quick load, which is refused here.
  GameFixture fx("quickLoadErrorSound 3");
  TestGame& g = *fx.game;
  fx.WriteList("SystemMenu",
               "optionNumber 11 expOptionMode10 4 expOptionCommand11 5 menu1button10AccelKey1 G "
               "menu1button11AccelKey1 72 menu1button3AccelKey1 X");
  g.Replace(13, new RecordingMode(&g, 13, "SystemMenu", nullptr));
  g.CopyExpansionOptions();
  g.keys = {'G'};
  EXPECT_EQ(g.ShortCutKeys(10), 4);
  EXPECT_EQ(g.ModeObject(4)->GetParam(), 10);
  g.keys = {'H'};
  g.sounds.clear();
  EXPECT_EQ(g.ShortCutKeys(10), -1);
  EXPECT_EQ(g.sounds, (std::vector<std::pair<int, int>>{{2, 0}}));
  // A standard option's key is the system menu's own business.
  g.keys = {'X'};
  g.sounds.clear();
  EXPECT_EQ(g.ShortCutKeys(10), -1);
  EXPECT_TRUE(g.sounds.empty());
}

}  // namespace
