// Picture files of every kind through our writers and back through
// CPicture::LoadDWQ, the valid rectangle, the 8-bit switch, and the name
// rules of loading.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/graphics/jpeg_decoder.h"
#include "base/graphics/picture.h"
#include "base/graphics/picture_load.h"
#include "host/host_dialog.h"
#include "picture_files/picture_fixtures.h"
#include "support/scratch.h"
#include "writers/dwq_writer.h"
#include "writers/jpeg_writer.h"
#include "writers/png_io.h"

namespace {

// The picture's valid rectangle: left, top, right, bottom.
std::array<int, 4> Valid(const CPicture& p) { return {p.validLeft, p.validTop, p.validRight, p.validBottom}; }

using PictureLoad = PictureFolderTest;

std::vector<uint8_t> MaskOf(const CPicture& p) {
  return std::vector<uint8_t>(p.mask, p.mask + static_cast<size_t>(p.width) * p.height);
}

std::vector<uint32_t> PixelsOf(const CPicture& p) {
  return std::vector<uint32_t>(p.pixels, p.pixels + static_cast<size_t>(p.width) * p.height);
}

}  // namespace

// Each payload kind, written by our writers, loads back with its pixels,
// its mask and the valid rectangle its kind calls for.
TEST_F(PictureLoad, EveryKindRoundTrips) {
  const DwqImage img = FixtureImage(37, 23, true);
  DwqImage bare = img;
  bare.mask.clear();
  struct Case {
    const char* name;
    DwqKind kind;
    bool masked;
    char file_kind;
  };
  const Case cases[] = {
      {"bmp", DwqKind::kBmp, false, '0'},      {"bmpmask", DwqKind::kBmp, true, '2'},
      {"bmp8", DwqKind::kBmp8, false, '0'},    {"bmp8mask", DwqKind::kBmp8, true, '2'},
      {"packed", DwqKind::kBmpPacked, true, '3'}, {"png", DwqKind::kPng, false, '8'},
      {"pngalpha", DwqKind::kPng, true, '8'},  {"jpeg", DwqKind::kJpeg, false, '5'},
      {"jpegmask", DwqKind::kJpeg, true, '7'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> file = BuildDwq(c.kind, c.masked ? img : bare);
    ASSERT_FALSE(file.empty());
    ASSERT_EQ(file[57], c.file_kind);
    dir_.Write(std::string("dwq/") + c.name + ".dwq", file);
    CPicture pic;
    pic.Init();
    ASSERT_EQ(pic.LoadDWQ(c.name, 0), 1);
    EXPECT_TRUE(pic.loaded);
    EXPECT_FALSE(pic.fromPack);
    ASSERT_EQ(pic.width, 37);
    ASSERT_EQ(pic.height, 23);
    ASSERT_TRUE(pic.PixelsUsable());
    if (c.kind == DwqKind::kJpeg) {
      JpegWriteOptions jo;
      EXPECT_EQ(PixelsOf(pic), DecodedJpeg(EncodeJpegXrgb(37, 23, img.px.data(), 37, jo)));
    } else {
      EXPECT_EQ(PixelsOf(pic), img.px);
    }
    const bool expect_mask = c.masked || c.kind == DwqKind::kBmpPacked;
    EXPECT_EQ(pic.hasMask != 0, expect_mask);
    if (expect_mask) {
      ASSERT_TRUE(pic.MaskUsable());
      EXPECT_EQ(MaskOf(pic), c.masked ? img.mask : std::vector<uint8_t>(img.px.size(), 255));
    }
    if (c.masked) {
      // Visible from column 5 to 30 and row 3 to 19: the rectangle found from
      // the mask starts one early and ends two, and one more, to the right.
      EXPECT_EQ(Valid(pic), (std::array<int, 4>{4, 2, 33, 23}));
    } else if (c.kind != DwqKind::kBmpPacked) {
      EXPECT_EQ(Valid(pic), (std::array<int, 4>{0, 0, 37, 23}));
    }
  }
  EXPECT_TRUE(HostTakeBoxes().empty());
}

// With "A" the margins give the valid rectangle, except for kind '5', whose
// margins are never honoured.
TEST_F(PictureLoad, MarginsAndTheirKinds) {
  const DwqImage img = FixtureImage(37, 23, true);
  DwqWriteOptions opt;
  opt.margins = true;
  for (DwqKind kind : {DwqKind::kBmp, DwqKind::kBmpPacked, DwqKind::kJpeg, DwqKind::kPng}) {
    dir_.Write("dwq/m.dwq", BuildDwq(kind, img, opt));
    CPicture pic;
    pic.Init();
    ASSERT_EQ(pic.LoadDWQ("m", 0), 1);
    EXPECT_EQ(Valid(pic), (std::array<int, 4>{5, 3, 31, 20}));
  }
  // Kind '5' with "A" and margins set: the whole picture.
  JpegWriteOptions jo;
  std::vector<uint8_t> jpeg = EncodeJpegXrgb(37, 23, img.px.data(), 37, jo);
  std::vector<uint8_t> file = BuildDwqFromJpeg(jpeg, 37, 23, nullptr);
  file[58] = 'A';
  file[16] = 3;
  file[20] = 5;
  dir_.Write("dwq/j5.dwq", file);
  CPicture pic;
  pic.Init();
  ASSERT_EQ(pic.LoadDWQ("j5", 0), 1);
  EXPECT_EQ(Valid(pic), (std::array<int, 4>{0, 0, 37, 23}));
  // Margins wider than the picture are cut to it.
  std::vector<uint8_t> wide = BuildDwq(DwqKind::kBmp, img, opt);
  wide[24] = 200;  // right margin
  wide[16] = 0xFF;
  wide[17] = 0xFF;
  wide[18] = 0xFF;
  wide[19] = 0xFF;  // top margin -1
  dir_.Write("dwq/w.dwq", wide);
  CPicture w;
  w.Init();
  ASSERT_EQ(w.LoadDWQ("w", 0), 1);
  EXPECT_EQ(w.validRight, 0);
  EXPECT_EQ(w.validTop, 0);
}

// The valid rectangle from the mask, for masks of a few shapes.
TEST_F(PictureLoad, ValidRectangleFromTheMask) {
  struct Case {
    int x0, y0, x1, y1;  // visible box, inclusive; x0 < 0: nothing visible
    int left, top, right;
  };
  const Case cases[] = {
      {0, 0, 36, 22, 0, 0, 37},     // everything: no step outside
      {1, 1, 34, 5, 0, 0, 36},      // 34 + 2 = 36 = width - 1: no extra column
      {10, 4, 20, 8, 9, 3, 23},     // 20 + 2 = 22, plus one
      {36, 22, 36, 22, 35, 21, 37}, // the last pixel only
      {-1, 0, 0, 0, 36, 22, 2},     // empty mask: an empty rectangle
  };
  for (const Case& c : cases) {
    DwqImage img = FixtureImage(37, 23, false);
    img.mask.assign(img.px.size(), 0);
    if (c.x0 >= 0)
      for (int y = c.y0; y <= c.y1; ++y)
        for (int x = c.x0; x <= c.x1; ++x) img.mask[static_cast<size_t>(y) * 37 + x] = 9;
    dir_.Write("dwq/r.dwq", BuildDwq(DwqKind::kBmp, img));
    CPicture pic;
    pic.Init();
    ASSERT_EQ(pic.LoadDWQ("r", 0), 1);
    EXPECT_EQ(Valid(pic), (std::array<int, 4>{c.left, c.top, c.right, 23})) << c.x0;
  }
}

// The 8-bit switch keeps palette indices of 8-bit bitmaps, packed bitmaps
// and 8-bit palette or grey PNGs, with the palette 64-byte aligned; other
// pictures load as 32-bit pixels whatever the switch.
TEST_F(PictureLoad, EightBitSwitch) {
  const DwqImage img = FixtureImage(37, 23, false);
  std::vector<uint8_t> idx;
  std::vector<uint32_t> pal;
  Palettize(img, &idx, &pal);
  pal.resize(256, 0);
  for (DwqKind kind : {DwqKind::kBmp8, DwqKind::kBmpPacked}) {
    dir_.Write("dwq/e.dwq", BuildDwq(kind, img));
    CPicture pic;
    pic.Init();
    ASSERT_EQ(pic.LoadDWQ("e", 1), 1);
    EXPECT_TRUE(pic.is8Bit);
    ASSERT_NE(pic.palette, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(pic.palette) % 64, 0u);
    EXPECT_EQ(std::vector<uint8_t>(pic.IndexBytes(), pic.IndexBytes() + idx.size()), idx);
    EXPECT_EQ(std::vector<uint32_t>(pic.palette, pic.palette + 256), pal);
    // Loading a 24-bit picture into the same object afterwards gives 32-bit
    // pixels again.
    dir_.Write("dwq/f.dwq", BuildDwq(DwqKind::kBmp, img));
    ASSERT_EQ(pic.LoadDWQ("f", 1), 1);
    EXPECT_FALSE(pic.is8Bit);
    EXPECT_EQ(PixelsOf(pic), img.px);
  }

  // An 8-bit palette PNG and an 8-bit grey PNG.
  std::vector<uint8_t> rows(idx);
  dir_.Write("dwq/p.dwq", PngDwq(RawPng(37, 23, 3, 8, rows, pal)));
  CPicture pic;
  pic.Init();
  ASSERT_EQ(pic.LoadDWQ("p", 1), 1);
  EXPECT_TRUE(pic.is8Bit);
  EXPECT_FALSE(pic.hasMask);
  EXPECT_EQ(std::vector<uint8_t>(pic.IndexBytes(), pic.IndexBytes() + idx.size()), idx);
  EXPECT_EQ(pic.palette[1], pal[1]);
  dir_.Write("dwq/g.dwq", PngDwq(RawPng(37, 23, 0, 8, rows, {})));
  CPicture grey;
  grey.Init();
  ASSERT_EQ(grey.LoadDWQ("g", 1), 1);
  EXPECT_TRUE(grey.is8Bit);
  EXPECT_EQ(grey.palette[200], 200u * 65793u);
  // Without the switch the same PNG is expanded.
  CPicture full;
  full.Init();
  ASSERT_EQ(full.LoadDWQ("p", 0), 1);
  EXPECT_FALSE(full.is8Bit);
  for (size_t i = 0; i < idx.size(); ++i) ASSERT_EQ(full.pixels[i], pal[idx[i]]);
}

// PNG colour types and depths: palettes of fewer bits, grey with alpha and
// RGB of 16 bits (the high byte of each sample counts); 1-bit grey is
// refused.
TEST_F(PictureLoad, PngTypesAndDepths) {
  const int w = 13, h = 5;
  std::vector<uint32_t> pal = {0x102030, 0x405060, 0x708090, 0xA0B0C0};
  // 2-bit palette indices, four to a byte, high bits first.
  std::vector<uint8_t> rows2((w + 3) / 4 * h, 0);
  std::vector<uint8_t> want_idx(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t v = static_cast<uint8_t>((x + y) % 4);
      want_idx[static_cast<size_t>(y) * w + x] = v;
      rows2[static_cast<size_t>(y) * ((w + 3) / 4) + x / 4] |= static_cast<uint8_t>(v << (6 - 2 * (x % 4)));
    }
  dir_.Write("dwq/p2.dwq", PngDwq(RawPng(w, h, 3, 2, rows2, pal)));
  CPicture p2;
  p2.Init();
  ASSERT_EQ(p2.LoadDWQ("p2", 0), 1);
  for (size_t i = 0; i < want_idx.size(); ++i) ASSERT_EQ(p2.pixels[i], pal[want_idx[i]]) << i;

  // Grey + alpha, 16 bits per sample.
  std::vector<uint8_t> ga(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) {
    ga[4 * i] = static_cast<uint8_t>(i * 3);
    ga[4 * i + 1] = 0x77;
    ga[4 * i + 2] = static_cast<uint8_t>(255 - i);
    ga[4 * i + 3] = 0x11;
  }
  dir_.Write("dwq/ga.dwq", PngDwq(RawPng(w, h, 4, 16, ga, {})));
  CPicture pga;
  pga.Init();
  ASSERT_EQ(pga.LoadDWQ("ga", 0), 1);
  ASSERT_TRUE(pga.hasMask);
  ASSERT_TRUE(pga.MaskUsable());
  for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) {
    ASSERT_EQ(pga.pixels[i], static_cast<uint32_t>(static_cast<uint8_t>(i * 3)) * 65793u);
    ASSERT_EQ(pga.mask[i], static_cast<uint8_t>(255 - i));
  }

  // RGB, 16 bits per sample, no alpha: no mask.
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 6);
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(i * 7);
  dir_.Write("dwq/rgb.dwq", PngDwq(RawPng(w, h, 2, 16, rgb, {})));
  CPicture prgb;
  prgb.Init();
  ASSERT_EQ(prgb.LoadDWQ("rgb", 0), 1);
  EXPECT_FALSE(prgb.hasMask);
  for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i)
    ASSERT_EQ(prgb.pixels[i], (static_cast<uint32_t>(rgb[6 * i]) << 16) | (static_cast<uint32_t>(rgb[6 * i + 2]) << 8) |
                                  rgb[6 * i + 4]);

  // The same RGB picture interlaced.
  std::vector<uint8_t> adam7 = RawPng(w, h, 2, 16, rgb, {}, true);
  ASSERT_EQ(adam7[28], 1);  // the interlace method in the header
  dir_.Write("dwq/rgbi.dwq", PngDwq(adam7));
  CPicture interlaced;
  interlaced.Init();
  ASSERT_EQ(interlaced.LoadDWQ("rgbi", 0), 1);
  EXPECT_EQ(PixelsOf(interlaced), PixelsOf(prgb));

  // Grey of 1, 2 and 4 bits, high bits first, scaled to 0..255 (they were
  // refused). Each row's bytes are 0x5A: levels 0,1,0,1,1,0,1,0 at 1 bit;
  // 1,1,2,2 at 2 bits; 5,10 at 4 bits.
  struct GreyCase {
    int depth;
    std::vector<uint32_t> firstLevels;
  } greys[] = {{1, {0, 255, 0, 255, 255, 0, 255, 0, 0}},
               {2, {85, 85, 170, 170, 85, 85, 170, 170}},
               {4, {85, 170, 85, 170}}};
  for (const GreyCase& g : greys) {
    const int perRow = (w * g.depth + 7) / 8;
    std::vector<uint8_t> bits(static_cast<size_t>(perRow) * h, 0x5A);
    dir_.Write("dwq/grey.dwq", PngDwq(RawPng(w, h, 0, g.depth, bits, {})));
    CPicture grey;
    grey.Init();
    ASSERT_EQ(grey.LoadDWQ("grey", 0), 1) << g.depth;
    EXPECT_FALSE(grey.hasMask);
    for (int y = 0; y < h; y += h - 1)
      for (size_t x = 0; x < g.firstLevels.size(); ++x)
        EXPECT_EQ(grey.pixels[static_cast<size_t>(y) * w + x], g.firstLevels[x] * 65793u) << g.depth << " x " << x;
  }
}

