// One frame of an idle title-like screen: the demo's logo screen with its
// back script keeping a full-screen picture on the effect layers, run
// through the whole frame step (mode step and drawing, the back script, the
// conversion and the present of the back buffer) on the headless display.
// The reference is one memcpy of the back buffer: the least a frame that
// shows a whole new screen could move.
#include "bench_support.h"
#include "writers/idle_game.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

void zav_idle_frame(benchmark::State& state) {
  IdleHeadlessGame g(kWidth, kHeight);
  if (g.game->CurrentMode() != 2) state.SkipWithError("the logo screen is not current");
  RunGameFrames(state, g, kWidth, kHeight);
}

void ref_idle_frame(benchmark::State& state) { BackBufferCopy(state, kWidth, kHeight); }

BENCHMARK(zav_idle_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_idle_frame)->Unit(benchmark::kMicrosecond);

}  // namespace
