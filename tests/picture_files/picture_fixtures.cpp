/*
 * Builds the inputs the picture tests load: a patterned image, PNG bytes made straight through
 * libpng, a picture file wrapped around a PNG, and reference pixels from the JPEG decoder. The
 * output of RawPng can go into PngDwq, which copies the size out of the PNG into the file header.
 * The fixture clears process-wide loader and host state around each test.
 */
#include "picture_files/picture_fixtures.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

#include "base/graphics/jpeg_decoder.h"
#include "base/graphics/picture_load.h"
#include "host/host_dialog.h"

DwqImage FixtureImage(int w, int h, bool masked) {
  DwqImage img;
  img.w = w;
  img.h = h;
  img.px.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // k stays within 0..39, so red (k * 6) differs for each k and green never drops below 60. At
      // x = 7, y = 5: k = 2 + 10 = 12, giving red 72, green 195, blue 188.
      uint32_t k = static_cast<uint32_t>((x / 3 + y / 2 * 5) % 40);
      img.px[static_cast<size_t>(y) * w + x] = (k * 6) << 16 | (255 - k * 5) << 8 | ((k * 37) & 255);
    }
  if (masked) {
    img.mask.assign(img.px.size(), 0);
    for (int y = 3; y <= 19 && y < h; ++y)
      for (int x = 5; x <= 30 && x < w; ++x)
        img.mask[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>((x * 7 + y) % 255 + 1);
  }
  return img;
}

namespace {

void Append(png_structp png, png_bytep data, size_t n) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}
// A null flush callback would make libpng use its stdio one, which takes the io pointer for a
// FILE.
void NoFlush(png_structp) {}

}  // namespace

std::vector<uint8_t> RawPng(int w, int h, int color_type, int depth, const std::vector<uint8_t>& rows,
                            const std::vector<uint32_t>& palette, bool interlaced) {
  static std::vector<uint8_t> out;
  out.clear();
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here, so a failed write returns an empty vector.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, Append, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), depth, color_type,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color plte[256];
  if (color_type == PNG_COLOR_TYPE_PALETTE) {
    for (size_t i = 0; i < palette.size() && i < 256; ++i) {
      plte[i].red = static_cast<png_byte>(palette[i] >> 16);
      plte[i].green = static_cast<png_byte>(palette[i] >> 8);
      plte[i].blue = static_cast<png_byte>(palette[i]);
    }
    png_set_PLTE(png, info, plte, static_cast<int>(palette.size()));
  }
  png_write_info(png, info);
  int channels = color_type == 2 ? 3 : color_type == 4 ? 2 : color_type == 6 ? 4 : 1;
  // Rounds up to whole bytes: 13 pixels of one 2-bit channel are 26 bits, so 4 bytes.
  size_t row_bytes = (static_cast<size_t>(w) * channels * depth + 7) / 8;
  std::vector<png_bytep> pointers(static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) pointers[static_cast<size_t>(y)] = const_cast<png_bytep>(rows.data() + row_bytes * y);
  if (interlaced) png_set_interlace_handling(png);
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::vector<uint8_t> PngDwq(const std::vector<uint8_t>& png) {
  DwqHeaderFields f;
  f.kind = '8';
  f.payload_size = static_cast<uint32_t>(png.size());
  // Needs at least 24 bytes: the IHDR data starts at 16, after the 8-byte signature and the
  // chunk's length and type, with big-endian width, then height.
  f.width = static_cast<int32_t>(png[16] << 24 | png[17] << 16 | png[18] << 8 | png[19]);
  f.height = static_cast<int32_t>(png[20] << 24 | png[21] << 16 | png[22] << 8 | png[23]);
  std::vector<uint8_t> file = BuildDwqHeader(f);
  file.insert(file.end(), png.begin(), png.end());
  return file;
}

std::vector<uint32_t> DecodedJpeg(const std::vector<uint8_t>& jpeg) {
  struct T : CJpegTarget {
    std::vector<uint32_t> px;
    uint32_t* Resize(int w, int h) override {
      px.assign(static_cast<size_t>(w) * h, 0);
      return px.data();
    }
  } t;
  CJpegDecoder dec;
  // A failed decode marks the test failed but still returns whatever pixels the target holds.
  EXPECT_EQ(dec.Decode(jpeg.data(), jpeg.size(), &t), 1);
  return t.px;
}

void PictureFolderTest::SetUp() {
  HostSetBoxEcho(false);
  // Taking and dropping the records keeps earlier output out of this test's counts.
  HostTakeBoxes();
  HostTakeDebugLines();
  dir_.MakeDir("dwq");
}

void PictureFolderTest::TearDown() {
  FreeDwqPackTables();
  SetDwqPackLevel(0);
  SetDwqLoadErrorSwitch(0);
  SetDwqModeQuery(nullptr);
}
