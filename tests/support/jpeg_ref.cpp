/*
 * Encodes pixels to JPEG in memory and decodes them back through libjpeg, with a synthetic picture
 * as input and a PSNR to compare results. The library reports fatal errors through a callback that
 * must not return, so both directions install TrapExit, which jumps back to the setjmp in the
 * function that owns the codec. That function then destroys the codec and reports failure by an
 * empty vector or false.
 */
#include "support/jpeg_ref.h"

#include <csetjmp>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

namespace {

// mgr must stay the first member: libjpeg keeps only a pointer to it, and TrapExit casts that
// pointer back to the whole ErrorTrap.
struct ErrorTrap {
  jpeg_error_mgr mgr;
  jmp_buf jump;
};

void TrapExit(j_common_ptr cinfo) {
  ErrorTrap* trap = reinterpret_cast<ErrorTrap*>(cinfo->err);
  longjmp(trap->jump, 1);
}

// Replaces the handler that prints and counts warnings, so damage the decoder can recover from is
// silent and RefDecodeJpeg still returns true.
void Quiet(j_common_ptr, int) {}

// A compression into memory: `write` sets the compressor up and writes
// through it. Empty when libjpeg gives up.
template <class Write>
std::vector<uint8_t> CompressToMemory(Write write) {
  jpeg_compress_struct cinfo;
  ErrorTrap trap;
  cinfo.err = jpeg_std_error(&trap.mgr);
  trap.mgr.error_exit = TrapExit;
  unsigned char* mem = nullptr;
  unsigned long mem_size = 0;
  if (setjmp(trap.jump)) {
    jpeg_destroy_compress(&cinfo);
    std::free(mem);
    return {};
  }
  jpeg_create_compress(&cinfo);
  // With mem null the library allocates the buffer and enlarges it as needed, but it belongs to
  // the caller, hence the std::free on both paths. mem and mem_size are final only once `write`
  // has finished the stream.
  jpeg_mem_dest(&cinfo, &mem, &mem_size);
  write(&cinfo);
  std::vector<uint8_t> out(mem, mem + mem_size);
  jpeg_destroy_compress(&cinfo);
  std::free(mem);
  return out;
}

}  // namespace

std::vector<uint32_t> MakeTestImage(int w, int h, uint32_t seed, int ox, int oy) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  uint32_t rng = seed * 2654435761u + 12345u;
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      int x = i + ox, y = j + oy;
      rng = rng * 1103515245u + 12345u;
      // From -2 to 1, the same for all three channels. It follows the pixel's order in the crop
      // and not its place in the scene, so overlapping crops differ by noise.
      int noise = static_cast<int>((rng >> 16) & 3) - 2;
      int r = 128 + static_cast<int>(90.0 * std::sin(x / 37.0 + y / 53.0));
      int g = 128 + static_cast<int>(80.0 * std::cos(x / 29.0 - y / 41.0));
      // Between 60 and 199 for x and y from 0 up. A negative origin can make the remainder
      // negative and blue as low as -79, which c clamps to 0.
      int b = 60 + ((x + 2 * y) / 5) % 140;
      if ((x - 300) * (x - 300) + (y - 250) * (y - 250) < 90 * 90) {
        r = 230;
        g = 40;
        b = 60;
      }
      // Bars 6 pixels wide, repeating every 24: the first covers x = 504 to 509, the next starts
      // at 528.
      if (x >= 500 && x < 700 && y >= 380 && y < 520 && (x / 6) % 4 == 0) r = g = b = 20;
      auto c = [&](int v) { v += noise; return static_cast<uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
      px[static_cast<size_t>(j) * w + i] = (c(r) << 16) | (c(g) << 8) | c(b);
    }
  }
  return px;
}

