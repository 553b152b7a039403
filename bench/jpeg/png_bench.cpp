// The PNG path of picture files (libpng's reading interface into the holder,
// then the rows expanded to pixels and the alpha to the mask) against
// libpng's own simplified read to BGRA of the same file. Report only.
#include <benchmark/benchmark.h>

#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/graphics/png_reader.h"
#include "writers/png_io.h"

namespace {

// Builds a file on first use and keeps it, so that Ours and Ref read identical bytes and the
// encoding stays out of the timing. The slot is picked by w > 800 and alpha, so 1920x1080 with
// alpha is slot 3.
const std::vector<uint8_t>& PngFile(int w, int h, bool alpha) {
  static std::vector<uint8_t> files[4];
  int k = (w > 800 ? 2 : 0) + (alpha ? 1 : 0);
  if (files[k].empty()) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    std::vector<uint8_t> a(px.size());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // The three formulas stay inside a byte (r between 38 and 218, b between 60 and 199), so
        // they can be packed without a clamp.
        int r = 128 + static_cast<int>(90.0 * std::sin(x / 37.0 + y / 53.0));
        int g = 128 + static_cast<int>(80.0 * std::cos(x / 29.0 - y / 41.0));
        int b = 60 + ((x + 2 * y) / 5) % 140;
        px[static_cast<size_t>(y) * w + x] = static_cast<uint32_t>(r << 16 | g << 8 | b);
        // The alpha rises from left to right: at width 800 it is 0 at x = 0, 127 at x = 400 and
        // 254 at x = 799.
        a[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>((x * 255) / w);
      }
    EncodePngXrgb(&files[k], w, h, px.data(), w, alpha ? a.data() : nullptr, w);
  }
  return files[k];
}

void Ours(benchmark::State& state, int w, int h, bool alpha) {
  const std::vector<uint8_t>& png = PngFile(w, h, alpha);
  // Holder and output buffers are made once, so the loop times reading and expanding, not the
  // allocation of the results.
  CPngHolder holder;
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  std::vector<uint8_t> mask(pixels.size());
  for (auto _ : state) {
    // ReadPng wants a FILE, and fmemopen gives it one over the bytes in memory, which keeps the
    // disk out of the figure. The const_cast serves only the signature, as the stream is opened
    // for reading.
    FILE* f = fmemopen(const_cast<uint8_t*>(png.data()), png.size(), "rb");
    const char* error = nullptr;
    if (!holder.ReadPng(f, static_cast<int64_t>(png.size()), int64_t{1} << 28, &error)) state.SkipWithError("read failed");
    std::fclose(f);
    // Expanding needs the rows that ReadPng has just put into the holder. The mask is filled only
    // for a picture with alpha, so the rgb case skips that step.
    holder.ExpandPngRows(pixels.data());
    if (holder.HasAlpha()) holder.ExtractPngAlpha(mask.data());
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * w * h);
}

void Ref(benchmark::State& state, int w, int h, bool alpha) {
  const std::vector<uint8_t>& png = PngFile(w, h, alpha);
  std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
  for (auto _ : state) {
    png_image img;
    // libpng's simplified interface requires the structure to be zeroed and its version set before
    // the first call.
    std::memset(&img, 0, sizeof(img));
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, png.data(), png.size())) state.SkipWithError("read failed");
    // The begin call fills in the format found in the file. Overwriting it before the finish call
    // makes libpng convert to four bytes a pixel, for the rgb files too.
    img.format = PNG_FORMAT_BGRA;
    // A row stride of 0 means rows without gaps, 800 * 4 = 3200 bytes at width 800, which is what
    // the size of out allows for.
    if (!png_image_finish_read(&img, nullptr, out.data(), 0, nullptr)) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * w * h);
}

}  // namespace

BENCHMARK_CAPTURE(Ours, 800x600_rgb, 800, 600, false)->Name("zav_png_800x600_rgb");
BENCHMARK_CAPTURE(Ref, 800x600_rgb, 800, 600, false)->Name("ref_png_800x600_rgb");
BENCHMARK_CAPTURE(Ours, 800x600_rgba, 800, 600, true)->Name("zav_png_800x600_rgba");
BENCHMARK_CAPTURE(Ref, 800x600_rgba, 800, 600, true)->Name("ref_png_800x600_rgba");
BENCHMARK_CAPTURE(Ours, 1920x1080_rgba, 1920, 1080, true)->Name("zav_png_1920x1080_rgba");
BENCHMARK_CAPTURE(Ref, 1920x1080_rgba, 1920, 1080, true)->Name("ref_png_1920x1080_rgba");
