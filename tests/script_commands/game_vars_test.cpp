// Game variables as the scripts reach them: the ranges and the 0x8000 rule,
// the layers that variables switch, the special variables (a seeded
// generator, fixed dates and a fixed clock) and the functions of
// special-variable commands.
#include <cstring>

#include "app/main_control.h"
#include "base/input/mouse_status.h"
#include "core/common_general.h"
#include "core/game_vars.h"
#include "effects/effect_control.h"
#include "effects/game_random.h"
#include "host/host_backend.h"
#include "parts/okikae_data.h"
#include "script_game.h"

namespace {

// The generator as the game defines it, for expected values.
struct Lcg {
  uint32_t state;
  int Next() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7fff);
  }
  int Rnd() {
    for (int i = 0; i < 50; ++i) {
      const int r = Next();
      if (r < 30000) return r % 10000;
    }
    return Next() % 10000;
  }
};

TEST(GameVars, RangesAndTheHighBitRule) {
  // 0..99 are read through the special path; numbers without a special
  // name read as they are.
  ScriptGame g("@60 = 7\n@99 = 8\n@100 = 9\n@199 = 10\n@200 = 11\n@299 = 12\n@300 = 13\n@999 = 14\n"
                 "@120 = @60 + @99 + @999\n");
  g.Run();
  CGameCallBack& game = *g.game;
  const int expected[][2] = {{60, 7}, {99, 8}, {100, 9}, {199, 10}, {200, 11}, {299, 12}, {300, 13}, {999, 14}, {120, 29}};
  for (const auto& [n, v] : expected) EXPECT_EQ(game.GetVar(n), v) << n;
  // Beyond the variables: the number itself when bit 0x8000 is set, else 0.
  EXPECT_EQ(game.GetVar(1000), 0);
  EXPECT_EQ(game.GetVar(0x8000 | 5), 5);
  EXPECT_EQ(game.GetVar(-1), 32767);
  EXPECT_EQ(game.GetVar(0x10000), 0);
  game.SetVar(1000, 55);
  game.SetVar(-1, 55);
  EXPECT_EQ(game.GetVar(1000), 0);
  EXPECT_EQ(game.GetVar(999), 14);
  EXPECT_EQ(game.GetVar(0), 0);
}

TEST(GameVars, ALayerSwitchVariableHidesAndShowsItsLayer) {
  ScriptGame g("var hideFour = 120\nhideFour = 3\nwait 1\nhideFour = 0\n", "layerOffVar4 hideFour");
  CEffectControl* effects = g.game->EffectControl();
  g.Run();
  EXPECT_EQ(g.Var("hideFour"), 3);
  EXPECT_EQ(effects->layerShown[4], 0);
  EXPECT_EQ(g.State().hiddenLayerMask, 1u << 4);
  g.Run();
  EXPECT_EQ(g.Var("hideFour"), 0);
  EXPECT_EQ(effects->layerShown[4], 1);
  EXPECT_EQ(g.State().hiddenLayerMask, 0u);
}

TEST(GameVars, RndGivesIndependentDrawsBelowTenThousand) {
  ScriptGame g("var a = 120, b = 121\na = rnd\nb = rnd + 0\n");
  GameSrand(12345);
  g.Run();
  Lcg lcg{12345};
  EXPECT_EQ(g.Var("a"), lcg.Rnd());
  EXPECT_EQ(g.Var("b"), lcg.Rnd());
  GameSrand(7);
  for (int i = 0; i < 20000; ++i) ASSERT_LT(DrawRandomVariable(), 10000);
}

TEST(GameVars, WeekAndHolidayFollowTheInGameDate) {
  struct Case {
    int year, date, week, holiday;
  };
  // 1 January 2000 was a Saturday, 2 January a Sunday, 3 January a Monday.
  const Case cases[] = {{2000, 101, 6, 1}, {2000, 102, 0, 1}, {2000, 103, 1, 0}, {2024, 1225, 3, 0}};
  ScriptGame g("var w = 120, h = 121\nw = week\nh = holiday\n");
  for (const Case& c : cases) {
    g.game->SetVar(g.game->GetVarNumber("year"), c.year);
    g.game->SetVar(g.game->GetVarNumber("date"), c.date);
    g.log.clear();
    g.game->Interpreter(0)->pc = 0;
    g.Run();
    EXPECT_EQ(g.Var("w"), c.week) << c.date;
    EXPECT_EQ(g.Var("h"), c.holiday) << c.date;
  }
  // Any year and date a script may set give a weekday (the sanitizer build
  // stops at an overflow).
  for (const int extreme : {INT32_MAX, INT32_MIN, INT32_MAX - 1}) {
    g.game->SetVar(g.game->GetVarNumber("year"), extreme);
    g.game->SetVar(g.game->GetVarNumber("date"), extreme);
    g.game->Interpreter(0)->pc = 0;
    g.Run();
    EXPECT_GE(g.Var("w"), 0) << extreme;
    EXPECT_LE(g.Var("w"), 6) << extreme;
  }
}

