// The status and party screens in a created game: values read at entry,
// bars growing over the effect time, the back button leaving for the opener
// with the restore request, and a script-opened screen letting its script go
// on.
#include <gtest/gtest.h>

#include <string>

#include "base/graphics/screen_buffer.h"
#include "core/mode_factory.h"
#include "host/host_dialog.h"
#include "modes/mode_fixture.h"
#include "modes/play/common_print_party.h"
#include "modes/play/common_print_status.h"
#include "writers/list_writer.h"

namespace {

constexpr uint32_t kWhite = 0x00FFFFFF;

// A game whose variables are hp, mp and who, with the screens' lists.
struct PlayGame {
  explicit PlayGame(const std::string& status, const std::string& party = "")
      : fx("", false, [&] {
          WriteListFile("spt/var.fxf", "hp mp who", true);
          WriteListFile("init/PrintStatus.xtx", status, false);
          WriteListFile("init/PrintParty.xtx", party, false);
        }) {}
  CGame& Game() { return *fx.game; }
  int Var(const char* name) { return fx.game->GetVarNumber(name); }
  GameFixture fx;
};

int Painted(int y) {
  int n = 0;
  for (int x = 0; x < ScreenWidth; ++x) n += ScreenPixels[y * ScreenWidth + x] == kWhite;
  return n;
}

void ClickRight(CGame& game) {
  CMouseStatus* m = game.GetMouseStatus();
  m->trig[kMouseRight] = m->button[kMouseRight] = 1;
}

// Steps the screen after a right click until it answers (the back button
// decides once its click time has run), at most 30 frames.
int BackOut(CCommonGeneral& s, CGame& game) {
  ClickRight(game);
  for (int frame = 0; frame < 30; ++frame) {
    const int next = s.Calcu();
    game.GetMouseStatus()->trig[kMouseRight] = 0;
    if (next != -1 || s.IsExitDone()) return next;
  }
  return -2;
}

TEST(PlayStatusScreen, BarsGrowOverTheEffectTimeFromValuesReadAtEntry) {
  PlayGame g("effectTime 4\nset1_1VarName hp\nset1_1SizeX 40\nset1_1SizeY 2\nset1_1PrintY 10\n");
  g.Game().SetVar(g.Var("hp"), 50);
  CCommonPrintStatus s(&g.Game());
  ASSERT_EQ(s.SetCount(), 1);
  s.Init();
  g.Game().SetVar(g.Var("hp"), 100);  // read at the next entry only
  // counter x 100 / 4 percent of 50 / 100 x 40: the enter drawing counts.
  s.PrintForEnterScreen();
  EXPECT_EQ(Painted(10), 0);
  for (int expected : {5, 10, 15, 20, 20, 20}) {
    s.Print();
    EXPECT_EQ(Painted(10), expected);
  }
  // A new entry reads the variable again and grows in from 0.
  s.Init();
  EXPECT_EQ(s.Counter(), 0);
  for (int expected : {0, 10, 20, 30, 40}) {
    s.Print();
    EXPECT_EQ(Painted(10), expected);
  }
}

TEST(PlayStatusScreen, NoEffectTimeShowsFullBarsAndNoSetsShowNothing) {
  struct Case {
    const char* list;
    int painted;
  };
  for (const Case& c : {Case{"set1_1VarName mp\nset1_1SizeX 40\nset1_1SizeY 1\n", 30},
                        {"effectTime -3\nset1_1VarName mp\nset1_1SizeX 40\nset1_1SizeY 1\n", 30},
                        {"setNumber 0\nset1_1VarName mp\n", 0}}) {
    PlayGame g(c.list);
    g.Game().SetVar(g.Var("mp"), 75);
    CCommonPrintStatus s(&g.Game());
    s.Init();
    std::fill(ScreenPixels, ScreenPixels + ScreenWidth * ScreenHeight, 0u);
    s.Print();
    EXPECT_EQ(Painted(0), c.painted) << c.list;
  }
}

TEST(PlayStatusScreen, AMissingVariableNameIsReportedOnceAndReadsAs32767) {
  PlayGame g("set1GraphNumber 2\nset1_1VarName hp\nset1_2VarName nothing\n");
  HostTakeBoxes();
  CCommonPrintStatus s(&g.Game());
  bool reported = false;
  for (const HostBoxRecord& b : HostTakeBoxes())
    if (b.caption == "var not found" && b.text == "nothing") reported = true;
  EXPECT_TRUE(reported);
  EXPECT_EQ(s.Graph(0).At(1).varNumber, -1);
  s.Init();
  EXPECT_EQ(s.Graph(0).At(1).value, 32767);
}

TEST(PlayStatusScreen, AGameWithoutTheListLooksUpNoNames) {
  GameFixture fx;
  HostTakeBoxes();
  CCommonPrintStatus s(fx.game.get());
  CCommonPrintParty p(fx.game.get());
  for (const HostBoxRecord& b : HostTakeBoxes()) EXPECT_NE(b.caption, "var not found") << b.text;
}

TEST(PlayStatusScreen, BackLeavesForTheOpenerOrLetsTheScriptGoOn) {
  for (const int opener : {10, 0}) {
    SCOPED_TRACE(opener);
    PlayGame g("set1_1VarName hp\n");
    CCommonPrintStatus s(&g.Game());
    s.SetParam(opener);
    s.Init();
    EXPECT_EQ(s.Calcu(), -1);
    EXPECT_FALSE(g.Game().RestoreRequested());
    const int next = BackOut(s, g.Game());
    EXPECT_TRUE(g.Game().RestoreRequested());
    if (opener == 10) {
      EXPECT_EQ(next, 10);
    } else {
      EXPECT_EQ(next, -1);
      EXPECT_TRUE(s.IsExitDone());
      g.Game().SetScriptRunFlag(0);
      s.ExitDone();
      EXPECT_EQ(g.Game().GetScriptRunFlag(), 1);
    }
  }
}

TEST(PlayPartyScreen, EntryReadsNumberStatusesExtrasAndPlateSwitches) {
  PlayGame g("", "printNumber 2\npartyNumber 2\nstatusNumber 2\nstatus2Type 2\netcNumber 1\n"
                 "party1_1Var hp\nparty2_1Var mp\nparty1_2Var mp\nparty1_2textNumber 7\netc1Var hp\n"
                 "print1Var who\nprint2Var who\n");
  g.Game().SetVar(g.Var("hp"), 12);
  g.Game().SetVar(g.Var("mp"), 34);
  g.Game().SetVar(g.Var("who"), 2);
  CCommonPrintParty s(&g.Game());
  s.Init();
  CPartyStatusPrint& p = *s.Party();
  EXPECT_EQ(p.members[0].values[1], 12);
  EXPECT_EQ(p.members[1].values[1], 34);
  // A text status keeps its replacement string number.
  EXPECT_EQ(p.members[0].values[2], 7);
  EXPECT_EQ(p.extras[0].value, 12);
  EXPECT_EQ(p.plates[0].member, 2);
  EXPECT_EQ(p.plates[1].member, 2);
  s.Print();
  s.SetParam(10);
  EXPECT_EQ(BackOut(s, g.Game()), 10);
  EXPECT_TRUE(g.Game().RestoreRequested());
}

TEST(PlayScreens, TheModeTableMakesBothScreens) {
  GameFixture fx;
  for (const int mode : {38, 49}) {
    CCommonGeneral* m = NewModeObject(mode, fx.game.get());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->ModeNumber(), mode);
    EXPECT_NE(dynamic_cast<CPlayScreen*>(m), nullptr);
    delete m;
  }
}

}  // namespace
