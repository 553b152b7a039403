// One idle frame of the title (a background and a menu of five buttons; or,
// as the demo's, a back script and a mini-game area button besides) and of
// the configuration screen (four sliders, the screen-mode radios and the
// back button over its background), at 800 x 600, run through the whole
// frame step with the present on the headless display. The reference is one
// memcpy of the back buffer: the least a frame that shows a whole new screen
// could move.
#include <cstdio>
#include <string>

#include "bench_support.h"
#include "writers/list_writer.h"
#include "writers/script_compiler.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

std::string MakeMenuGame(const char* first_mode) {
  const std::string dir = MakeGameFolder("menu");
  WriteListFile(dir + "/init/nothing.xtx", std::string("nextMode ") + first_mode, false);
  WriteListFile(dir + "/init/title.xtx",
                "bgmNumber 0 menu1Button1SizeX 220 menu1Button1SizeY 52 menuNextY 64 menu1button1PrintX 290 "
                "menu1button1PrintY 250 menu1button1Filename ta_b1 menu1button2Filename ta_b2 "
                "menu1button3Filename ta_b3 menu1button4Filename ta_b4 menu1button5Filename ta_b5",
                false);
  WriteListFile(dir + "/init/Config.xtx",
                "volumeNumber 4 messageSpeedVolumePrintX 300 messageSpeedVolumePrintY 150 musicVolumePrintX 300 "
                "musicVolumePrintY 210 soundVolumePrintX 300 soundVolumePrintY 270 voiceVolumePrintX 300 "
                "voiceVolumePrintY 330 skipModeButtonExistFlag 0 autoModeButtonExistFlag 0 "
                "screen1Button1PrintX 300 screen1Button1PrintY 385 screen1Button1SizeX 160 screen1Button1SizeY 40 "
                "screen1Button1Filename ta_r1 screen1Button2Filename ta_r1 screen2Button1PrintX 480 "
                "screen2Button1PrintY 385 screen2Button1SizeX 160 screen2Button1SizeY 40 "
                "screen2Button1Filename ta_r2 screen2Button2Filename ta_r2 backPrintX 620 backPrintY 500 "
                "backSizeX 140 backSizeY 44 backFilename ta_back",
                false);
  WriteGameFile(dir + "/dwq/sys/title_bg.dwq", BenchPicture(kWidth, kHeight, 0x204080));
  WriteGameFile(dir + "/dwq/sys/bg_config.dwq", BenchPicture(kWidth, kHeight, 0x302060));
  for (int i = 1; i <= 5; ++i)
    WriteGameFile(dir + "/dwq/sys/ta_b" + std::to_string(i) + ".dwq", BenchPicture(220 * 4, 52, 0x506090, BenchMask::kOpaque));
  WriteGameFile(dir + "/dwq/sys/ta_opt_bar.dwq", BenchPicture(338, 19, 0x80C0FF));
  WriteGameFile(dir + "/dwq/sys/ta_r1.dwq", BenchPicture(160 * 4, 40, 0x405080, BenchMask::kOpaque));
  WriteGameFile(dir + "/dwq/sys/ta_r2.dwq", BenchPicture(160 * 4, 40, 0x405080, BenchMask::kOpaque));
  WriteGameFile(dir + "/dwq/sys/ta_back.dwq", BenchPicture(140 * 4, 44, 0x405080, BenchMask::kOpaque));
  std::string errors;
  if (!BuildScripts(dir, {{"sys", "sys.zs", "var idle = 0\nend\n"}}, &errors)) std::fprintf(stderr, "%s\n", errors.c_str());
  return dir;
}

// The title as the demo has it: its menu over a back script (here one still
// picture) and a mini-game area button beside it ("miniGameFlag").
std::string MakeMiniGameTitleGame() {
  const std::string dir = MakeMenuGame("title");
  WriteListFile(dir + "/init/title.xtx",
                "bgmNumber 0 backScriptFlag 1 backScriptName titleback backScriptLoopFlag 1 miniGameFlag 1 "
                "menu1Button1SizeX 220 menu1Button1SizeY 52 menuNextY 64 menu1button1PrintX 290 "
                "menu1button1PrintY 250 menu1button1Filename ta_b1 menu1button2Filename ta_b2 "
                "menu1button3Filename ta_b3 menu1button4Filename ta_b4 menu1button5Filename ta_b5",
                false);
  WriteListFile(dir + "/init/miniGame.xtx",
                "areaButtonMode 1 addMiniGame 1 miniGame1 4 miniGameCheckNumber 1 miniGameCheckMode1 title "
                "minigameButton1Filename ta_mg minigameButton1PrintX 620 minigameButton1PrintY 540 "
                "minigameButton1SizeX 160 minigameButton1SizeY 40",
                false);
  WriteGameFile(dir + "/dwq/bg/bg01.dwq", BenchPicture(kWidth, kHeight, 0x182040));
  WriteGameFile(dir + "/dwq/sys/ta_mg.dwq", BenchPicture(160 * 4, 40, 0x604080, BenchMask::kOpaque));
  std::string errors;
  if (!BuildScripts(dir,
                    {{"sys", "sys.zs", "var idle = 0\nend\n"},
                     {"titleback", "titleback.zs", "sys picture 0, \"bg01\"\nsys effect 0, 0\nwait 100000\nend\n"}},
                    &errors))
    std::fprintf(stderr, "%s\n", errors.c_str());
  return dir;
}

// The game started on `first_mode`, ten frames after its screen `mode` is current.
struct MenuBenchGame : HeadlessGame {
  MenuBenchGame(const std::string& folder, int mode) : HeadlessGame(folder, kWidth, kHeight, {{}, true, {}}) {
    FramesUntilMode(mode, 60);
    Frames(10);
  }
  MenuBenchGame(const char* first_mode, int mode) : MenuBenchGame(MakeMenuGame(first_mode), mode) {}
};

// The game: the menu game started on a first mode, or a game folder.
template <typename Source>
void RunIdle(benchmark::State& state, const Source& source, int mode) {
  MenuBenchGame g(source, mode);
  if (g.game->CurrentMode() != mode) state.SkipWithError("the screen is not current");
  RunGameFrames(state, g, kWidth, kHeight);
}

void zav_title_idle_frame(benchmark::State& state) { RunIdle(state, "title", 4); }
void zav_title_minigame_idle_frame(benchmark::State& state) { RunIdle(state, MakeMiniGameTitleGame(), 4); }
void zav_config_idle_frame(benchmark::State& state) { RunIdle(state, "config", 12); }

void ref_menu_idle_frame(benchmark::State& state) { BackBufferCopy(state, kWidth, kHeight); }

BENCHMARK(zav_title_idle_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(zav_title_minigame_idle_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(zav_config_idle_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_menu_idle_frame)->Unit(benchmark::kMicrosecond);

}  // namespace
