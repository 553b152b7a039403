#include "writers/png_io.h"

#include <png.h>

#include <cstring>
#include <memory>

#include "writers/archive_writer.h"

bool EncodePngXrgb(std::vector<uint8_t>* out, int w, int h, const uint32_t* px, int pitch_px,
                   const uint8_t* alpha, int alpha_pitch) {
  if (w <= 0 || h <= 0 || !px) return false;
  png_image img;
  std::memset(&img, 0, sizeof(img));
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(w);
  img.height = static_cast<png_uint_32>(h);
  const int ch = alpha ? 4 : 3;
  img.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  std::vector<uint8_t> rows(static_cast<size_t>(w) * h * ch);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint32_t p = px[static_cast<size_t>(y) * pitch_px + x];
      uint8_t* d = &rows[(static_cast<size_t>(y) * w + x) * ch];
      d[0] = static_cast<uint8_t>(p >> 16);
      d[1] = static_cast<uint8_t>(p >> 8);
      d[2] = static_cast<uint8_t>(p);
      if (alpha) d[3] = alpha[static_cast<size_t>(y) * alpha_pitch + x];
    }
  }
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&img, nullptr, &size, 0, rows.data(), 0, nullptr)) return false;
  out->resize(size);
  if (!png_image_write_to_memory(&img, out->data(), &size, 0, rows.data(), 0, nullptr)) return false;
  out->resize(size);
  return true;
}

namespace {

struct MemoryInput {
  const std::vector<uint8_t>* bytes;
  size_t at;
};

void ReadMemory(png_structp png, png_bytep out, size_t n) {
  auto* in = static_cast<MemoryInput*>(png_get_io_ptr(png));
  if (n > in->bytes->size() - in->at) png_error(png, "the PNG data end early");
  std::memcpy(out, in->bytes->data() + in->at, n);
  in->at += n;
}

void QuietWarning(png_structp, png_const_charp) {}

}  // namespace

// libpng's own reading interface with only the transforms that keep the
// stored values: palettes and 1, 2 and 4-bit grey expanded, 16-bit samples
// cut to their high byte (as the engine reads them), grey copied to the
// three channels. No gamma or colour-space conversion: what the file stores
// is what the picture file gets. (The simplified interface converts 16-bit
// files from linear light and applies gAMA, changing the colours.)
bool DecodePngXrgb(const std::vector<uint8_t>& in, int* w, int* h, std::vector<uint32_t>* px,
                   std::vector<uint8_t>* alpha) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, QuietWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(png ? &png : nullptr, nullptr, nullptr);
    return false;
  }
  MemoryInput input{&in, 0};
  // Everything changed after setjmp lives on the heap, behind a pointer that
  // stays as it is, so a longjmp from libpng leaves nothing indeterminate.
  struct Work {
    std::vector<uint8_t> rows;
    std::vector<png_bytep> pointers;
  };
  const std::unique_ptr<Work> work = std::make_unique<Work>();
  std::vector<uint8_t>& rows = work->rows;
  std::vector<png_bytep>& pointers = work->pointers;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &input, ReadMemory);
  png_read_info(png, info);
  const int type = png_get_color_type(png, info);
  const int depth = png_get_bit_depth(png, info);
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (depth == 16) png_set_strip_16(png);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) png_error(png, "unexpected row size");
  rows.resize(static_cast<size_t>(width) * height * 4);
  pointers.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) pointers[y] = rows.data() + static_cast<size_t>(y) * width * 4;
  png_read_image(png, pointers.data());
  png_destroy_read_struct(&png, &info, nullptr);
  *w = static_cast<int>(width);
  *h = static_cast<int>(height);
  const size_t n = static_cast<size_t>(*w) * *h;
  px->resize(n);
  if (alpha) alpha->resize(n);
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* s = &rows[i * 4];
    (*px)[i] = (static_cast<uint32_t>(s[0]) << 16) | (static_cast<uint32_t>(s[1]) << 8) | s[2];
    if (alpha) (*alpha)[i] = s[3];
  }
  return true;
}

bool WritePngXrgb(const std::string& path, int w, int h, const uint32_t* px, int pitch_px, const uint8_t* alpha,
                  int alpha_pitch) {
  std::vector<uint8_t> bytes;
  return EncodePngXrgb(&bytes, w, h, px, pitch_px, alpha, alpha_pitch) && WriteFileBytes(path, bytes);
}

bool ReadPngXrgb(const std::string& path, int* w, int* h, std::vector<uint32_t>* px, std::vector<uint8_t>* alpha) {
  std::vector<uint8_t> bytes;
  return ReadFileBytes(path, &bytes) && DecodePngXrgb(bytes, w, h, px, alpha);
}
