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
#include "writers/idle_game.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

void zav_idle_frame(benchmark::State& state) {
  IdleHeadlessGame g(kWidth, kHeight);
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
