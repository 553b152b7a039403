// The status graphs' frame: a graph of each kind filling most of the screen
// drawn from its kept span tables, against memcpy of the same pixels (every
// run of pixels the graph writes, copied in place from a picture of the
// screen's size), in the same run: zav_graph_<kind>_<size> /
// ref_graph_<kind>_<size>.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/graphics/screen_buffer.h"
#include "base/lists/name_list.h"
#include "parts/status/status_graph.h"

namespace {

// The cost of drawing a status graph is set against copying the same pixels. A settings text is
// built for a graph kind and screen size, loaded into a name list, and turned into a graph by the
// fixture, which draws it once to record the runs of pixels it touches. One benchmark then redraws
// the graph, the other copies those runs, and both report the same byte count. Everything is drawn
// through the shared ScreenPixels, so a fixture must be alive while either loop runs.
struct Size {
  int w, h;
};

// The settings of a graph of the kind that covers most of a w x h screen,
// translucent so that every pixel is blended.
std::string Settings(const std::string& kind, Size s) {
  std::string t;
  // Each call adds one line under the prefix that the graph is later constructed with, such as
  // "set1GraphNumber 10".
  auto key = [&](const std::string& k, int v) { t += "set1" + k + " " + std::to_string(v) + "\n"; };
  const int side = std::min(s.w, s.h) - 40;
  if (kind == "bars") {
    // Ten bars share the height less a 20 pixel margin at top and bottom: at 600 high, h is 560 /
    // 10 = 56, and each bar is 52 high with a gap of 4.
    const int n = 10, h = (s.h - 40) / n;
    key("GraphNumber", n);
    key("GraphType", 1);
    key("NextY", h);
    key("_1PrintX", 20);
    key("_1PrintY", 20);
    key("_1SizeX", s.w - 40);
    key("_1SizeY", h - 4);
    key("_1ColorA", 200);
  } else {
    key("GraphNumber", 5);
    // Any kind other than "bars" and "pie" ends up as type 5, so a misspelt name gives no error.
    key("GraphType", kind == "pie" ? 3 : 5);
    key("PerFlag", 1);
    // Centres the square: on 800 x 600 the side is 560 and the left edge (800 - 560) / 2 = 120.
    key("_1PrintX", (s.w - side) / 2);
    key("_1PrintY", 20);
    key("_1SizeX", side);
    key("_1SizeY", side);
    key("_1ColorA", 200);
  }
  for (int i = 1; i <= (kind == "bars" ? 10 : 5); ++i) {
    key("_" + std::to_string(i) + "ColorR", 40 * i);
    key("_" + std::to_string(i) + "Max", 100);
  }
  return t;
}

struct Fixture {
  Fixture(const std::string& kind, Size s) : list(64) {
    screen.Create(s.w, s.h, 0);
    const std::string text = Settings(kind, s);
    // The list has to be filled before the graph is constructed from it.
    list.AppendText(text.data(), static_cast<int64_t>(text.size()), "bench");
    graph = std::make_unique<CStatusGraph>(&list, "set1", nullptr);
    // Values fall by 7 an entry against a maximum of 100: five entries run from 100 to 72, ten
    // bars from 100 to 37.
    for (int i = 0; i < graph->Count(); ++i) graph->At(i).value = 100 - 7 * i;
    graph->percent = 100;
    // The pixels the graph writes: drawn once on a cleared screen.
    const size_t n = static_cast<size_t>(s.w) * s.h;
    // Clearing to 0 makes zero the mark of an untouched pixel for the scan below.
    std::fill(ScreenPixels, ScreenPixels + n, 0u);
    graph->Print();
    for (int y = 0; y < s.h; ++y)
      for (int x = 0; x < s.w;) {
        const uint32_t* row = ScreenPixels + static_cast<size_t>(y) * s.w;
        if (!row[x]) {
          ++x;
          continue;
        }
        int end = x;
        while (end < s.w && row[end]) ++end;
        // A run is an offset into the whole screen and a length in pixels. With pixels 20 to 779
        // of row 20 set on an 800 wide screen, it is at 20 * 800 + 20 = 16020 with n = 760. Runs
        // never cross a row end.
        runs.push_back({static_cast<size_t>(y) * s.w + x, static_cast<size_t>(end - x)});
        touched += static_cast<size_t>(end - x);
        x = end;
      }
  }
  ~Fixture() { screen.Destroy(); }
  CScreenBuffer screen;
  CNameList list;
  // Declared after the list it was given a pointer to, so it is destroyed first.
  std::unique_ptr<CStatusGraph> graph;
  struct Run {
    size_t at, n;
  };
  std::vector<Run> runs;
  size_t touched = 0;
};

void Graph(benchmark::State& state, const char* kind, Size s) {
  Fixture f(kind, s);
  for (auto _ : state) {
    // The screen is not cleared between iterations, so each pass draws over the result of the
    // last.
    f.graph->Print();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.touched * 4));
}

void Copy(benchmark::State& state, const char* kind, Size s) {
  // The whole fixture is built here too, only to learn the runs and their total.
  Fixture f(kind, s);
  // As large as the screen, because each run is read at the same offset it is written to.
  std::vector<uint32_t> from(static_cast<size_t>(s.w) * s.h, 0x00336699u);
  for (auto _ : state) {
    for (const Fixture::Run& r : f.runs) std::memcpy(ScreenPixels + r.at, from.data() + r.at, r.n * 4);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.touched * 4));
}

constexpr Size kSmall{800, 600}, kLarge{1920, 1080};

// Each pair must pass the same kind and size, or the copy would cover different pixels from the
// drawing.
void zav_graph_bars_800x600(benchmark::State& s) { Graph(s, "bars", kSmall); }
void ref_graph_bars_800x600(benchmark::State& s) { Copy(s, "bars", kSmall); }
void zav_graph_pie_800x600(benchmark::State& s) { Graph(s, "pie", kSmall); }
void ref_graph_pie_800x600(benchmark::State& s) { Copy(s, "pie", kSmall); }
void zav_graph_radar_800x600(benchmark::State& s) { Graph(s, "radar", kSmall); }
void ref_graph_radar_800x600(benchmark::State& s) { Copy(s, "radar", kSmall); }
void zav_graph_bars_1920x1080(benchmark::State& s) { Graph(s, "bars", kLarge); }
void ref_graph_bars_1920x1080(benchmark::State& s) { Copy(s, "bars", kLarge); }
void zav_graph_pie_1920x1080(benchmark::State& s) { Graph(s, "pie", kLarge); }
void ref_graph_pie_1920x1080(benchmark::State& s) { Copy(s, "pie", kLarge); }
void zav_graph_radar_1920x1080(benchmark::State& s) { Graph(s, "radar", kLarge); }
void ref_graph_radar_1920x1080(benchmark::State& s) { Copy(s, "radar", kLarge); }

BENCHMARK(zav_graph_bars_800x600);
BENCHMARK(ref_graph_bars_800x600);
BENCHMARK(zav_graph_pie_800x600);
BENCHMARK(ref_graph_pie_800x600);
BENCHMARK(zav_graph_radar_800x600);
BENCHMARK(ref_graph_radar_800x600);
BENCHMARK(zav_graph_bars_1920x1080);
BENCHMARK(ref_graph_bars_1920x1080);
BENCHMARK(zav_graph_pie_1920x1080);
BENCHMARK(ref_graph_pie_1920x1080);
BENCHMARK(zav_graph_radar_1920x1080);
BENCHMARK(ref_graph_radar_1920x1080);

}  // namespace

// This defines main, so no other source linked into the same program may define one.
BENCHMARK_MAIN();
