// One frame of every pattern of the wipe table at 800x600 and 1920x1080,
// zav_wipe_T/WxH against ref_wipe_T/WxH, a memcpy of the same screen.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/wipes/effect_simple_wipe.h"
#include "effects/wipes/effect_simple_wipe_common.h"
#include "writers/picture_fill.h"

namespace {

// Times single wipe steps between two generated pictures, next to a plain memory copy of equal
// size. A static initialiser registers both cases for each pattern number and screen size, and the
// benchmark library calls them later. Every wipe case builds its own screen, control and pictures
// before its timed loop, so setup stays out of the measurement.
constexpr int kSizes[2][2] = {{800, 600}, {1920, 1080}};

// k shifts red by 40 and green by 17 so the two pictures differ, while blue depends on position
// alone: at (0, 0), k = 0 gives 0 and k = 1 gives 0x281100.
uint32_t Pixel(int x, int y, int k) {
  return static_cast<uint32_t>(((x * 3 + k * 40) & 0xFF) << 16 | ((y * 5 + k * 17) & 0xFF) << 8 | ((x ^ y) & 0xFF));
}

void ZavWipe(benchmark::State& state, int type, int w, int h) {
  CScreenBuffer screen;
  screen.Create(w, h, 0);
  {
    // Scoped so that the control is destroyed before the screen is.
    CEffectControl control(CEffectControl::kLayers);
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int k : {0, 1}) {
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = Pixel(x, y, k);
      FillPicture(control.GetLayerPicture(k), w, h, px.data(), nullptr);
    }
    auto* wipes = dynamic_cast<CEffectSimpleWipe*>(control.GetEffect(CEffectSimpleWipe::kNumber));
    // A failed cast or a missing pattern both end as null here, and the case is then skipped
    // without entering the timed loop.
    CEffectSimpleWipeCommon* wipe = wipes ? wipes->WipeObject(type) : nullptr;
    if (!wipe) {
      state.SkipWithError("no such wipe");
    } else {
      for (auto _ : state) {
        wipe->Wipe(control.GetLayerPicture(0), control.GetLayerPicture(1), 5000, 10000, nullptr, nullptr);
        benchmark::ClobberMemory();
      }
    }
  }
  screen.Destroy();
}

void RefWipe(benchmark::State& state, int w, int h) {
  std::vector<uint32_t> a(static_cast<size_t>(w) * h, 1), b(a.size());
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * 4);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * w * h * 4);
}

// Registered before main runs, after the effect cases of effects_bench.cpp
// in the order the program lists them.
const bool kRegistered = [] {
  for (int t = 0; t < CEffectSimpleWipe::kPatterns; ++t)
    for (const auto& size : kSizes) {
      const int w = size[0], h = size[1];
      const std::string suffix = std::to_string(t) + "/" + std::to_string(w) + "x" + std::to_string(h);
      // Captured by value, because the loop variables are gone when the benchmark runs.
      benchmark::RegisterBenchmark(("zav_wipe_" + suffix).c_str(), [t, w, h](benchmark::State& s) { ZavWipe(s, t, w, h); })
          ->MinTime(0.05);
      benchmark::RegisterBenchmark(("ref_wipe_" + suffix).c_str(), [w, h](benchmark::State& s) { RefWipe(s, w, h); })
          ->MinTime(0.05);
    }
  return true;
}();

}  // namespace
