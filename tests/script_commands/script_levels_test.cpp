// The script levels and the frame's script loop: calls three deep and back,
// the refusal below level 3, replaces, the control script's restart, the
// stops, fast forward, the end of the story, scene labels and user commands.
#include "script_game.h"

#include <fstream>
#include <sstream>

#include "base/tables/scene_progress.h"
#include "core/script_codes.h"
#include "host/host_text.h"
#include "effects/effect_control.h"

namespace {

std::string Last(ScriptGame& g) {
  CCommonPrintMessage* m = g.Message();
  return m && m->lineCount ? m->lines[0] : "";
}

TEST(ScriptLevels, CallsGoThreeDeepAndComeBack) {
  ScriptGame g(ScriptSources{{"sys", "msg \"0a\"\ncall \"one\"\nmsg \"0b\"\n"},
                             {"one", "msg \"1a\"\ncall2 \"two\"\nmsg \"1b\"\nend\n"},
                             {"two", "msg \"2a\"\ncall \"three\"\nmsg \"2b\"\nend\n"},
                             {"three", "msg \"3\"\nend\n"}},
               "");
  const std::vector<std::pair<std::string, int>> steps = {{"0a", 0}, {"1a", 1}, {"2a", 2}, {"3", 3},
                                                          {"2b", 2}, {"1b", 1}, {"0b", 0}};
  for (const auto& [text, level] : steps) {
    g.Run();
    EXPECT_EQ(Last(g), text);
    EXPECT_EQ(g.game->ScriptLevel(), level) << text;
    EXPECT_EQ(g.game->GetScriptRunFlag(), 0);
  }
  // The script numbers of the levels are their places in the script list.
  EXPECT_EQ(g.State().scriptNumber[1], 1);
  EXPECT_EQ(g.State().scriptNumber[2], 2);
  EXPECT_EQ(g.State().scriptNumber[3], 3);
  for (const HostBoxRecord& b : g.boxes) ADD_FAILURE() << b.caption << ": " << b.text;
}

TEST(ScriptLevels, ACallBelowTheLastLevelReplacesIt) {
  ScriptGame g(ScriptSources{{"sys", "call \"a\"\n"},
                             {"a", "call \"b\"\n"},
                             {"b", "call \"c\"\n"},
                             {"c", "msg \"c\"\ncall \"d\"\nmsg \"never\"\n"},
                             {"d", "msg \"d\"\nend\n"}},
               "");
  g.Run();
  EXPECT_EQ(Last(g), "c");
  g.Run();
  EXPECT_EQ(Last(g), "d");
  EXPECT_EQ(g.game->ScriptLevel(), 3);
  const std::vector<HostBoxRecord> boxes = HostTakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, SjisLiteral("これ以上、下のスクリプトはよべません"));
  EXPECT_EQ(boxes[0].text, "spt\\d.spt");
  // d ends level 3: c, which d replaced, does not go on; b goes on after its
  // call and comes to its end.
  g.Run();
  EXPECT_EQ(g.game->ScriptLevel(), 2);
  EXPECT_EQ(Last(g), "d");
}

TEST(ScriptLevels, ReplacePutsAScriptInPlaceOfTheRunningOne) {
  ScriptGame g(ScriptSources{{"sys", "call \"a\"\nmsg \"back\"\n"}, {"a", "replace \"b\"\nmsg \"never\"\n"},
                             {"b", "msg \"b\"\nend\n"}},
               "");
  g.Run();
  EXPECT_EQ(Last(g), "b");
  EXPECT_EQ(g.game->ScriptLevel(), 1);
  EXPECT_EQ(g.State().scriptNumber[1], 2);
  g.Run();
  EXPECT_EQ(Last(g), "back");
  EXPECT_EQ(g.game->ScriptLevel(), 0);
}

TEST(ScriptLevels, ResetStartsTheControlScriptOverInTheSameLoop) {
  ScriptGame g(ScriptSources{{"sys", "var n = 120\nn += 1\nif n > 1: msg \"again\"\ncall \"a\"\n"},
                             {"a", "reset\n"}},
               "");
  g.Run();
  EXPECT_EQ(Last(g), "again");
  EXPECT_EQ(g.game->ScriptLevel(), 0);
  EXPECT_EQ(g.Var("n"), 2);
}

