// Our JPEG decoder against libjpeg-turbo's fastest decode (integer fast
// transform, no smoothing, straight to BGRX) on the same files, at quality 90.
#include <benchmark/benchmark.h>

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

#include "base/graphics/jpeg_decoder.h"
#include "support/jpeg_ref.h"

namespace {

// mgr has to stay the first member: libjpeg knows only the address of mgr, kept in c->err, and
// TrapExit casts that address back to the whole Trap to reach the jump buffer.
struct Trap {
  jpeg_error_mgr mgr;
  jmp_buf jump;
};
// libjpeg expects error_exit not to return, so the jump abandons the failing library call and
// comes out at the setjmp in RefDecode with the value 1.
void TrapExit(j_common_ptr c) { longjmp(reinterpret_cast<Trap*>(c->err)->jump, 1); }

// A picture-like scene of 0x00RRGGBB pixels: shading, a hard-edged disc,
// strokes and faint noise.
std::vector<uint32_t> ScenePixels(int w, int h) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  // The seed is fixed, so a given size yields the same picture, and with it the same file, in
  // every run.
  uint32_t rng = 12345;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      rng = rng * 1103515245u + 12345u;
      // Two bits less 2 give a noise of -2 to 1, the same value for all three channels of the
      // pixel.
      int noise = static_cast<int>((rng >> 16) & 3) - 2;
      int r = 128 + static_cast<int>(90.0 * std::sin(x / 37.0 + y / 53.0));
      int g = 128 + static_cast<int>(80.0 * std::cos(x / 29.0 - y / 41.0));
      int b = 60 + ((x + 2 * y) / 5) % 140;
      if ((x - w / 3) * (x - w / 3) + (y - h / 2) * (y - h / 2) < (h / 6) * (h / 6)) {
        r = 230;
        g = 40;
        b = 60;
      }
      // Strokes are 6 pixels wide and repeat every 24: at width 800, x = 408 gives 408 / 6 = 68
      // and 68 % 4 = 0, so columns 408 to 413 are dark and 414 to 431 are not.
      if (x > w / 2 && x < w * 7 / 8 && y > h / 2 && y < h * 7 / 8 && (x / 6) % 4 == 0) r = g = b = 20;
      // The clamp comes after the noise, so that no channel can run into its neighbour when the
      // three are shifted into one word.
      auto c = [&](int v) { v += noise; return static_cast<uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
      px[static_cast<size_t>(y) * w + x] = (c(r) << 16) | (c(g) << 8) | c(b);
    }
  }
  return px;
}

// The scene at quality 90, its chroma at half the size both ways or full.
std::vector<uint8_t> Encode(int w, int h, bool subsample) {
  RefJpegOptions options;
  options.sampling = subsample ? RefSampling::k420 : RefSampling::k444;
  options.quality = 90;
  return RefEncodeJpeg(ScenePixels(w, h), w, h, options);
}

// The pixels stay allocated between decodes: a second Resize to the same size reuses the memory,
// just as Ref reuses its own vector.
struct PlaneTarget : CJpegTarget {
  std::vector<uint32_t> px;
  uint32_t* Resize(int w, int h) override {
    px.resize(static_cast<size_t>(w) * h);
    return px.data();
  }
};