HostDateTime g_fixedTime;
void FixedTime(HostDateTime* out) { *out = g_fixedTime; }

TEST(GameVars, SystemTimeMouseModeAndSettings) {
  ScriptGame g("var t0 = 120, t1 = 121, t2 = 122, t3 = 123, t4 = 124, t5 = 125, t6 = 126, t7 = 127\n"
                 "var m0 = 130, m1 = 131, m2 = 132, m3 = 133, m4 = 134, m5 = 135, m6 = 136, m7 = 137, m8 = 138\n"
                 "var o0 = 140, o1 = 141, o2 = 142, o3 = 143, o4 = 144, o5 = 145, o6 = 146\n"
                 "t0 = systemyear; t1 = systemmonth; t2 = systemday; t3 = systemhour\n"
                 "t4 = systemminute; t5 = systemsecond; t6 = systemweek; t7 = systemmillisecond\n"
                 "m0 = mousex; m1 = mousey; m2 = trig1; m3 = trig2; m4 = trig3\n"
                 "m5 = click1; m6 = click2; m7 = click3; m8 = wheel\n"
                 "o0 = mode; o1 = direct3d; o2 = pixelshader; o3 = cgpercent; o4 = expmode2; o5 = expcheck5\n"
                 "o6 = scenepercent\n");
  const HostBackend saved = HostCurrentBackend();
  HostBackend fixed = saved;
  g_fixedTime = {2031, 7, 14, 21, 5, 9, 345, 1};
  fixed.localTime = FixedTime;
  HostInstallBackend(fixed);
  CMouseStatus* mouse = g.game->GetMouseStatus();
  ASSERT_NE(mouse, nullptr);
  mouse->x = 321;
  mouse->y = 123;
  mouse->button[0] = 1;
  mouse->button[2] = 1;
  mouse->trig[1] = 1;
  mouse->wheel = -1;
  g.game->SetCurrentModeForTest(10);
  g.file->extSetting[1] = 44;
  g.file->extCheck[4] = 55;
  g.Run();
  HostInstallBackend(saved);
  const char* names[] = {"t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "m0", "m1", "m2", "m3",
                         "m4", "m5", "m6", "m7", "m8", "o0", "o1", "o2", "o3", "o4", "o5", "o6"};
  const int values[] = {2031, 7, 14, 21, 5, 9, 1, 345, 321, 123, 1, 0, 1, 0, 1, 0, -1, 10, 2, 0, 0, 44, 55, 0};
  for (size_t i = 0; i < sizeof(values) / sizeof(values[0]); ++i) EXPECT_EQ(g.Var(names[i]), values[i]) << names[i];
}

TEST(GameVars, AVariableNamedLikeNothingSpecialIsPlain) {
  // Number 1 is "rnd" only when the variable list says so.
  ScriptGame g("var plain = 1, out = 120\nplain = 77\nout = plain\n");
  GameSrand(1);
  g.Run();
  EXPECT_EQ(g.Var("out"), 77);
}

TEST(GameVars, FunctionsOfSpecialVariableCommands) {
  ScriptGame g("var result = 130\n"
                 "function mine\n"
                 "layer(3, 0)\nlayer(5, 0)\nlayer(5)\nlayer(40, 0)\nlayer(-1, 0)\n"
                 "setachievement(5, 30)\nsetachievement(7)\nsavesystemfile()\nmine(9)\n"
                 "check(2, 2)\n",
               "compareResultVarName result answerStringNumber 2 answerString1 xyz answerString2 abc");
  g.game->OkikaeData()->SetOkikae(2, "abc");
  g.Run();
  CEffectControl* effects = g.game->EffectControl();
  EXPECT_EQ(effects->layerShown[3], 0);
  EXPECT_EQ(effects->layerShown[5], 1);
  EXPECT_EQ(g.State().hiddenLayerMask, 1u << 3);
  EXPECT_EQ(g.file->GetAchievementValue(5), 30);
  EXPECT_EQ(g.file->GetAchievementValue(7), 100);
  EXPECT_EQ(g.Var("result"), 1);
  const std::vector<std::string> want = {"SetAchievementValue 5 30", "SetAchievementValue 7 100", "SaveAtClose",
                                         "UserHook2 0 1 9"};
  EXPECT_EQ(g.log, want);
}

// A mode that notes the script functions that reach it.
class FunctionMode : public CCommonGeneral {
 public:
  using CCommonGeneral::CCommonGeneral;
  int Calcu() override { return -1; }
  int Print() override { return 0; }
  int Init() override { return 0; }
  int Function(int kind, int count, int* args) override {
    calls.push_back({kind, count, count > 0 ? args[0] : 0});
    return 0;
  }
  std::vector<std::vector<int>> calls;
};

