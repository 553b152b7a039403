// One idle frame of the title (a background and a menu of five buttons)
// and of the configuration screen (four sliders, the screen-mode radios and
// the back button over its background), at 800 x 600, run through the whole
// frame step with the present on the headless display. The reference is one
// memcpy of the back buffer: the least a frame that shows a whole new screen
// could move.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/main_control.h"
#include "base/files/file_access.h"
#include "core/game.h"
#include "host/headless/headless_backend.h"
#include "host/host_dialog.h"
#include "host/host_files.h"
#include "host/host_window.h"
#include "saves/common_system_file.h"
#include "writers/dwq_writer.h"
#include "writers/list_writer.h"
#include "writers/script_compiler.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> Picture(int w, int h, uint32_t tint, bool masked) {
  DwqImage img;
  img.w = w;
  img.h = h;
  img.px.resize(static_cast<size_t>(w) * h);
  if (masked) img.mask.assign(img.px.size(), 255);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.px[static_cast<size_t>(y) * w + x] = tint ^ static_cast<uint32_t>((x * 255 / w) << 8 | (y * 255 / h));
  return BuildDwq(DwqKind::kPng, img);
}

std::string MakeMenuGame(const char* first_mode) {
  char tmpl[] = "/tmp/zav-bench-menu-XXXXXX";
  const std::string dir = mkdtemp(tmpl);
  WriteListFile(dir + "/init/game.xtx", "frameTime 50", false);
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
  for (const char* name :
       {"init/mainControl", "init/logo", "init/opening", "init/load", "init/save", "init/BackLog", "init/ListenBGM",
        "init/PrintCG", "init/PrintMessage", "init/SelectCG", "init/SelectMessage", "init/SelectMovie",
        "init/SelectMovieChara", "init/SelectScene", "init/SelectSceneChara", "init/SystemMenu", "init/miniGame",
        "init/omake", "init/optionButton", "init/selectcgchara", "init/CodecError", "qoz/systemse",
        "qoz/sceneVoice", "spt/bgmlist", "spt/charaname", "spt/command", "spt/facelist", "spt/function",
        "spt/selist"})
    WriteListFile(dir + "/" + name + ".xtx", "", false);
  WriteFile(dir + "/dwq/sys/title_bg.dwq", Picture(kWidth, kHeight, 0x204080, false));
  WriteFile(dir + "/dwq/sys/bg_config.dwq", Picture(kWidth, kHeight, 0x302060, false));
  for (int i = 1; i <= 5; ++i)
    WriteFile(dir + "/dwq/sys/ta_b" + std::to_string(i) + ".dwq", Picture(220 * 4, 52, 0x506090, true));
  WriteFile(dir + "/dwq/sys/ta_opt_bar.dwq", Picture(338, 19, 0x80C0FF, false));
  WriteFile(dir + "/dwq/sys/ta_r1.dwq", Picture(160 * 4, 40, 0x405080, true));
  WriteFile(dir + "/dwq/sys/ta_r2.dwq", Picture(160 * 4, 40, 0x405080, true));
  WriteFile(dir + "/dwq/sys/ta_back.dwq", Picture(140 * 4, 44, 0x405080, true));
  std::string errors;
  if (!BuildScripts(dir, {{"sys", "sys.zs", "var idle = 0\nend\n"}}, &errors)) std::fprintf(stderr, "%s\n", errors.c_str());
  return dir;
}

struct MenuBenchGame {
  MenuBenchGame(const char* first_mode, int mode) {
    dir = MakeMenuGame(first_mode);
    old = HostCurrentFolder();
    HostSetCurrentFolder(dir.c_str());
    HostUseHeadless(HostHeadlessOptions());
    HostSetBoxEcho(false);
    HostSetProblemEcho(false);
    InitArchive();
    window.reset(HostCreateWindow());
    window->Create("", 0, 0, kWidth, kHeight);
    window->Show(true);
    WindowFit& fit = mainControl.windowFit;
    fit.gameWidth = fit.realWidth = fit.fitWidth = kWidth;
    fit.gameHeight = fit.realHeight = fit.fitHeight = kHeight;
    systemFile.Load(0);
    game = std::make_unique<CGame>(window.get(), &systemFile, kWidth, kHeight, 32);
    g_pGame = game.get();
    game->SetMainControl(&mainControl);
    game->GeneralCreate();
    game->PostCreate();
    game->CopyExpansionOptions();
    for (int i = 0; i < 60 && game->CurrentMode() != mode; ++i) Frame();
    for (int i = 0; i < 10; ++i) Frame();
  }
  ~MenuBenchGame() {
    game.reset();
    g_pGame = nullptr;
    window.reset();
    ReleaseArchive();
    HostSetCurrentFolder(old.c_str());
    std::filesystem::remove_all(dir);
  }
  void Frame() {
    HostMessage msg;
    while (window->PollEvent(&msg)) game->WindowProc(window.get(), msg.message, msg.wParam, msg.lParam);
    game->GameFrame(50);
    window->FrameDone();
  }
  std::string dir, old;
  std::unique_ptr<CHostWindow> window;
  CMainControl mainControl;
  CCommonSystemFile systemFile;
  std::unique_ptr<CGame> game;
};

void RunIdle(benchmark::State& state, const char* first_mode, int mode) {
  MenuBenchGame g(first_mode, mode);
  if (g.game->CurrentMode() != mode) state.SkipWithError("the screen is not current");
  for (auto _ : state) {
    g.Frame();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kWidth * kHeight * 4);
}

void zav_title_idle_frame(benchmark::State& state) { RunIdle(state, "title", 4); }
void zav_config_idle_frame(benchmark::State& state) { RunIdle(state, "config", 12); }

void ref_menu_idle_frame(benchmark::State& state) {
  std::vector<uint32_t> from(static_cast<size_t>(kWidth) * kHeight, 0x123456), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * 4);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kWidth * kHeight * 4);
}

BENCHMARK(zav_title_idle_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(zav_config_idle_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_menu_idle_frame)->Unit(benchmark::kMicrosecond);

}  // namespace