TEST(ScriptLevels, TheEndOfTheControlLevelEndsTheFrame) {
  // "end" at level 0 returns without moving: the loop gives up for this
  // frame instead of running it again and again.
  ScriptGame g("end\n");
  g.Run();
  EXPECT_EQ(g.game->Interpreter(0)->pc, g.game->Interpreter(0)->HeaderWord(0));
  g.game->ScriptLoop();
  EXPECT_EQ(g.game->ScriptLevel(), 0);
}

TEST(ScriptLevels, FastForwardRunsThroughMessagesAndEndsAtTheEnd) {
  ScriptGame g("var n = 120\nmsg \"one\"\nn = 1\nwait 30\nmsg \"two\"\nn = 2\n");
  ScriptLevelState& s = g.State();
  s.fastForward = s.fastForwardSkipsScreen = 1;
  g.Run();
  EXPECT_EQ(g.Var("n"), 2);
  EXPECT_EQ(Last(g), "two");
  // The messages are read, no screen is asked for, and the end of the code
  // ends the fast forward and the run.
  const std::vector<std::string> want = {"SetMessageRead 0 -1", "SetMessageRead 1 -1"};
  EXPECT_EQ(g.log, want);
  EXPECT_EQ(g.game->RequestedMode(), -1);
  EXPECT_EQ(s.fastForward, 0);
  EXPECT_EQ(s.fastForwardSkipsScreen, 0);
  EXPECT_EQ(g.game->GetScriptRunFlag(), 0);
}

TEST(ScriptLevels, FastForwardRunsManyPassesOfALoopInOneFrame) {
  // The message returns at the same place each pass: the loop still goes
  // round until the frame's command cap, and on from there the next frame.
  ScriptGame g("var n = 120\n*top\nmsg \"again\"\nn += 1\ngoto top\n");
  g.State().fastForward = 1;
  g.State().loopCommandLimit = 3000;
  g.Run();
  const int first = g.Var("n");
  EXPECT_GT(first, 500);
  EXPECT_EQ(g.State().fastForward, 1);
  EXPECT_EQ(g.game->GetScriptRunFlag(), 1);
  g.game->ScriptLoop();
  EXPECT_GT(g.Var("n"), first + 500);
  EXPECT_EQ(Last(g), "again");
}

TEST(ScriptLevels, F4RunsThroughReadLinesAndStopsAtTheFirstUnreadOne) {
  ScriptGame g("msg \"a\"\nmsg \"b\"\nmsg \"c\"\nmsg \"d\"\n");
  g.Run();
  ASSERT_EQ(Last(g), "a");
  g.game->SetCurrentModeForTest(10);
  g.game->SetMessageRead(1, -1);  // "b" was read in an earlier play
  g.game->OnKeyDown(0x73);
  g.game->ScriptLoop();
  EXPECT_EQ(Last(g), "c");
  EXPECT_EQ(g.State().fastForward, 0);
  EXPECT_EQ(g.game->GetScriptRunFlag(), 0);
  EXPECT_EQ(g.game->IsMessageRead(0, -1), 1);  // the line F4 left
  EXPECT_EQ(g.game->IsMessageRead(2, -1), 0);
}

TEST(ScriptLevels, F5ToTheEndOfTheStoryEndsTheFastForward) {
  // The title's back script after it draws its pictures again.
  ScriptGame g("msg \"a\"\nmsg \"b\"\nstoryend\n");
  g.Run();
  g.game->SetCurrentModeForTest(10);
  g.game->OnKeyDown(0x74);
  g.game->ScriptLoop();
  EXPECT_EQ(g.game->RequestedMode(), 4);
  ScriptLevelState& s = g.State();
  EXPECT_EQ(s.fastForward + s.fastForwardSkipsScreen + s.fastForwardToSceneEnd + s.stopAtUnread, 0);
  EXPECT_FALSE(g.game->SkippingScreen());
}

TEST(ScriptLevels, SceneEndStopsAFastForwardToTheSceneEnd) {
  ScriptGame g("msg \"a\"\nsceneend\nmsg \"b\"\n");
  ScriptLevelState& s = g.State();
  s.fastForward = s.fastForwardToSceneEnd = s.fastForwardExtra = 1;
  g.Run();
  EXPECT_EQ(Last(g), "b");
  EXPECT_EQ(s.fastForward + s.fastForwardToSceneEnd + s.fastForwardExtra, 0);
  EXPECT_EQ(g.game->RequestedMode(), 10);
}

