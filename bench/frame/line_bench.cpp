// Solid lines as the route chart draws its links: 200 lines of 60 to 400
// pixels in every direction on an 800 x 600 screen, a quarter of them
// reaching past its edges. The reference walks the same points by the line
// formula itself, one 128-bit division per coordinate and point, as the
// drawing did before it kept a running quotient.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/graphics/all_geo.h"
#include "base/graphics/line.h"
#include "base/graphics/screen_buffer.h"

namespace {

struct Segment {
  int x0, y0, x1, y1;
};

std::vector<Segment> Segments() {
  std::vector<Segment> s;
  uint32_t seed = 12345;
  auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
  };
  for (int i = 0; i < 200; ++i) {
    const bool past = i % 4 == 0;
    const int x0 = past ? next(1000) - 100 : next(800), y0 = past ? next(800) - 100 : next(600);
    const int len = 60 + next(340);
    const int dx = next(2 * len + 1) - len, dy = (next(2) ? 1 : -1) * (len - std::abs(dx) / 2);
    s.push_back({x0, y0, past ? x0 + dx : std::clamp(x0 + dx, 0, 799), past ? y0 + dy : std::clamp(y0 + dy, 0, 599)});
  }
  return s;
}

int64_t Formula(int start, int64_t d, int64_t m, int64_t i) {
  return start + static_cast<int64_t>((static_cast<__int128>(m / 2) + static_cast<__int128>(i) * d) / m);
}

void FormulaLine(const Segment& l, uint32_t colour) {
  const int64_t dx = int64_t{l.x1} - l.x0, dy = int64_t{l.y1} - l.y0;
  const int64_t count = std::max(std::llabs(dx), std::llabs(dy)) + 1;
  const int64_t m = std::max<int64_t>(count - 1, 1);
  for (int64_t i = 0; i < count; ++i) {
    const int64_t x = Formula(l.x0, dx, m, i), y = Formula(l.y0, dy, m, i);
    if (x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight) ScreenPixels[y * ScreenWidth + x] = colour;
  }
}

template <class Draw>
void Lines(benchmark::State& state, Draw draw) {
  CScreenBuffer screen;
  screen.Create(800, 600, 0);
  const std::vector<Segment> lines = Segments();
  int64_t points = 0;
  for (const Segment& l : lines) points += std::max(std::abs(l.x1 - l.x0), std::abs(l.y1 - l.y0)) + 1;
  for (auto _ : state) {
    for (const Segment& l : lines) draw(l);
    benchmark::DoNotOptimize(ScreenPixels);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * points);
  screen.Destroy();
}

void zav_lines_800x600(benchmark::State& s) {
  Lines(s, [](const Segment& l) { g_pLine->Draw(l.x0, l.y0, l.x1, l.y1, 40, 60, 80); });
}
void ref_lines_800x600(benchmark::State& s) {
  Lines(s, [](const Segment& l) { FormulaLine(l, 0x283C50); });
}

}  // namespace

BENCHMARK(zav_lines_800x600)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_lines_800x600)->Unit(benchmark::kMicrosecond);
