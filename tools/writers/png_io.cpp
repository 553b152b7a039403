#include "writers/png_io.h"

#include <png.h>

#include <cstring>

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

bool DecodePngXrgb(const std::vector<uint8_t>& in, int* w, int* h, std::vector<uint32_t>* px,
                   std::vector<uint8_t>* alpha) {
  png_image img;
  std::memset(&img, 0, sizeof(img));
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, in.data(), in.size())) return false;
  img.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rows(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, rows.data(), 0, nullptr)) {
    png_image_free(&img);
    return false;
  }
  *w = static_cast<int>(img.width);
  *h = static_cast<int>(img.height);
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