TEST(GameVars, AScriptFunctionBoundToAModeReachesItsFunction) {
  ScriptGame g("function zukanon\nfunction other\nfunction nomode\nzukanon(4)\nother(5, 6)\nnomode(7)\nzukanon()\n");
  auto* mode = new FunctionMode(g.game.get());
  g.game->Replace(4, mode);
  EXPECT_EQ(g.game->RegisterModeFunction(4, "zukanon", 0), 1);
  EXPECT_EQ(g.game->RegisterModeFunction(4, "other", 2), 1);
  EXPECT_EQ(g.game->RegisterModeFunction(5, "nomode", 1), 1);
  EXPECT_EQ(g.game->RegisterModeFunction(4, "missing", 1), 0);
  // A screen switched off binds nothing (the place choice is, by default).
  EXPECT_EQ(g.game->RegisterModeFunction(22, "zukanon", 1), 0);
  g.Run();
  EXPECT_EQ(mode->calls, (std::vector<std::vector<int>>{{0, 1, 4}, {2, 2, 5}, {0, 0, 0}}));
  // A bound function whose mode does not exist does nothing; none falls
  // through to the hook.
  EXPECT_EQ(g.log, std::vector<std::string>{});
}

TEST(GameVars, GalleryPercentagesFollowTheSeenPictures) {
  const int counted = g_pictureListCount;
  g_pictureListCount = 1;
  {
    // Two characters of two scenes; a scene is seen when every flag of its
    // segments is, a negative script number standing for its magnitude.
    const std::vector<uint8_t> scenes =
        SceneDataBytes({{SceneTableEntry{0, {1}}, SceneTableEntry{3, {2}}},
                        {SceneTableEntry{-4, {1, 2}}, SceneTableEntry{5, {1}}}});
    ScriptGame g(ScriptSources{{"sys", "var pictures = 130, scenes = 131\npictures = cgpercent\nscenes = scenepercent\n"}}, "",
                 ScriptSources{{"spt/cglist01.xtx", "a\r\nb\r\nc\r\nd\r\n"},
                               {"spt/scene.dat", std::string(scenes.begin(), scenes.end())}});
    g.file->SetCGFlag(0, 1);
    for (auto [script, flag] : {std::pair{4, 0}, {4, 1}, {3, 0}, {5, 0}}) g.file->SetFilmFlag(script, flag);
    for (const HostBoxRecord& b : g.boxes) ADD_FAILURE() << b.caption << ": " << b.text;
    g.Run();
    EXPECT_EQ(g.Var("pictures"), 25);
    EXPECT_EQ(g.Var("scenes"), 50);
  }
  g_pictureListCount = counted;
}

TEST(GameVars, CheckWithoutAStringOrAnAnswerMatchesNothing) {
  {
    // One game at a time: the screen state is the process's own.
    ScriptGame g("var result = 130\nresult = 5\ncheck(3, 1)\n",
                 "compareResultVarName result answerStringNumber 1 answerString1 abc");
    g.Run();
    EXPECT_EQ(g.Var("result"), 0);
  }
  ScriptGame h("var result = 130\ncheck(2, 9)\ncheck(2, 0)\n",
               "compareResultVarName result answerStringNumber 1 answerString1 abc");
  h.game->OkikaeData()->SetOkikae(2, "abc");
  h.Run();
  EXPECT_EQ(h.Var("result"), 0);
}

TEST(GameVars, StopF5EndsFastForward) {
  ScriptGame g("stopf5()\n");
  ScriptLevelState& s = g.State();
  s.fastForward = s.fastForwardSkipsScreen = s.fastForwardToSceneEnd = s.stopAtUnread = 1;
  g.Run();
  EXPECT_EQ(s.fastForward + s.fastForwardSkipsScreen + s.fastForwardToSceneEnd + s.stopAtUnread, 0);
}

}  // namespace

namespace {

TEST(GameVars, AGameWithVariablesNamesEverySpecialVariable) {
  // No "var not found" box at creation: the compiler declared them all.
  ScriptGame g("var mine = 150\n");
  for (const HostBoxRecord& b : g.boxes) ADD_FAILURE() << b.caption << ": " << b.text;
  for (const char* name : {"rnd", "date", "year", "holiday", "week", "systemmillisecond", "wheel", "expcheck5"}) {
    const int n = g.game->GetVarNumber(name);
    EXPECT_TRUE(n >= 0 && n < 100) << name;
  }
  EXPECT_EQ(g.Var("date"), 101);
  EXPECT_EQ(g.Var("year"), 2000);
}

}  // namespace
