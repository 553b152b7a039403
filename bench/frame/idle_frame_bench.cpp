// One frame of an idle title-like screen: the demo's logo screen with its
// back script keeping a full-screen picture on the effect layers, run
// through the whole frame step (mode step and drawing, the back script, the
// conversion and the present of the back buffer) on the headless display.
// The reference is one memcpy of the back buffer: the least a frame that
// shows a whole new screen could move.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/main_control.h"
#include "base/files/file_access.h"
#include "base/graphics/screen_buffer.h"
#include "core/game.h"
#include "host/headless/headless_backend.h"
#include "host/host_dialog.h"
#include "host/host_files.h"
#include "host/host_window.h"
#include "saves/common_system_file.h"
#include "../common/idle_game.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

struct IdleGame {
  IdleGame() {
    dir = MakeIdleGame(kWidth, kHeight);
    old = HostCurrentFolder();
    HostSetCurrentFolder(dir.c_str());
    HostHeadlessOptions options;
    HostUseHeadless(options);
    HostSetBoxEcho(false);
    InitArchive();
    window.reset(HostCreateWindow());
    window->Create("", 0, 0, kWidth, kHeight);
    window->Show(true);
    mainControl.windowFit.gameWidth = mainControl.windowFit.realWidth = mainControl.windowFit.fitWidth = kWidth;
    mainControl.windowFit.gameHeight = mainControl.windowFit.realHeight = mainControl.windowFit.fitHeight = kHeight;
    systemFile.Load(0);
    game = std::make_unique<CGame>(window.get(), &systemFile, kWidth, kHeight, 32);
    g_pGame = game.get();
    game->SetMainControl(&mainControl);
    game->GeneralCreate();
    game->PostCreate();
    game->CopyExpansionOptions();
    // Past the boot screen and the logo screen's fade.
    for (int i = 0; i < 40; ++i) Frame();
  }
  ~IdleGame() {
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

void zav_idle_frame(benchmark::State& state) {
  IdleGame g;
  if (g.game->CurrentMode() != 2) state.SkipWithError("the logo screen is not current");
  for (auto _ : state) {
    g.Frame();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kWidth * kHeight * 4);
}

void ref_idle_frame(benchmark::State& state) {
  std::vector<uint32_t> from(static_cast<size_t>(kWidth) * kHeight, 0x123456), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * 4);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kWidth * kHeight * 4);
}

BENCHMARK(zav_idle_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_idle_frame)->Unit(benchmark::kMicrosecond);

}  // namespace
