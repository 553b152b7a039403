// The hot blitters over a whole screen at 800 x 600 and 1920 x 1080, each
// paired with a reference doing the same operation on the same pixels in the
// same run: pixman's composite where it has the operation (SRC copy, OVER
// through an a8 mask, ADD, OVER through a solid 50% mask), else memcpy of the
// same bytes (colour key, stretch).
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstring>
#include <functional>
#include <memory>
#include <random>

#include "base/graphics/aligned_block.h"
#include "base/graphics/blitters.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"

namespace {

// A back buffer and a screen-sized picture of random pixels with a random
// mask (every byte 0..255, so the blends do all their work), wrapped for
// pixman as well.
class BlitBench {
 public:
  BlitBench(int w, int h, int pw = 0, int ph = 0) {
    buffer_.Create(w, h, 0);
    if (pw == 0) pw = w;
    if (ph == 0) ph = h;
    picture_.Init();
    picture_.Resize(pw, ph);
    picture_.CreateMaskBuffer(pw * ph);
    picture_.loaded = 1;
    std::mt19937 rng(1);
    for (int i = 0; i < pw * ph; ++i) {
      picture_.pixels[i] = rng() & 0x00FFFFFF;
      picture_.mask[i] = static_cast<uint8_t>(rng());
    }
    // A quarter of the pixels are the colour key.
    for (int i = 1; i < pw * ph; ++i)
      if (rng() % 4 == 0) picture_.pixels[i] = picture_.pixels[0];
    for (int i = 0; i < w * h; ++i) ScreenPixels[i] = rng() & 0x00FFFFFF;
    dst_ = pixman_image_create_bits(PIXMAN_x8r8g8b8, w, h, ScreenPixels, w * 4);
    src_ = pixman_image_create_bits(PIXMAN_x8r8g8b8, pw, ph, picture_.pixels, pw * 4);
    // pixman wants a row stride of whole 32-bit words.
    if (pw % 4 == 0)
      mask_ = pixman_image_create_bits(PIXMAN_a8, pw, ph,
                                       reinterpret_cast<uint32_t*>(picture_.mask), pw);
    pixman_color_t half = {0x8080, 0x8080, 0x8080, 0x8080};
    half_ = pixman_image_create_solid_fill(&half);
    bytes_ = static_cast<int64_t>(w) * h * 4;
    copySource_ = AllocAlignedBlock(static_cast<size_t>(bytes_));
    std::memcpy(copySource_, ScreenPixels, static_cast<size_t>(bytes_));
  }
  ~BlitBench() {
    FreeAlignedBlock(copySource_);
    pixman_image_unref(half_);
    if (mask_) pixman_image_unref(mask_);
    pixman_image_unref(src_);
    pixman_image_unref(dst_);
    picture_.Flush();
    buffer_.Destroy();
  }
  CPicture& Picture() { return picture_; }
  void Pixman(pixman_op_t op, pixman_image_t* mask) {
    pixman_image_composite32(op, src_, mask, dst_, 0, 0, 0, 0, 0, 0, ScreenWidth, ScreenHeight);
  }
  pixman_image_t* Mask() { return mask_; }
  pixman_image_t* Half() { return half_; }
  // The reference without a pixman operation: the screen's bytes copied.
  void Memcpy() { std::memcpy(ScreenPixels, copySource_, static_cast<size_t>(bytes_)); }
  int64_t Bytes() const { return bytes_; }

 private:
  CScreenBuffer buffer_;
  CPicture picture_;
  pixman_image_t* dst_ = nullptr;
  pixman_image_t* src_ = nullptr;
  pixman_image_t* mask_ = nullptr;
  pixman_image_t* half_ = nullptr;
  int64_t bytes_ = 0;
  uint8_t* copySource_ = nullptr;
};

void Sizes(benchmark::internal::Benchmark* b) { b->Args({800, 600})->Args({1920, 1080}); }

void Run(benchmark::State& state, int64_t bytes, const std::function<void()>& step) {
  for (auto _ : state) {
    step();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * bytes);
}

#define ZAV_BLIT_PAIR(name, setup_args, ours, reference)                        \
  void zav_##name(benchmark::State& state) {                                    \
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1)); \
    BlitBench b setup_args;                                                     \
    CPicture& p = b.Picture();                                                  \
    (void)p;                                                                    \
    Run(state, b.Bytes(), [&] { ours; });                                       \
  }                                                                             \
  void ref_##name(benchmark::State& state) {                                    \
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1)); \
    BlitBench b setup_args;                                                     \
    Run(state, b.Bytes(), [&] { reference; });                                  \
  }                                                                             \
  BENCHMARK(zav_##name)->Apply(Sizes);                                          \
  BENCHMARK(ref_##name)->Apply(Sizes)

ZAV_BLIT_PAIR(copy, (w, h), p.Put(0, 0, 0), b.Pixman(PIXMAN_OP_SRC, nullptr));
ZAV_BLIT_PAIR(copy_memcpy, (w, h), p.Put(0, 0, 0), b.Memcpy());
ZAV_BLIT_PAIR(mask, (w, h), p.MaskBlt(0, 0, 0, 0, w, h), b.Pixman(PIXMAN_OP_OVER, b.Mask()));
ZAV_BLIT_PAIR(trans50, (w, h), p.TransLucentBlt(0, 0, 0, 0, w, h, 50),
              b.Pixman(PIXMAN_OP_OVER, b.Half()));
ZAV_BLIT_PAIR(trans_mask50, (w, h), p.TransLucentBlt3(0, 0, 0, 0, w, h, 50),
              b.Pixman(PIXMAN_OP_OVER, b.Mask()));
ZAV_BLIT_PAIR(add, (w, h), p.AddBlt(0, 0, 0, 0, w, h), b.Pixman(PIXMAN_OP_ADD, nullptr));
// Without a mask, so that the transparent copy skips the colour key.
ZAV_BLIT_PAIR(key, (w, h), (p.maskValid = 0, p.Blt(0, 0, 0, 0, w, h, 1)), b.Memcpy());
// The grey and tinted-grey looks of a masked picture at half strength.
ZAV_BLIT_PAIR(grey_blt, (w, h), p.GreyBlt(0, 0, 0, 0, w, h, 128, 128), b.Memcpy());
ZAV_BLIT_PAIR(sepia_blt, (w, h), p.ShapeBltVariant(0, 0, 0, 0, w, h, 128, 107, 74, 43, 128), b.Memcpy());
// Source two thirds of the screen, scaled by 1.5 to fill it.
ZAV_BLIT_PAIR(stretch_x1_5, (w, h, w * 2 / 3, h * 2 / 3),
              p.StretchBlt(0, 0, w, h, 0, 0, p.width, p.height, 100, 0),
              b.Memcpy());

}  // namespace
