// The present step's conversion of a whole back buffer to the display's
// format, against memcpy of the same (source) bytes; the plain rows too.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "base/graphics/pixel_converter.h"

namespace {

struct Buffers {
  Buffers(int w, int h) : width(w), height(h), src(static_cast<size_t>(w) * h), dst(static_cast<size_t>(w) * h * 4) {
    for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint32_t>(i * 2654435761u);
  }
  int width, height;
  std::vector<uint32_t> src;
  std::vector<uint8_t> dst;
};

void Convert(benchmark::State& state, int w, int h, int depth, int mmx = 1) {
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

void Copy(benchmark::State& state, int w, int h) {
  Buffers b(w, h);
  for (auto _ : state) {
    std::memcpy(b.dst.data(), b.src.data(), b.src.size() * 4);
    benchmark::DoNotOptimize(b.dst.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * w * h * 4);
}

#define FRAME_CASE(name, w, h, depth)                                              \
  void zav_##name(benchmark::State& s) { Convert(s, w, h, depth); }                \
  void ref_##name(benchmark::State& s) { Copy(s, w, h); }                          \
  BENCHMARK(zav_##name)->Unit(benchmark::kMicrosecond);                            \
  BENCHMARK(ref_##name)->Unit(benchmark::kMicrosecond);

FRAME_CASE(convert32_800x600, 800, 600, 32)
FRAME_CASE(convert24_800x600, 800, 600, 24)
FRAME_CASE(convert16_800x600, 800, 600, 16)
FRAME_CASE(convert32_1920x1080, 1920, 1080, 32)
FRAME_CASE(convert24_1920x1080, 1920, 1080, 24)
FRAME_CASE(convert16_1920x1080, 1920, 1080, 16)

// The plain rows the SIMD rows are checked against, for comparison.
#define PLAIN_CASE(name, w, h, depth)                                              \
  void zav_##name(benchmark::State& s) { Convert(s, w, h, depth, 0); }             \
  void ref_##name(benchmark::State& s) { Copy(s, w, h); }                          \
  BENCHMARK(zav_##name)->Unit(benchmark::kMicrosecond);                            \
  BENCHMARK(ref_##name)->Unit(benchmark::kMicrosecond);

PLAIN_CASE(plain32_800x600, 800, 600, 32)
PLAIN_CASE(plain24_800x600, 800, 600, 24)
PLAIN_CASE(plain16_800x600, 800, 600, 16)

}  // namespace

BENCHMARK_MAIN();
