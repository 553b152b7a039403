// Which part of the surface a conversion writes: 8-column growth, clipping to
// both buffers, and the columns past the last group of 8.
#include <gtest/gtest.h>

#include <vector>

#include "base/graphics/pixel_convert.h"
#include "base/graphics/pixel_converter.h"
#include "presenter/converter_fixture.h"

namespace {

// The width of 21 is two groups of 8 and a tail of 5, so a conversion that reaches the source's
// right edge ends inside a group.
constexpr int kSrcW = 21, kSrcH = 6, kDstW = 32, kDstH = 10;
constexpr uint8_t kUntouched = 0xEE;

// Red rises by 11 a column, more than the 8 that a five-bit channel cuts off, so neighbouring
// columns stay distinct even in the 16-bit formats and a shift by one column shows.
uint32_t SourcePixel(int x, int y) { return 0x00010000u * (x * 11 + 1) + 0x00000100u * (y * 37 + 2) + (x ^ y); }

// The rectangle asked for is in source coordinates, the one written in surface coordinates, after
// the offset is added.
struct Case {
  const char* what;
  int offX, offY;          // dstOffsetX, dstOffsetY
  int x, y, w, h;          // the rectangle asked for
  int dx0, dy0, dx1, dy1;  // the surface rectangle written (exclusive); empty when dx0 == dx1
};

// Growth goes by surface columns, not source columns, and rows are never grown. With offset (5,
// 2), source columns 3 to 4 land on 8 to 9 and grow to 8 to 15, while rows 1 to 2 become 3 to 4.
// Growth stops where the source does: with offset 3, source column 0 lies on surface column 3, so
// columns 0 to 2 stay unwritten.
const Case kCases[] = {
    {"grows to the 8-column boundary", 0, 0, 3, 1, 2, 1, 0, 1, 8, 2},
    {"offset puts it on a boundary", 5, 2, 3, 1, 2, 2, 8, 3, 16, 5},
    {"negative x", 0, 0, -5, 0, 10, 2, 0, 0, 8, 2},
    {"negative y", 0, 2, 0, -3, 8, 4, 0, 2, 8, 3},
    {"past the source's right edge: the short tail is written", 0, 0, 16, 0, 10, 1, 16, 0, 21, 1},
    {"whole source of an odd width", 0, 0, 0, 0, kSrcW, kSrcH, 0, 0, 21, 6},
    {"past the surface's right edge", 20, 0, 8, 0, 12, 1, 24, 0, 32, 1},
    {"past the surface's bottom", 0, 7, 0, 2, 8, 4, 0, 9, 8, 10},
    {"source clipped at the left onto an odd surface column", 3, 0, -2, 0, 4, 1, 3, 0, 8, 1},
    {"left of the surface", -9, 0, 0, 0, 12, 1, 0, 0, 8, 1},
    {"outside the source", 0, 0, 25, 0, 4, 1, 0, 0, 0, 0},
    {"outside the surface", 40, 0, 0, 0, 8, 1, 0, 0, 0, 0},
    {"no rows", 0, 0, 4, 4, 3, 0, 0, 0, 0, 0},
};

TEST(ConverterRect, WritesExactlyTheClippedColumns) {
  std::vector<uint32_t> src(static_cast<size_t>(kSrcW) * kSrcH);  // exactly the buffer: no slack to read
  for (int y = 0; y < kSrcH; ++y)
    for (int x = 0; x < kSrcW; ++x) src[y * kSrcW + x] = SourcePixel(x, y);
  for (const ConvertFormat& k : kConvertFormats) {
    for (const Case& c : kCases) {
      for (int mmx = 0; mmx < 2; ++mmx) {
        // A fresh surface for each run, so that bytes written by an earlier case cannot pass for
        // this one's.
        std::vector<uint8_t> dst(static_cast<size_t>(kDstW) * kDstH * k.bytes, kUntouched);
        CPixelConverter conv = ConverterBetween(k, src.data(), kSrcW, kSrcH, dst.data(), kDstW, kDstH);
        conv.mmx = mmx;
        conv.dstOffsetX = c.offX;
        conv.dstOffsetY = c.offY;
        conv.Convert(k.depth, c.x, c.y, c.w, c.h);
        // The whole surface is scanned, so a write outside the expected rectangle fails as surely
        // as a missing one inside it.
        for (int dy = 0; dy < kDstH; ++dy) {
          for (int dx = 0; dx < kDstW; ++dx) {
            const uint8_t* got = dst.data() + (dy * kDstW + dx) * k.bytes;
            uint8_t want[4] = {kUntouched, kUntouched, kUntouched, kUntouched};
            if (dx >= c.dx0 && dx < c.dx1 && dy >= c.dy0 && dy < c.dy1) {
              // Taking the offset off again gives the source pixel. The expected rectangles are
              // already clipped to the source, so this stays within it.
              const uint32_t p = SourcePixel(dx - c.offX, dy - c.offY);
              // The expected bytes come from the plain row function on a single pixel, so this
              // test checks where pixels land and not how a format encodes them.
              PixelRowScalar(k.kind)(reinterpret_cast<const uint8_t*>(&p), want, 1);
            }
            for (int b = 0; b < k.bytes; ++b)
              ASSERT_EQ(got[b], want[b]) << c.what << ", depth " << k.depth << " kind " << k.kind << " mmx " << mmx
                                         << " at " << dx << "," << dy;
          }
        }
      }
    }
  }
}

TEST(ConverterRect, CoversTellsWhenEveryPixelOfTheSurfaceIsWritten) {
  // Converted twice, into surfaces prefilled with two different bytes: the
  // conversion covered the surface exactly when both come out the same.
  const struct {
    // A rectangle 15 wide still covers 16 columns, because it grows to the boundary at either end.
    // One that starts at row 1 does not cover, since row 0 is left alone.
    int srcW, srcH, dstW, dstH, offX, offY, x, y, w, h;
  } cases[] = {
      {16, 8, 16, 8, 0, 0, 0, 0, 16, 8},    {16, 8, 16, 8, 1, 0, 0, 0, 16, 8},    {16, 8, 16, 8, 0, -1, 0, 0, 16, 8},
      {20, 10, 16, 8, -3, -2, 0, 0, 20, 10}, {16, 8, 17, 8, 0, 0, 0, 0, 16, 8},   {16, 8, 16, 9, 0, 0, 0, 0, 16, 8},
      {16, 8, 16, 8, 0, 0, 0, 0, 15, 8},    {16, 8, 16, 8, 0, 0, 0, 1, 16, 7},    {16, 8, 16, 8, 0, 0, 1, 0, 15, 8},
      {13, 5, 13, 5, 0, 0, 0, 0, 13, 5},    {24, 8, 16, 8, 0, 0, 0, 0, 24, 8},    {16, 8, 16, 8, 0, 0, -4, -4, 40, 40},
  };
  for (const auto& c : cases) {
    std::vector<uint32_t> src(static_cast<size_t>(c.srcW) * c.srcH);
    for (int y = 0; y < c.srcH; ++y)
      for (int x = 0; x < c.srcW; ++x) src[y * c.srcW + x] = SourcePixel(x, y);
    for (const ConvertFormat& k : kConvertFormats) {
      // A byte left unwritten differs between the two surfaces, whereas with a single prefill a
      // converted byte that happened to equal it would look unwritten.
      std::vector<uint8_t> a(static_cast<size_t>(c.dstW) * c.dstH * k.bytes, 0xEE), b(a.size(), 0x11);
      CPixelConverter conv = ConverterBetween(k, src.data(), c.srcW, c.srcH, a.data(), c.dstW, c.dstH);
      conv.dstOffsetX = c.offX;
      conv.dstOffsetY = c.offY;
      conv.Convert(k.depth, c.x, c.y, c.w, c.h);
      conv.dstBits = b.data();
      conv.Convert(k.depth, c.x, c.y, c.w, c.h);
      EXPECT_EQ(conv.Covers(c.x, c.y, c.w, c.h), a == b)
          << c.srcW << "x" << c.srcH << " into " << c.dstW << "x" << c.dstH << " at " << c.offX << "," << c.offY
          << ", rectangle " << c.x << "," << c.y << " " << c.w << "x" << c.h << ", depth " << k.depth;
    }
  }
}

TEST(ConverterRect, OtherDepthsAndMissingBuffersDoNothing) {
  std::vector<uint32_t> src(64, 0x123456);
  std::vector<uint8_t> dst(64 * 4, kUntouched);
  CPixelConverter conv;
  conv.srcPixels = src.data();
  conv.srcStride = 32;
  conv.srcWidth = 8;
  conv.srcHeight = 8;
  conv.dstBits = dst.data();
  conv.dstPitch = 32;
  conv.dstWidth = 8;
  conv.dstHeight = 8;
  // The rectangle is the full surface and the buffers are valid, so the depth alone must stop
  // these calls.
  for (int depth : {0, 8, 15, 31, 64}) conv.Convert(depth, 0, 0, 8, 8);
  // Here the depth is valid and only the destination is absent. The call cannot reach dst, so for
  // it the test amounts to returning without a crash.
  conv.dstBits = nullptr;
  conv.Convert(32, 0, 0, 8, 8);
  for (uint8_t b : dst) ASSERT_EQ(b, kUntouched);
}

}  // namespace
