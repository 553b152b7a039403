// One drawing of the route chart screen: a chart whose visible part holds 50
// nodes with their links (and one of 300 nodes, most of them off the
// screen), at 800x600 and 1920x1080, with its pictures: two background
// pages, node plates in sheets of 32 cells, the unseen plate, the cursor,
// completion marks and the mini map. The reference is one memcpy of the
// back buffer.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/graphics/screen_buffer.h"
#include "bench_support.h"
#include "modes/chart/chart_data.h"
#include "modes/chart/common_chart_menu.h"
#include "writers/dwq_writer.h"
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

// A picture of one colour, opaque through its mask, as "sys\<name>".
void WriteSys(const std::string& name, int w, int h, uint32_t color) {
  WriteGameFile("dwq/sys/" + name + ".dwq", PlainDwq(w, h, color));
}

void WriteChartPictures(int w, int h, int nodes) {
  WriteSys("chart_back1_1", w, h, 0x203050);
  WriteSys("chart_back1_2", w, h, 0x102040);
  for (int sheet = 1; sheet <= nodes / 32 + 1; ++sheet)
    WriteSys("ta_chart_button1_" + std::to_string(sheet), 150 * 4, 40 * 8, 0x4080C0);
  WriteSys("ta_chart_button0", 150, 40, 0x404040);
  WriteSys("ta_chart_buttoncur", 150, 40, 0xFFE080);
  WriteSys("ta_compmark", 12, 12, 0xFFD040);
  WriteSys("ta_chart_minimap01", 48, 3, 0xC0C0C0);
  WriteSys("ta_chart_minimap02", 120, 214, 0x203060);
}

void ChartFrame(benchmark::State& state, int w, int h, int nodes) {
  IdleHeadlessGame g(w, h);
  WriteChartPictures(w, h, nodes);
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

void zav_chart_frame_800(benchmark::State& s) { ChartFrame(s, 800, 600, 50); }
void ref_chart_frame_800(benchmark::State& s) { BackBufferCopy(s, 800, 600); }
void zav_chart_frame_1080(benchmark::State& s) { ChartFrame(s, 1920, 1080, 50); }
void ref_chart_frame_1080(benchmark::State& s) { BackBufferCopy(s, 1920, 1080); }
void zav_chart_frame_300_nodes(benchmark::State& s) { ChartFrame(s, 800, 600, 300); }

}  // namespace

BENCHMARK(zav_chart_frame_800)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_chart_frame_800)->Unit(benchmark::kMicrosecond);
BENCHMARK(zav_chart_frame_1080)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_chart_frame_1080)->Unit(benchmark::kMicrosecond);
BENCHMARK(zav_chart_frame_300_nodes)->Unit(benchmark::kMicrosecond);