// A bitmap whose header gives a positive height is still read top row first,
// and a bitmap whose info header is larger than the file header says is
// read at the info header's size.
TEST_F(PictureLoad, BitmapGeometryComesFromThePayload) {
  const DwqImage img = FixtureImage(37, 23, false);
  DwqHeaderFields f;
  f.kind = '0';
  f.width = 37;
  f.height = 23;
  std::vector<uint8_t> payload = BuildBmpPayload24(img, true);
  f.payload_size = static_cast<uint32_t>(payload.size());
  std::vector<uint8_t> file = BuildDwqHeader(f);
  file.insert(file.end(), payload.begin(), payload.end());
  dir_.Write("dwq/up.dwq", file);
  CPicture up;
  up.Init();
  ASSERT_EQ(up.LoadDWQ("up", 0), 1);
  EXPECT_EQ(PixelsOf(up), img.px);
  EXPECT_EQ(up.rowStep, -1);

  // The file header claims 4 x 4; the payload holds 37 x 23.
  f.width = 4;
  f.height = 4;
  payload = BuildBmpPayload24(img);
  file = BuildDwqHeader(f);
  file.insert(file.end(), payload.begin(), payload.end());
  dir_.Write("dwq/big.dwq", file);
  CPicture big;
  big.Init();
  ASSERT_EQ(big.LoadDWQ("big", 0), 1);
  EXPECT_EQ(big.width, 37);
  EXPECT_EQ(big.height, 23);
  EXPECT_EQ(PixelsOf(big), img.px);
}

