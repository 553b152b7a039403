// The pixel converter's output formats, and its SIMD rows against the plain
// rows they must equal byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "base/graphics/pixel_convert.h"
#include "base/graphics/pixel_converter.h"
#include "presenter/converter_fixture.h"

namespace {

// Converts one pixel through the whole converter and returns its bytes.
std::vector<uint8_t> ConvertOne(const ConvertFormat& f, uint32_t pixel, int mmx) {
  std::vector<uint32_t> src(8, pixel);
  std::vector<uint8_t> dst(8 * 4, 0xEE);
  CPixelConverter c = ConverterBetween(f, src.data(), 8, 1, dst.data(), 8, 1);
  c.mmx = mmx;
  c.Convert(f.depth, 0, 0, 8, 1);
  return std::vector<uint8_t>(dst.begin(), dst.begin() + f.bytes);
}

TEST(PixelConvert, OutputFormats) {
  const struct {
    uint32_t pixel;
    std::vector<uint8_t> want[6];  // in the order of kConvertFormats
  } cases[] = {
      {0x00FF0000, {{0x00, 0xF8}, {0x00, 0x7C}, {0, 0, 0xFF}, {0xFF, 0, 0}, {0, 0, 0xFF, 0}, {0xFF, 0, 0, 0}}},
      {0x0000FF00, {{0xE0, 0x07}, {0xE0, 0x03}, {0, 0xFF, 0}, {0, 0xFF, 0}, {0, 0xFF, 0, 0}, {0, 0xFF, 0, 0}}},
      {0x000000FF, {{0x1F, 0x00}, {0x1F, 0x00}, {0xFF, 0, 0}, {0, 0, 0xFF}, {0xFF, 0, 0, 0}, {0, 0, 0xFF, 0}}},
      {0x00080404, {{0x20, 0x08}, {0x00, 0x04}, {4, 4, 8}, {8, 4, 4}, {4, 4, 8, 0}, {8, 4, 4, 0}}},
      // The fourth byte is kept by the plain copy only; low bits are cut.
      {0xAB123456,
       {{0xAA, 0x11}, {0xCA, 0x08}, {0x56, 0x34, 0x12}, {0x12, 0x34, 0x56}, {0x56, 0x34, 0x12, 0xAB},
        {0x12, 0x34, 0x56, 0x00}}},
      {0xFFFFFFFF,
       {{0xFF, 0xFF}, {0xFF, 0x7F}, {0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF, 0xFF},
        {0xFF, 0xFF, 0xFF, 0x00}}},
  };
  for (const auto& c : cases)
    for (int i = 0; i < 6; ++i)
      for (int mmx = 0; mmx < 2; ++mmx)
        EXPECT_EQ(ConvertOne(kConvertFormats[i], c.pixel, mmx), c.want[i])
            << kConvertFormats[i].name << " pixel " << std::hex << c.pixel << " mmx " << mmx;
}

TEST(PixelConvert, SimdRowsEqualPlainRows) {
  std::mt19937 rng(7);
  for (int kind = 0; kind < kPixelRowKindCount; ++kind) {
    const EPixelRowKind k = static_cast<EPixelRowKind>(kind);
    const int bytes = PixelRowBytes(k);
    for (int n = 0; n <= 41; ++n) {
      for (int misalign = 0; misalign < 4; ++misalign) {
        std::vector<uint8_t> src(4 * n + 8);
        for (uint8_t& b : src) b = static_cast<uint8_t>(rng());
        // Every channel value turns up in the first rows too.
        for (int i = 0; i < n && i < 64; ++i) src[misalign + 4 * i + (i % 4)] = static_cast<uint8_t>(i * 4 + 3);
        std::vector<uint8_t> plain(bytes * n + 16, 0xA5), simd(bytes * n + 16, 0xA5);
        PixelRowScalar(k)(src.data() + misalign, plain.data() + misalign, n);
        PixelRowSimd(k)(src.data() + misalign, simd.data() + misalign, n);
        ASSERT_EQ(plain, simd) << "kind " << kind << " n " << n << " misalign " << misalign;
        // Nothing is written past the n pixels.
        for (size_t i = misalign + static_cast<size_t>(bytes) * n; i < simd.size(); ++i) ASSERT_EQ(simd[i], 0xA5);
        for (int i = 0; i < misalign; ++i) ASSERT_EQ(simd[i], 0xA5);
      }
    }
  }
}

TEST(PixelConvert, SimdRowsEqualPlainRowsOverAllChannelValues) {
  // Each of the 256 values in each channel, with a noisy fourth byte.
  std::vector<uint32_t> px(256 * 3);
  for (uint32_t v = 0; v < 256; ++v) {
    px[v] = (v << 16) | 0x5A000000;
    px[256 + v] = (v << 8) | ((255 - v) << 16) | 0x01;
    px[512 + v] = v | ((v ^ 0x55) << 8) | 0xFF000000;
  }
  for (int kind = 0; kind < kPixelRowKindCount; ++kind) {
    const EPixelRowKind k = static_cast<EPixelRowKind>(kind);
    std::vector<uint8_t> plain(px.size() * 4), simd(px.size() * 4);
    PixelRowScalar(k)(reinterpret_cast<const uint8_t*>(px.data()), plain.data(), static_cast<int>(px.size()));
    PixelRowSimd(k)(reinterpret_cast<const uint8_t*>(px.data()), simd.data(), static_cast<int>(px.size()));
    EXPECT_EQ(plain, simd) << "kind " << kind;
  }
}

}  // namespace