// A film the player has seen may be skipped from its film command on: the
// skip runs the script without stopping at messages to the end of the
// scene, which ends the fast forward and the offer. Without a skip the offer
// ends with the film too.
TEST(ScriptLevels, ASeenFilmIsSkippedToItsSceneEnd) {
  ScriptGame g("sys filmflag 2\nmsg \"a\"\nmsg \"a2\"\nsceneend\nmsg \"b\"\nsys filmflag 3\nmsg \"c\"\nsceneend\nmsg \"d\"\n");
  g.game->SystemFile()->SetFilmFlag(0, 1);  // film 2 of the control script: seen
  g.Run();
  ASSERT_EQ(Last(g), "a");
  EXPECT_EQ(g.game->SkipFilmAvailable(), 1);
  g.game->SetCurrentModeForTest(10);
  g.game->SkipFilm();
  g.game->ScriptLoop();
  EXPECT_EQ(Last(g), "b") << "a2 was passed over";
  const ScriptLevelState& s = g.State();
  EXPECT_EQ(s.fastForward + s.fastForwardSkipsScreen + s.fastForwardToSceneEnd, 0);
  EXPECT_EQ(g.game->SkipFilmAvailable(), 0);
  g.Run();
  ASSERT_EQ(Last(g), "c");
  EXPECT_EQ(g.game->SkipFilmAvailable(), 0) << "film 3 is seen for the first time";
  EXPECT_EQ(g.file->CheckFilmFlag(0, 2), 1);
  g.game->SetSkipFilmAvailable(1);
  g.Run();
  EXPECT_EQ(Last(g), "d");
  EXPECT_EQ(g.game->SkipFilmAvailable(), 0) << "the offer ends with its film";
}

TEST(ScriptLevels, SceneEndInReplayGoesBackToTheSceneList) {
  ScriptGame g("sceneend\nmsg \"never\"\n");
  g.game->SetSceneReplayForTest(1);
  g.Run();
  EXPECT_EQ(g.game->RequestedMode(), 18);
  EXPECT_EQ(g.game->GetScriptRunFlag(), 0);
  EXPECT_EQ(Last(g), "");
}

TEST(ScriptLevels, StoryEndLeadsToTheTitle) {
  ScriptGame g("msg \"last\"\nstoryend\nmsg \"never\"\n");
  g.Run();
  g.log.clear();
  g.Run();
  const std::vector<std::string> want = {"CaptureScreen", "SaveAtClose"};
  EXPECT_EQ(g.log, want);
  EXPECT_EQ(g.game->RequestedMode(), 4);
  EXPECT_EQ(g.game->GetScriptRunFlag(), 0);
  EXPECT_EQ(Last(g), "last");
}

TEST(ScriptLevels, AScriptThatCannotBeLoadedEndsItsLevelAndTheCallerGoesOn) {
  // A call one level down, a call below the last level and a replace: each
  // failed load ends the called level as its return would.
  ScriptGame g(ScriptSources{{"sys", "msg \"before\"\ncall \"nowhere\"\nmsg \"after\"\ncall \"a\"\nmsg \"back\"\n"},
                             {"a", "call \"b\"\nmsg \"a after\"\nend\n"},
                             {"b", "call \"c\"\nmsg \"b after\"\nend\n"},
                             {"c", "msg \"c\"\ncall \"gone\"\nmsg \"never\"\n"}},
               "");
  g.game->debug = 1;
  g.Run();
  EXPECT_EQ(Last(g), "before");
  g.Run();
  EXPECT_EQ(Last(g), "after");
  EXPECT_EQ(g.game->ScriptLevel(), 0);
  // Debug mode shows the failed load.
  auto failed_load = [](const char* path) {
    for (const HostBoxRecord& b : HostTakeBoxes())
      if (b.caption == "script not loaded" && b.text == path) return true;
    return false;
  };
  EXPECT_TRUE(failed_load("spt\\nowhere.spt"));
  g.Run();
  EXPECT_EQ(Last(g), "c");
  EXPECT_EQ(g.game->ScriptLevel(), 3);
  // Level 3 has no level below: "gone" was to replace c there, and its
  // failure ends level 3, so b goes on after its call.
  g.Run();
  EXPECT_EQ(Last(g), "b after");
  EXPECT_EQ(g.game->ScriptLevel(), 2);
  EXPECT_TRUE(failed_load("spt\\gone.spt"));
  g.Run();
  EXPECT_EQ(Last(g), "a after");
  g.Run();
  EXPECT_EQ(Last(g), "back");
  EXPECT_EQ(g.game->ScriptLevel(), 0);
}