std::vector<uint8_t> RefEncodeJpeg(const std::vector<uint32_t>& px, int w, int h,
                                   const RefJpegOptions& opt) {
  // Kept outside the lambda because the longjmp in TrapExit skips the lambda's frame without
  // running destructors. Grey rows use only the first w bytes.
  std::vector<uint8_t> row(static_cast<size_t>(w) * 3);
  return CompressToMemory([&](jpeg_compress_struct* compressor) {
    jpeg_compress_struct& cinfo = *compressor;
    bool grey = opt.sampling == RefSampling::kGrey;
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = grey ? 1 : 3;
    cinfo.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // Reads in_color_space, so that comes first, and resets the sampling factors and coding
    // options, so all of those are set after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, opt.quality, TRUE);
    if (!grey) {
      // Factors count relative to the largest one: luma 2 x 2 against chroma 1 x 1 halves the
      // chroma both ways. k444 takes the default and stays 1 x 1.
      int hs = 1, vs = 1;
      switch (opt.sampling) {
        case RefSampling::k422: hs = 2; break;
        case RefSampling::k420: hs = vs = 2; break;
        case RefSampling::k440: vs = 2; break;
        case RefSampling::k411: hs = 4; break;
        case RefSampling::k414: vs = 4; break;
        default: break;
      }
      cinfo.comp_info[0].h_samp_factor = hs;
      cinfo.comp_info[0].v_samp_factor = vs;
      for (int c = 1; c < 3; ++c) cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
    }
    cinfo.restart_interval = static_cast<unsigned int>(opt.restart_mcus);
    if (opt.progressive) jpeg_simple_progression(&cinfo);
    cinfo.arith_code = opt.arithmetic ? TRUE : FALSE;
    // Goes with the FALSE passed to jpeg_start_compress below; TRUE there would mark every table
    // for writing again.
    if (!opt.tables) jpeg_suppress_tables(&cinfo, TRUE);
    jpeg_start_compress(&cinfo, opt.tables ? TRUE : FALSE);
    while (cinfo.next_scanline < cinfo.image_height) {
      const uint32_t* src = px.data() + static_cast<size_t>(cinfo.next_scanline) * w;
      for (int x = 0; x < w; ++x) {
        uint32_t p = src[x];
        if (grey) {
          // The weights add up to 256, so white stays 255 after the shift.
          row[x] = static_cast<uint8_t>(((p >> 16 & 255) * 77 + (p >> 8 & 255) * 150 + (p & 255) * 29) >> 8);
        } else {
          row[3 * x] = static_cast<uint8_t>(p >> 16);
          row[3 * x + 1] = static_cast<uint8_t>(p >> 8);
          row[3 * x + 2] = static_cast<uint8_t>(p);
        }
      }
      JSAMPROW r = row.data();
      jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
  });
}

std::vector<uint8_t> RefEncodeTablesOnly(int quality) {
  return CompressToMemory([quality](jpeg_compress_struct* cinfo) {
    // No scanline is written, so the size is nominal; the colour space lets jpeg_set_defaults
    // choose the tables.
    cinfo->image_width = 8;
    cinfo->image_height = 8;
    cinfo->input_components = 3;
    cinfo->in_color_space = JCS_RGB;
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, quality, TRUE);
    jpeg_write_tables(cinfo);
  });
}

bool RefDecodeJpeg(const std::vector<uint8_t>& jpg, int* w, int* h, std::vector<uint32_t>* px,
                   bool fastest) {
  jpeg_decompress_struct cinfo;
  ErrorTrap trap;
  cinfo.err = jpeg_std_error(&trap.mgr);
  trap.mgr.error_exit = TrapExit;
  trap.mgr.emit_message = Quiet;
  if (setjmp(trap.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, jpg.data(), static_cast<unsigned long>(jpg.size()));
  jpeg_read_header(&cinfo, TRUE);
  // Bytes in the order B, G, R, filler read as 0xXXRRGGBB on a little-endian machine, so rows
  // decode straight into px. The filler is masked off at the end. These settings follow
  // jpeg_read_header, which would overwrite them with defaults.
  cinfo.out_color_space = JCS_EXT_BGRX;
  cinfo.dct_method = fastest ? JDCT_IFAST : JDCT_ISLOW;
  cinfo.do_fancy_upsampling = FALSE;
  cinfo.do_block_smoothing = FALSE;
  jpeg_start_decompress(&cinfo);
  *w = static_cast<int>(cinfo.output_width);
  *h = static_cast<int>(cinfo.output_height);
  px->assign(static_cast<size_t>(*w) * *h, 0);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW r = reinterpret_cast<JSAMPROW>(px->data() + static_cast<size_t>(cinfo.output_scanline) * *w);
    jpeg_read_scanlines(&cinfo, &r, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  for (uint32_t& p : *px) p &= 0x00FFFFFF;
  return true;
}

// Unequal sizes or empty input give 0, and identical images 99 in place of infinity. A difference
// of 1 in every channel makes mse 1, about 48.1 dB.
double PsnrXrgb(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  if (a.size() != b.size() || a.empty()) return 0.0;
  double sum = 0.0;
  for (size_t i = 0; i < a.size(); ++i) {
    for (int s = 0; s < 24; s += 8) {
      int d = static_cast<int>((a[i] >> s) & 255) - static_cast<int>((b[i] >> s) & 255);
      sum += d * d;
    }
  }
  double mse = sum / (3.0 * a.size());
  if (mse == 0.0) return 99.0;
  return 10.0 * std::log10(255.0 * 255.0 / mse);
}