// Names: a second load of the same name reads nothing; a load under another
// case reads again; a failed load keeps no name, so it is tried again; a
// missing picture shows the load-error box only with the switch on.
TEST_F(PictureLoad, NamesAndTheLoadErrorBox) {
  const DwqImage img = FixtureImage(8, 8, false);
  dir_.Write("dwq/bg01.dwq", BuildDwq(DwqKind::kBmp, img));
  CPicture pic;
  pic.Init();
  ASSERT_EQ(pic.LoadDWQ("bg01", 0), 1);
  std::remove("dwq/bg01.dwq");
  EXPECT_EQ(pic.LoadDWQ("bg01", 0), 1);  // the stored name: nothing read
  EXPECT_TRUE(pic.loaded);
  EXPECT_EQ(pic.LoadDWQ("BG01", 0), 0);  // another name: read again, now missing
  EXPECT_FALSE(pic.loaded);
  EXPECT_EQ(pic.LoadDWQ("BG01", 0), 0);
  EXPECT_TRUE(HostTakeBoxes().empty());

  SetDwqLoadErrorSwitch(1);
  SetDwqModeQuery([] { return 7; });
  EXPECT_EQ(pic.LoadDWQ("nothing", 0), 0);
  std::vector<HostBoxRecord> boxes = HostTakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Error");
  EXPECT_EQ(boxes[0].text, "LOAD DWQ ERROR(File Not Found)\nnothing\nmode=7");

  std::string long_name(300, 'a');
  EXPECT_EQ(pic.LoadDWQ(long_name.c_str(), 0), 0);
  EXPECT_EQ(pic.LoadDWQ(nullptr, 0), 0);
}
