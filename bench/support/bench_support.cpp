/*
 * Makes the benchmark pictures in memory and runs the timed loops. BenchPicture computes a
 * DwqImage pixel by pixel and hands it to BuildDwq, while SeededPicture fills a CPicture directly.
 * RunGameFrames and BackBufferCopy count w * h * 4 bytes a turn, so their throughputs compare
 * directly.
 */
#include "bench_support.h"

#include <cstring>

std::vector<uint8_t> BenchPicture(int w, int h, uint32_t tint, BenchMask mask, DwqKind kind) {
  DwqImage img;
  img.w = w;
  img.h = h;
  img.px.resize(static_cast<size_t>(w) * h);
  if (mask == BenchMask::kOpaque) img.mask.assign(img.px.size(), 255);
  if (mask == BenchMask::kOval) img.mask.resize(img.px.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y) * w + x;
      // The x ramp lands in bits 8 to 15 and the y ramp in bits 0 to 7 (x 400 of 800 gives 127),
      // so the XOR leaves the upper 16 bits of tint alone.
      img.px[i] = tint ^ static_cast<uint32_t>((x * 255 / w) << 8 | (y * 255 / h));
      if (mask == BenchMask::kOval) {
        const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
        const double d = dx * dx + dy * dy;
        // Between d = 0.9 and d = 1 the mask falls from 255 to 0: d = 0.95 gives 127.
        img.mask[i] = d < 0.9 ? 255 : d < 1 ? static_cast<uint8_t>((1 - d) * 2550) : 0;
      }
    }
  return BuildDwq(kind, img);
}

std::unique_ptr<CPicture> SeededPicture(int w, int h, uint32_t seed) {
  auto p = std::make_unique<CPicture>();
  p->Init();
  p->Resize(w, h);
  for (int i = 0; i < w * h; ++i) p->pixels[i] = static_cast<uint32_t>(i) * 2654435761u + seed;
  p->loaded = 1;
  return p;
}

void RunGameFrames(benchmark::State& state, HeadlessGame& game, int w, int h, const std::function<void()>& step) {
  for (auto _ : state) {
    if (step)
      step();
    else
      game.Frame();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * w * h * 4);
}

void BackBufferCopy(benchmark::State& state, int w, int h, bool bytes) {
  std::vector<uint32_t> from(static_cast<size_t>(w) * h, 0x123456), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * 4);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  if (bytes) state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * w * h * 4);
}