bool RefDecode(const std::vector<uint8_t>& jpg, std::vector<uint32_t>* px) {
  jpeg_decompress_struct cinfo;
  Trap trap;
  cinfo.err = jpeg_std_error(&trap.mgr);
  trap.mgr.error_exit = TrapExit;
  // The jump target must be set before the first library call that can fail. A later error lands
  // here, where the decompressor is released and the caller gets false.
  if (setjmp(trap.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, jpg.data(), static_cast<unsigned long>(jpg.size()));
  jpeg_read_header(&cinfo, TRUE);
  // These settings belong between jpeg_read_header, which puts in the defaults, and
  // jpeg_start_decompress, which acts on them. The bytes B, G, R, X read as a little-endian word
  // have the 0x..RRGGBB layout.
  cinfo.out_color_space = JCS_EXT_BGRX;
  cinfo.dct_method = JDCT_IFAST;
  cinfo.do_fancy_upsampling = FALSE;
  cinfo.do_block_smoothing = FALSE;
  jpeg_start_decompress(&cinfo);
  size_t w = cinfo.output_width;
  px->resize(w * cinfo.output_height);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW rows[16];
    int n = 0;
    // Offers up to 16 row pointers, fewer at the bottom: with 1080 rows and 1072 done, n stops at
    // 8. The library may fill fewer than offered, so the outer loop goes by output_scanline and
    // not by n.
    for (; n < 16 && cinfo.output_scanline + static_cast<unsigned>(n) < cinfo.output_height; ++n)
      rows[n] = reinterpret_cast<JSAMPROW>(px->data() + (cinfo.output_scanline + static_cast<size_t>(n)) * w);
    jpeg_read_scanlines(&cinfo, rows, static_cast<JDIMENSION>(n));
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

// Each file is encoded on its first use and then shared by Ours and Ref, outside their timed
// loops. The slot depends only on w > 800 and the sampling: 800x600 takes 0 and 1, 1920x1080 takes
// 2 and 3. Another size would need a slot of its own.
const std::vector<uint8_t>& File(int w, int h, bool subsample) {
  static std::vector<uint8_t> files[4];
  int k = (w > 800 ? 2 : 0) + (subsample ? 1 : 0);
  if (files[k].empty()) files[k] = Encode(w, h, subsample);
  return files[k];
}

// The decoder and the target outlive the loop, so memory they hold on to is paid for in the first
// turn only.
void Ours(benchmark::State& state, int w, int h, bool subsample) {
  const std::vector<uint8_t>& jpg = File(w, h, subsample);
  CJpegDecoder dec;
  PlaneTarget t;
  for (auto _ : state) {
    if (dec.Decode(jpg.data(), jpg.size(), &t) != 1) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(t.px.data());
  }
  // An item is one pixel, so the reported rate is pixels per second and can be compared between
  // sizes.
  state.SetItemsProcessed(state.iterations() * w * h);
}

void Ref(benchmark::State& state, int w, int h, bool subsample) {
  const std::vector<uint8_t>& jpg = File(w, h, subsample);
  std::vector<uint32_t> px;
  for (auto _ : state) {
    if (!RefDecode(jpg, &px)) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(px.data());
  }
  state.SetItemsProcessed(state.iterations() * w * h);
}

}  // namespace

BENCHMARK_CAPTURE(Ours, 800x600_420_q90, 800, 600, true)->Name("zav_jpeg_800x600_420_q90");
BENCHMARK_CAPTURE(Ref, 800x600_420_q90, 800, 600, true)->Name("ref_jpeg_800x600_420_q90");
BENCHMARK_CAPTURE(Ours, 800x600_444_q90, 800, 600, false)->Name("zav_jpeg_800x600_444_q90");
BENCHMARK_CAPTURE(Ref, 800x600_444_q90, 800, 600, false)->Name("ref_jpeg_800x600_444_q90");
BENCHMARK_CAPTURE(Ours, 1920x1080_420_q90, 1920, 1080, true)->Name("zav_jpeg_1920x1080_420_q90");
BENCHMARK_CAPTURE(Ref, 1920x1080_420_q90, 1920, 1080, true)->Name("ref_jpeg_1920x1080_420_q90");
BENCHMARK_CAPTURE(Ours, 1920x1080_444_q90, 1920, 1080, false)->Name("zav_jpeg_1920x1080_444_q90");
BENCHMARK_CAPTURE(Ref, 1920x1080_444_q90, 1920, 1080, false)->Name("ref_jpeg_1920x1080_444_q90");

BENCHMARK_MAIN();