TEST(ScriptLevels, AReplaceThatCannotBeLoadedEndsTheLevel) {
  ScriptGame g(ScriptSources{{"sys", "call \"a\"\nmsg \"back\"\n"}, {"a", "replace \"gone\"\nmsg \"never\"\n"}}, "");
  g.Run();
  EXPECT_EQ(Last(g), "back");
  EXPECT_EQ(g.game->ScriptLevel(), 0);
  EXPECT_EQ(g.game->GetScriptRunFlag(), 0);
}

TEST(ScriptLevels, SceneLabelsOutsideTheTableShowTheErrorAndChangeNothing) {
  ScriptGame g(ScriptSources{{"sys", "msg \"control\"\n"},
                             {"story", "scene first\nmsg \"first\"\nend\nscene second\nmsg \"second\"\nend\n"}},
               "");
  for (int label : {2, -1, 1000}) {
    EXPECT_EQ(g.game->StartSceneScript(1, label), 0) << label;
    EXPECT_EQ(g.game->ScriptLevel(), 0);
    const std::vector<HostBoxRecord> boxes = HostTakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "ERROR");
  }
  ASSERT_EQ(g.game->StartSceneScript(1, 1), 1);
  EXPECT_EQ(g.game->ScriptLevel(), 1);
  EXPECT_EQ(g.game->GetScriptRunFlag(), 1);
  g.game->ScriptLoop();
  EXPECT_EQ(Last(g), "second");
}

// The scene replay from the scene table: the chosen entry's script from its
// first segment, each scene end going on at the next segment and the last
// one going back to the scene list.
TEST(ScriptLevels, AReplayedSceneRunsItsSegmentsFromTheSceneTable) {
  // Group 0: script 1 with segments 1 and 3, script -1 with segment 2, and
  // script 1 with segment 9, which the script does not have; word by word.
  const std::vector<int32_t> words = {0, 1, 3, 1, 2, 1, 3, -1, 1, 2, 1, 1, 9};
  std::string table;
  for (int32_t w : words) {
    const uint32_t u = static_cast<uint32_t>(w == 0 ? static_cast<int32_t>(words.size() * 4) : w);
    for (int k = 0; k < 4; ++k) table += static_cast<char>(u >> (8 * k) & 0xFF);
  }
  ScriptGame g(ScriptSources{{"sys", "msg \"control\"\n"},
                             {"story", "scene a\nmsg \"a\"\nsceneend\nscene b\nmsg \"b\"\nsceneend\n"
                                       "scene c\nmsg \"c\"\nsceneend\n"}},
               "", ScriptSources{{"spt/scene.dat", table}});
  ASSERT_NE(g.game->SceneProgress(), nullptr);
  CSceneProgress& progress = *g.game->SceneProgress();
  g.game->SetSceneReplayForTest(1);
  progress.SelectEntry(0, 0);
  ASSERT_EQ(g.game->LoadSceneScript(), 1);
  EXPECT_EQ(g.game->ScriptLevel(), 1);
  EXPECT_EQ(g.State().scriptNumber[1], 1);
  g.game->ScriptLoop();
  EXPECT_EQ(Last(g), "a");
  g.Run();
  EXPECT_EQ(Last(g), "c");
  g.Run();
  EXPECT_EQ(g.game->RequestedMode(), 18);
  EXPECT_EQ(g.game->GetScriptRunFlag(), 0);

  // A negative script number is taken by its magnitude.
  progress.SelectEntry(0, 1);
  ASSERT_EQ(g.game->LoadSceneScript(), 1);
  g.game->ScriptLoop();
  EXPECT_EQ(Last(g), "b");
  HostTakeBoxes();

  // A segment the script lacks shows the error box; an entry the table
  // lacks starts nothing.
  for (int entry : {2, 3, -1}) {
    progress.SelectEntry(0, entry);
    EXPECT_EQ(g.game->LoadSceneScript(), 0) << entry;
  }
  const std::vector<HostBoxRecord> boxes = HostTakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "ERROR");
}

