// The present step's conversion of a whole back buffer to the display's
// format, against memcpy of the same (source) bytes; the plain rows too.
#include <benchmark/benchmark.h>

#include <vector>

#include "base/graphics/pixel_converter.h"
#include "bench_support.h"

namespace {

struct Buffers {
  Buffers(int w, int h) : width(w), height(h), src(static_cast<size_t>(w) * h), dst(static_cast<size_t>(w) * h * 4) {
    for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint32_t>(i * 2654435761u);
  }
  int width, height;
  std::vector<uint32_t> src;
  std::vector<uint8_t> dst;
};

void Convert(benchmark::State& state, int w, int h, int depth, int mmx) {
  Buffers b(w, h);
  CPixelConverter c;
  c.mmx = mmx;
  c.srcPixels = b.src.data();
  c.srcStride = w * 4;
  c.srcWidth = w;
  c.srcHeight = h;
  c.dstBits = b.dst.data();
  c.dstPitch = w * depth / 8;
  c.dstWidth = w;
  c.dstHeight = h;
  for (auto _ : state) {
    c.Convert(depth, 0, 0, w, h);
    benchmark::DoNotOptimize(b.dst.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * w * h * 4);
}

// A whole back buffer converted (mmx 0: the plain rows), against one copy.
#define FRAME_CASE(name, w, h, depth, mmx) ZAV_BENCH_PAIR(name, Convert(s, w, h, depth, mmx), BackBufferCopy(s, w, h))

FRAME_CASE(convert32_800x600, 800, 600, 32, 1)
FRAME_CASE(convert24_800x600, 800, 600, 24, 1)
FRAME_CASE(convert16_800x600, 800, 600, 16, 1)
FRAME_CASE(convert32_1920x1080, 1920, 1080, 32, 1)
FRAME_CASE(convert24_1920x1080, 1920, 1080, 24, 1)
FRAME_CASE(convert16_1920x1080, 1920, 1080, 16, 1)

// The plain rows the SIMD rows are checked against, for comparison.
FRAME_CASE(plain32_800x600, 800, 600, 32, 0)
FRAME_CASE(plain24_800x600, 800, 600, 24, 0)
FRAME_CASE(plain16_800x600, 800, 600, 16, 0)

}  // namespace

BENCHMARK_MAIN();
