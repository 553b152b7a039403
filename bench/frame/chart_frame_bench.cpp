// One drawing of the route chart screen: a chart whose visible part holds 50
// nodes with their links (and one of 300 nodes, most of them off the
// screen), at 800x600 and 1920x1080. The reference is one memcpy of the
// back buffer.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/graphics/screen_buffer.h"
#include "modes/chart/chart_data.h"
#include "modes/chart/common_chart_menu.h"
#include "writers/idle_game.h"

namespace {

// nodes in rows of five, 110 pixels apart; each links to the two below.
std::string Layout(int nodes) {
  std::string s = std::to_string(nodes / 5 * 110 + 200) + "\r\n";
  for (int i = 1; i <= nodes; ++i) {
    s += "@" + std::to_string(i) + " 1 " + std::to_string((i - 1) % 5 * 170 + 90) + " " +
         std::to_string((i - 1) / 5 * 60 + 40);
    for (int t : {i + 5, i + 6})
      if (t <= nodes) s += " " + std::to_string(t);
    s += "\r\n";
  }
  return s;
}

void ChartFrame(benchmark::State& state, int w, int h, int nodes) {
  IdleHeadlessGame g(w, h);
  std::filesystem::create_directories("chart");
  std::ofstream("chart/chart1.xtx", std::ios::binary) << Layout(nodes);
  std::ofstream("init/selectchart.xtx", std::ios::binary) << "slotAreaStartX 0 slotSizeX 150 slotSizeY 40";
  CCommonChartMenu chart(g.game.get());
  for (int i = 1; i <= nodes; i += 2) chart.Progress().MarkSeen({chart.Chart(0)}, i, 0);
  chart.Init();
  for (auto _ : state) {
    chart.Print();
    benchmark::DoNotOptimize(ScreenPixels);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * nodes);
}

void Copy(benchmark::State& state, int w, int h) {
  std::vector<uint32_t> a(static_cast<size_t>(w) * h, 0x123456), b(a.size());
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * 4);
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * w * h * 4);
}

void zav_chart_frame_800(benchmark::State& s) { ChartFrame(s, 800, 600, 50); }
void ref_chart_frame_800(benchmark::State& s) { Copy(s, 800, 600); }
void zav_chart_frame_1080(benchmark::State& s) { ChartFrame(s, 1920, 1080, 50); }
void ref_chart_frame_1080(benchmark::State& s) { Copy(s, 1920, 1080); }
void zav_chart_frame_300_nodes(benchmark::State& s) { ChartFrame(s, 800, 600, 300); }

}  // namespace

BENCHMARK(zav_chart_frame_800)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_chart_frame_800)->Unit(benchmark::kMicrosecond);
BENCHMARK(zav_chart_frame_1080)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_chart_frame_1080)->Unit(benchmark::kMicrosecond);
BENCHMARK(zav_chart_frame_300_nodes)->Unit(benchmark::kMicrosecond);
