// The back script player: waits and transitions counted by frames, the end
// with and without a loop, the same script restarted without reading it
// again, and a script that ends at once.
#include <cstdio>

#include "core/back_script_player.h"
#include "modes/extras/common_select_cg_chara.h"
#include "modes/extras/common_select_scene_chara.h"
#include "script_game.h"

namespace {

struct BackGame : ScriptGame {
  explicit BackGame(const std::string& back)
      : ScriptGame(ScriptSources{{"sys", "var n = 120\n"}, {"back", back}}, "") {
    game->SetBackScriptFlag(1);
  }
  CBackScriptPlayer& Player() { return *State().backScript; }
};

TEST(BackScript, WaitsAndTransitionsCountFramesUntilTheEnd) {
  BackGame g("n += 1\nwait 3\ncapture 5, 4\nend\n");
  CBackScriptPlayer& p = g.Player();
  ASSERT_EQ(g.game->LoadBackScript("back"), 1);
  EXPECT_EQ(g.Var("n"), 1);
  EXPECT_EQ(p.mode, CBackScriptPlayer::kCountDown);
  EXPECT_EQ(p.countdown, 2);  // the load's own step counted one frame
  std::vector<int> results;
  for (int frame = 0; frame < 8; ++frame) {
    results.push_back(g.game->StepBackScript(0));
    ASSERT_GE(p.countdown, 0);
    ASSERT_LE(p.countUp, p.countLimit);
  }
  // Two more frames of the wait, the transition's four, then the end.
  EXPECT_EQ(results, (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1}));
  EXPECT_EQ(p.mode, CBackScriptPlayer::kCountUp);
  EXPECT_EQ(p.transitionKind, 5);
  EXPECT_EQ(p.countLimit, 4);
  EXPECT_EQ(g.game->GetWindowWipeNumber(), 5);
  // Without the loop it was not started again.
  EXPECT_EQ(g.Var("n"), 1);
}

TEST(BackScript, WithTheLoopTheEndStartsItAgain) {
  BackGame g("n += 1\nwait 2\nend\n");
  ASSERT_EQ(g.game->LoadBackScript("back"), 1);
  for (int frame = 0; frame < 6; ++frame) EXPECT_EQ(g.game->StepBackScript(1), 0);
  EXPECT_EQ(g.Var("n"), 4);
}

TEST(BackScript, AScriptThatEndsAtOnceRunsTwiceInItsLoad) {
  BackGame g("n += 1\nend\n");
  ASSERT_EQ(g.game->LoadBackScript("back"), 1);
  EXPECT_EQ(g.Var("n"), 2);
}

TEST(BackScript, TheSameScriptRestartsWithoutReadingItAgain) {
  BackGame g("n += 1\nwait 9\n");
  ASSERT_EQ(g.game->LoadBackScript("back"), 1);
  std::remove("spt/back.spt");
  ASSERT_EQ(g.game->LoadBackScript("BACK"), 1);
  EXPECT_EQ(g.Var("n"), 2);
  EXPECT_EQ(g.Player().scriptNumber, 1);
  g.game->RestartBackScript();
  EXPECT_EQ(g.Player().interpreter.pc, 0);
  EXPECT_EQ(g.Player().countdown, 0);
}

TEST(BackScript, NamesOutsideTheListAndMissingFilesAreNoStart) {
  BackGame g("wait 1\n");
  EXPECT_EQ(g.game->LoadBackScript("nowhere"), 0);
  std::vector<HostBoxRecord> boxes = HostTakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "LOAD BACK SCRIPT ERROR");
  EXPECT_EQ(boxes[0].text, "nowhere");
  std::remove("spt/back.spt");
  EXPECT_EQ(g.game->LoadBackScript("back"), 0);
  EXPECT_EQ(g.Player().scriptNumber, -1);
  // Stepping a player without a script does nothing and never ends.
  EXPECT_EQ(g.game->StepBackScript(0), 0);
}

TEST(BackScript, AZeroWaitDrawsAtOnceAndTransitionsHoldTheirLimit) {
  BackGame g("wait 0\ncapture 1, -3\nwait 5\n");
  CBackScriptPlayer& p = g.Player();
  ASSERT_EQ(g.game->LoadBackScript("back"), 1);
  // A length below 0 is an empty transition: the next step goes on.
  EXPECT_EQ(p.countLimit, 0);
  EXPECT_EQ(p.countUp, 0);
  g.game->StepBackScript(0);
  EXPECT_EQ(p.mode, CBackScriptPlayer::kCountDown);
  EXPECT_EQ(p.countdown, 4);
}

// The scene gallery's board steps its back script twice a frame, the
// picture gallery's board once, as every screen does.
TEST(BackScript, TheSceneBoardStepsItTwiceAFrame) {
  const char* keys = "backScriptFlag 1\r\nbackScriptName back\r\n";
  ScriptGame g(ScriptSources{{"sys", "var n = 120\n"}, {"back", "n += 1\nwait 1\nend\n"}}, "",
               ScriptSources{{"init/SelectSceneChara.xtx", keys}, {"init/selectcgchara.xtx", keys}});
  auto steps = [&](CCommonGeneral* board, int mode) {
    g.game->Replace(mode, board);
    g.game->SetCurrentModeForTest(mode);
    board->ClassInit();
    const int before = g.Var("n");
    for (int frame = 0; frame < 8; ++frame) board->GeneralCalcu();
    return g.Var("n") - before;
  };
  const int scene = steps(new CCommonSelectSceneChara(g.game.get()), CCommonSelectSceneChara::kMode);
  const int picture = steps(new CCommonSelectCGChara(g.game.get()), 16);
  EXPECT_GT(picture, 0);
  EXPECT_EQ(scene, 2 * picture);
}

}  // namespace
