// The whole-screen filters and the box and circle painters over a whole
// screen, each paired with a reference doing the same amount of work in the
// same run: pixman where it has the same operation (fill, saturating add,
// a solid colour over at 50%), else memcpy of the same bytes.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "base/graphics/all_geo.h"
#include "base/graphics/all_graphics.h"
#include "base/graphics/aligned_block.h"
#include "base/graphics/box_painters.h"
#include "base/graphics/ellipse_painters.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/screen_filters.h"

namespace {

// A back buffer with random pixels, and a second block of the same size as
// the memcpy source.
class BenchScreen {
 public:
  BenchScreen(int w, int h) {
    buffer_.Create(w, h, 0);
    bytes_ = static_cast<size_t>(w) * h * 4;
    source_ = reinterpret_cast<uint32_t*>(AllocAlignedBlock(bytes_));
    std::mt19937 rng(1);
    for (size_t i = 0; i < bytes_ / 4; ++i) ScreenPixels[i] = source_[i] = rng();
    image_ = pixman_image_create_bits(PIXMAN_x8r8g8b8, w, h, ScreenPixels, w * 4);
  }
  ~BenchScreen() {
    pixman_image_unref(image_);
    FreeAlignedBlock(source_);
    buffer_.Destroy();
  }
  size_t Bytes() const { return bytes_; }
  void Copy(size_t bytes) { std::memcpy(ScreenPixels, source_, bytes); }
  pixman_image_t* Image() { return image_; }

 private:
  CScreenBuffer buffer_;
  uint32_t* source_ = nullptr;
  size_t bytes_ = 0;
  pixman_image_t* image_ = nullptr;
};

void Sizes(benchmark::internal::Benchmark* b) { b->Args({800, 600})->Args({1920, 1080}); }

void Run(benchmark::State& state, const std::function<void()>& step, size_t bytes) {
  for (auto _ : state) {
    step();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}

#define ZAV_FILTER_PAIR(name, call)                                                  \
  void zav_##name(benchmark::State& state) {                                         \
    BenchScreen s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))); \
    Run(state, [&] { call; }, s.Bytes());                                            \
  }                                                                                  \
  void ref_##name(benchmark::State& state) {                                         \
    BenchScreen s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))); \
    Run(state, [&] { s.Copy(s.Bytes()); }, s.Bytes());                               \
  }                                                                                  \
  BENCHMARK(zav_##name)->Apply(Sizes);                                               \
  BENCHMARK(ref_##name)->Apply(Sizes)

ZAV_FILTER_PAIR(multi, g_pMulti->Apply(60, 40, -1));
ZAV_FILTER_PAIR(addsub, g_pAddSub->Apply(40, -9999, -30));
ZAV_FILTER_PAIR(grey, g_pGrey->Apply());
ZAV_FILTER_PAIR(nega, g_pNega->Apply());
ZAV_FILTER_PAIR(layer_grey, g_pLayerGrey->Apply(128));
ZAV_FILTER_PAIR(layer_sepia, g_pLayerSepia->Apply(128, 240, 200, 145));
ZAV_FILTER_PAIR(fade, g_pFade->Apply(60, 255, 128, 0, -1));

// The circle reaches about pi/4 of the screen; its reference copies exactly
// the bytes it paints, counted from the span table it leaves behind.
void PaintCircle() {
  g_pTransCircleFill->Paint(ScreenWidth / 2, ScreenHeight / 2, ScreenWidth / 2, ScreenHeight / 2,
                            200, 100, 50, 50);
}
size_t CircleBytes() {
  PaintCircle();
  size_t n = 0;
  for (int r = 0; r < ScreenHeight; ++r) n += static_cast<size_t>(ScreenSpanTable[r * 8]);
  return n * 4;
}
void zav_circle(benchmark::State& state) {
  BenchScreen s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  Run(state, PaintCircle, CircleBytes());
}
void ref_circle(benchmark::State& state) {
  BenchScreen s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const size_t bytes = CircleBytes();
  Run(state, [&] { s.Copy(bytes); }, bytes);
}
BENCHMARK(zav_circle)->Apply(Sizes);
BENCHMARK(ref_circle)->Apply(Sizes);

// Against pixman's own operations.

// The reference of both fills: pixman's fill of the whole screen.
void PixmanFill(benchmark::State& state) {
  BenchScreen s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  Run(state, [&] {
    pixman_fill(ScreenPixels, ScreenWidth, 32, 0, 0, ScreenWidth, ScreenHeight, 0x000A141E);
  }, s.Bytes());
}

void zav_fill(benchmark::State& state) {
  BenchScreen s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  Run(state, [&] { g_pFillScreen->Apply(10, 20, 30); }, s.Bytes());
}
void ref_fill(benchmark::State& state) { PixmanFill(state); }
BENCHMARK(zav_fill)->Apply(Sizes);
BENCHMARK(ref_fill)->Apply(Sizes);

void zav_box_fill(benchmark::State& state) {
  BenchScreen s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  Run(state, [&] { BoxFill(0, 0, ScreenWidth, ScreenHeight, 10, 20, 30); }, s.Bytes());
}
void ref_box_fill(benchmark::State& state) { PixmanFill(state); }
BENCHMARK(zav_box_fill)->Apply(Sizes);
BENCHMARK(ref_box_fill)->Apply(Sizes);

// A solid colour composited by pixman: ADD for the saturating add, OVER with
// alpha 0x80 for the translucent box.
void PixmanSolid(BenchScreen& s, pixman_op_t op, uint16_t alpha) {
  const pixman_color_t colour = {0x6400, 0x3200, 0x1E00, alpha};
  pixman_image_t* solid = pixman_image_create_solid_fill(&colour);
  pixman_image_composite32(op, solid, nullptr, s.Image(), 0, 0, 0, 0, 0, 0, ScreenWidth, ScreenHeight);
  pixman_image_unref(solid);
}

void zav_add_box(benchmark::State& state) {
  BenchScreen s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  Run(state, [&] { g_pAddBoxFill->Paint(0, 0, ScreenWidth, ScreenHeight, 100, 50, 30, 100); }, s.Bytes());
}
void ref_add_box(benchmark::State& state) {
  BenchScreen s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  Run(state, [&] { PixmanSolid(s, PIXMAN_OP_ADD, 0); }, s.Bytes());
}
BENCHMARK(zav_add_box)->Apply(Sizes);
BENCHMARK(ref_add_box)->Apply(Sizes);

void zav_trans_box(benchmark::State& state) {
  BenchScreen s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  Run(state, [&] { TransBoxFill(0, 0, ScreenWidth, ScreenHeight, 100, 50, 30, 50); }, s.Bytes());
}
void ref_trans_box(benchmark::State& state) {
  BenchScreen s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  Run(state, [&] { PixmanSolid(s, PIXMAN_OP_OVER, 0x8000); }, s.Bytes());
}
BENCHMARK(zav_trans_box)->Apply(Sizes);
BENCHMARK(ref_trans_box)->Apply(Sizes);

}  // namespace