TEST(ScriptLevels, UserCommandsGoToTheirModeOrTheHook) {
  ScriptGame g("command gallery\ncommand other\ngallery(4, 5)\nother(6)\nmsg \"after\"\n");
  g.game->BindUserCommand(0, 10);
  ScriptLevelState& s = g.State();
  s.fastForward = s.stopAtUnread = 1;
  g.Run();
  EXPECT_EQ(g.game->RequestedMode(), 10);
  EXPECT_EQ(s.fastForward + s.stopAtUnread, 0);
  EXPECT_EQ(g.log, std::vector<std::string>{"CaptureScreen"});
  g.log.clear();
  g.Run();
  EXPECT_EQ(g.log, std::vector<std::string>{"UserHook1 1 1 6"});
}

}  // namespace

namespace {

TEST(ScriptLevels, ANewGameClearsThePlayVariablesAndStartsTheControlScript) {
  ScriptGame g(ScriptSources{{"sys", "msg \"start\"\ncall \"a\"\n"}, {"a", "msg \"in a\"\n"}}, "");
  g.Run();
  g.Run();
  EXPECT_EQ(g.game->ScriptLevel(), 1);
  CGameCallBack& game = *g.game;
  for (int n : {60, 150, 250, 500}) game.SetVar(n, 9);
  game.NewGame(-1, 0);
  EXPECT_EQ(game.ScriptLevel(), 0);
  EXPECT_EQ(game.GetScriptRunFlag(), 1);
  EXPECT_EQ(game.GetVar(60), 9);
  EXPECT_EQ(game.GetVar(150), 0);
  EXPECT_EQ(game.GetVar(250), 9);
  EXPECT_EQ(game.GetVar(500), 0);
  game.ScriptLoop();
  EXPECT_EQ(Last(g), "start");
}

TEST(ScriptLevels, TheResetOfPlayTakesTheInitialValues) {
  std::string init;
  for (int k = 0; k < 1000; ++k) init += std::to_string(k == 150 ? 42 : k == 250 ? 43 : k == 500 ? 44 : 0) + "\r\n";
  ScriptGame g(ScriptSources{{"sys", "msg \"start\"\n"}}, "varInitFlag 1",
               ScriptSources{{"spt/varinitdata.xtx", init}});
  CGameCallBack& game = *g.game;
  game.SetVar(250, 7);
  EXPECT_EQ(game.ResetPlayState(0, 0, 120, 5), -1);
  EXPECT_EQ(game.GetVar(150), 42);
  EXPECT_EQ(game.GetVar(250), 7);
  EXPECT_EQ(game.GetVar(500), 44);
  EXPECT_EQ(game.GetVar(120), 5);
  game.ScriptLoop();
  EXPECT_EQ(Last(g), "start");
}

}  // namespace

namespace {

TEST(ScriptLevels, TheChoiceWalkerAnswersAndLogsEachWalk) {
  ScriptGame g("var got = 120\nchoice { \"a\" { got = 1 }\n \"b\" { got = 2 }\n}\nstoryend\n", "autoDebugMode 1");
  ASSERT_NE(g.game->SelectLog(), nullptr);
  for (int walk = 1; walk <= 2; ++walk) {
    g.game->NewGame(-1, 0);
    g.game->ScriptLoop();
    // The walker picks once its wait has run, the screen ends after its
    // click time, and the script goes on after the exit.
    CCommonSelectMessage& choice = *g.Choice();
    choice.Init();
    for (int frame = 0; frame < 1000 && !choice.IsExitDone(); ++frame) choice.Calcu();
    ASSERT_TRUE(choice.IsExitDone());
    choice.ExitDone();
    choice.ClearExitDone();
    g.game->ScriptLoop();
    EXPECT_EQ(g.Var("got"), walk);
    EXPECT_EQ(g.game->RequestedMode(), 4);
  }
  std::ifstream in("selectlog.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string log = text.str();
  EXPECT_NE(log.find("SELECT:-[1] "), std::string::npos) << log;
  EXPECT_NE(log.find("SELECT:-[2] "), std::string::npos) << log;
}

}  // namespace
