// Damaged and hostile picture files, as small inline byte fixtures: every one
// is refused with a line naming the picture (and the load-error box when that
// switch is on), and leaves the picture empty.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "base/graphics/dwq_load_shared.h"
#include "base/graphics/picture.h"
#include "base/graphics/picture_load.h"
#include "base/graphics/png_reader.h"
#include "host/host_dialog.h"
#include "host/host_text.h"
#include "picture_files/picture_fixtures.h"
#include "support/scratch.h"
#include "writers/dwq_writer.h"
#include "writers/jpeg_writer.h"

namespace {

using Bytes = std::vector<uint8_t>;

void Put32(Bytes* b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) (*b)[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

// A 64-byte picture file header.
Bytes Head(char kind, int32_t w, int32_t h, uint32_t payload) {
  Bytes b(64, 0);
  Put32(&b, 32, payload);
  Put32(&b, 36, static_cast<uint32_t>(w));
  Put32(&b, 40, static_cast<uint32_t>(h));
  b[57] = static_cast<uint8_t>(kind);
  return b;
}

// The 14 + 40 bytes of a bitmap header.
Bytes Bmp(int32_t w, int32_t h, int bits, uint32_t colors) {
  Bytes b(54, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(&b, 14, 40);
  Put32(&b, 18, static_cast<uint32_t>(w));
  Put32(&b, 22, static_cast<uint32_t>(h));
  b[26] = 1;
  b[28] = static_cast<uint8_t>(bits);
  Put32(&b, 46, colors);
  return b;
}

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes o;
  for (const Bytes& p : parts) o.insert(o.end(), p.begin(), p.end());
  return o;
}

Bytes Fill(size_t n, uint8_t v) { return Bytes(n, v); }

// A good little JPEG from our writer, to damage.
Bytes SmallJpeg() {
  DwqImage img = FixtureImage(16, 16, false);
  return EncodeJpegXrgb(16, 16, img.px.data(), 16);
}

size_t Find(const Bytes& b, uint8_t marker) {
  for (size_t i = 0; i + 1 < b.size(); ++i)
    if (b[i] == 0xFF && b[i + 1] == marker) return i;
  return 0;
}

// Recomputes the CRC of the PNG chunk at `at`.
void FixChunkCrc(Bytes* png, size_t at) {
  const size_t len = (static_cast<size_t>((*png)[at]) << 24) | ((*png)[at + 1] << 16) | ((*png)[at + 2] << 8) | (*png)[at + 3];
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = at + 4; i < at + 8 + len; ++i) {
    crc ^= (*png)[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  crc ^= 0xFFFFFFFFu;
  for (int i = 0; i < 4; ++i) (*png)[at + 8 + len + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (24 - 8 * i));
}

Bytes JpegFile(const Bytes& jpeg, uint32_t payload) { return Cat({Head('5', 16, 16, payload), jpeg}); }

class PictureHostile : public ::testing::Test {
 protected:
  void SetUp() override {
    HostSetBoxEcho(false);
    HostTakeBoxes();
    HostTakeDebugLines();
    dir_.MakeDir("dwq");
  }
  void TearDown() override { SetDwqLoadErrorSwitch(0); }
  ScratchDir dir_;
};

}  // namespace

TEST_F(PictureHostile, EveryDamagedFileIsRefused) {
  const Bytes jpeg = SmallJpeg();
  Bytes bad_huffman = jpeg;
  bad_huffman[Find(jpeg, 0xC4) + 5] = 200;  // code counts past 256 and past the segment
  bad_huffman[Find(jpeg, 0xC4) + 6] = 200;
  Bytes progressive = jpeg;
  progressive[Find(jpeg, 0xC0) + 1] = 0xC2;
  Bytes tables_only(jpeg.begin(), jpeg.begin() + static_cast<long>(Find(jpeg, 0xDA)));
  tables_only.push_back(0xFF);
  tables_only.push_back(0xD9);
  Bytes cut_scan(jpeg.begin(), jpeg.end() - 20);

  const Bytes png = RawPng(4, 4, 2, 8, Fill(48, 7), {});
  Bytes huge_png = png;
  huge_png[18] = 0x4E;  // IHDR width 20000 (the CRC is no longer right either)
  huge_png[19] = 0x20;
  huge_png[22] = 0x4E;
  huge_png[23] = 0x20;
  FixChunkCrc(&huge_png, 8);
  Bytes cut_png(png.begin(), png.end() - 30);

  const Bytes grey_pal = Fill(1024, 0);
  struct Case {
    const char* name;
    Bytes file;
  };
  const Case cases[] = {
      {"truncated_header", Fill(10, 0)},
      {"zero_width", Cat({Head('0', 0, 4, 0), Bmp(4, 4, 24, 0), Fill(48, 1)})},
      {"zero_height", Cat({Head('0', 4, 0, 0), Bmp(4, 4, 24, 0), Fill(48, 1)})},
      {"int_min_height", Cat({Head('0', 4, INT_MIN, 0), Bmp(4, 4, 24, 0), Fill(48, 1)})},
      {"huge_header", Cat({Head('0', 100000, 100000, 0), Bmp(4, 4, 24, 0), Fill(48, 1)})},
      {"bitmap_header_cut", Cat({Head('0', 4, 4, 0), Fill(20, 0)})},
      {"sixteen_bits", Cat({Head('0', 4, 4, 0), Bmp(4, 4, 16, 0), Fill(32, 1)})},
      {"three_hundred_colours", Cat({Head('0', 4, 4, 0), Bmp(4, 4, 8, 300), Fill(1200, 1), Fill(16, 1)})},
      {"bitmap_zero_width", Cat({Head('0', 4, 4, 0), Bmp(0, 4, 24, 0), Fill(48, 1)})},
      {"bitmap_int_min_height", Cat({Head('0', 4, 4, 0), Bmp(4, INT_MIN, 24, 0), Fill(48, 1)})},
      {"bitmap_huge", Cat({Head('0', 4, 4, 0), Bmp(30000, 30000, 24, 0), Fill(48, 1)})},
      {"row_over_3mib", Cat({Head('0', 4, 4, 0), Bmp(1100000, 1, 24, 0), Fill(48, 1)})},
      {"row_over_8192", Cat({Head('0', 4, 4, 0), Bmp(9000, 1, 8, 0), grey_pal, Fill(9000, 1)})},
      {"pixels_cut", Cat({Head('0', 4, 4, 0), Bmp(4, 4, 24, 0), Fill(40, 1)})},
      {"packed_size_below_headers", Cat({Head('3', 4, 2, 20), Bmp(4, 2, 8, 1), Fill(4, 9), Fill(8, 1)})},
      {"packed_run_past_row", Cat({Head('3', 4, 2, 54 + 4 + 4), Bmp(4, 2, 8, 1), Fill(4, 9), {1, 0, 5, 0}})},
      {"packed_cut", Cat({Head('3', 4, 2, 54 + 4 + 100), Bmp(4, 2, 8, 1), Fill(4, 9), {1, 1, 1, 1}})},
      {"packed_24_bit", Cat({Head('3', 4, 2, 54 + 8), Bmp(4, 2, 24, 0), {0, 4, 0, 4, 0, 4, 0, 4}})},
      {"mask_missing", Cat({Head('2', 4, 2, 0), Bmp(4, 2, 24, 0), Fill(24, 1)})},
      {"mask_colours", Cat({Head('2', 4, 2, 0), Bmp(4, 2, 24, 0), Fill(24, 1), Bmp(4, 2, 8, 999), grey_pal})},
      {"mask_run_past_row", Cat({Head('2', 4, 2, 0), Bmp(4, 2, 24, 0), Fill(24, 1), Bmp(4, 2, 8, 0), grey_pal,
                                 {0, 3, 0, 3}})},
      {"mask_cut", Cat({Head('2', 4, 2, 0), Bmp(4, 2, 24, 0), Fill(24, 1), Bmp(4, 2, 8, 0), grey_pal, {0, 4, 7}})},
      {"jpeg_over_the_load_buffer", JpegFile(jpeg, 4000000)},
      {"jpeg_payload_past_the_file", JpegFile(jpeg, static_cast<uint32_t>(jpeg.size() + 10))},
      {"jpeg_bad_huffman_table", JpegFile(bad_huffman, static_cast<uint32_t>(bad_huffman.size()))},
      {"jpeg_progressive", JpegFile(progressive, static_cast<uint32_t>(progressive.size()))},
      {"jpeg_end_before_any_scan", JpegFile(tables_only, static_cast<uint32_t>(tables_only.size()))},
      {"jpeg_scan_cut", JpegFile(cut_scan, static_cast<uint32_t>(cut_scan.size()))},
      {"jpeg_zero_size", JpegFile(jpeg, 0)},
      {"png_garbage", Cat({Head('8', 4, 4, 16), Fill(16, 0x89)})},
      {"png_cut", Cat({Head('8', 4, 4, static_cast<uint32_t>(cut_png.size())), cut_png})},
      {"png_huge", Cat({Head('8', 4, 4, static_cast<uint32_t>(huge_png.size())), huge_png})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir_.Write(std::string("dwq/") + c.name + ".dwq", c.file);
    // A picture that held something before: a failed load leaves it empty.
    dir_.Write("dwq/good.dwq", BuildDwq(DwqKind::kBmp, FixtureImage(8, 8, true)));
    CPicture pic;
    pic.Init();
    ASSERT_EQ(pic.LoadDWQ("good", 0), 1);
    HostTakeDebugLines();
    EXPECT_EQ(pic.LoadDWQ(c.name, 0), 0);
    EXPECT_FALSE(pic.loaded);
    EXPECT_FALSE(pic.maskValid);
    EXPECT_EQ(pic.name[0], 0);
    // Nor does it keep the planes of the picture before, or its own.
    EXPECT_EQ(pic.pixels, nullptr);
    EXPECT_EQ(pic.mask, nullptr);
    EXPECT_EQ(pic.pixelCapacity, 0);
    std::vector<std::string> lines = HostTakeDebugLines();
    bool named = false;
    for (const std::string& l : lines) named = named || l.find(c.name) != std::string::npos;
    EXPECT_TRUE(named) << "no line names the picture";
    EXPECT_TRUE(HostTakeBoxes().empty());
    // Loaded again it still fails (nothing is kept of the failure).
    EXPECT_EQ(pic.LoadDWQ(c.name, 1), 0);
  }

  // A picture over 16384 x 16384 pixels is refused with the out-of-memory
  // line; with the load-error switch the box comes too.
  HostTakeDebugLines();
  SetDwqLoadErrorSwitch(1);
  CPicture pic;
  pic.Init();
  EXPECT_EQ(pic.LoadDWQ("bitmap_huge", 0), 0);
  std::vector<std::string> lines = HostTakeDebugLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], std::string(SjisLiteral("LOADDWQ メモリ確保できません File:")) + "bitmap_huge\n");
  std::vector<HostBoxRecord> boxes = HostTakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  // The file is there: the box says what is wrong with it.
  EXPECT_EQ(boxes[0].text, "LOAD DWQ ERROR(Broken File: the bitmap is too large)\nbitmap_huge\nmode=0");
  EXPECT_EQ(pic.LoadDWQ("png_huge", 0), 0);
  lines = HostTakeDebugLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], std::string(SjisLiteral("LOADDWQ メモリ確保できません File:")) + "png_huge\n");
}

// Loads a broken picture file with the load-error switch on: it is refused
// and keeps no planes, the box tells a broken file by what is wrong with it,
// and standard error names the file with the same reason.
void ExpectRefusedSaying(ScratchDir& dir, const std::string& name, const Bytes& file, const char* says) {
  SCOPED_TRACE(name);
  dir.Write("dwq/" + name + ".dwq", file);
  SetDwqLoadErrorSwitch(1);
  CPicture pic;
  pic.Init();
  testing::internal::CaptureStderr();
  EXPECT_EQ(pic.LoadDWQ(name.c_str(), 0), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(pic.pixels, nullptr);
  EXPECT_EQ(pic.mask, nullptr);
  const std::vector<HostBoxRecord> boxes = HostTakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text.rfind("LOAD DWQ ERROR(Broken File: ", 0), 0u) << boxes[0].text;
  EXPECT_NE(boxes[0].text.find(says), std::string::npos) << boxes[0].text;
  const size_t line = err.find("zav: dwq\\" + name + ".dwq: picture not loaded: ");
  ASSERT_NE(line, std::string::npos) << err;
  EXPECT_NE(err.find(says, line), std::string::npos) << err;
}

// A few hundred bytes that claim 16384 x 16384 pixels used to make the loader
// allocate and clear 1.3 GB before it found the data missing. Planes are now
// sized only when the payload can fill them: the file is refused for that
// reason, before any plane is made.
TEST_F(PictureHostile, ASmallFileCannotClaimAHugePicture) {
  Bytes jpeg = SmallJpeg();
  const size_t sof = Find(jpeg, 0xC0);
  jpeg[sof + 5] = 0x40;  // height 16384
  jpeg[sof + 6] = 0x00;
  jpeg[sof + 7] = 0x40;  // width 16384
  jpeg[sof + 8] = 0x00;
  Bytes png = RawPng(4, 4, 2, 8, Fill(48, 7), {});
  png[18] = 0x40;  // IHDR width and height 16384
  png[19] = 0x00;
  png[22] = 0x40;
  png[23] = 0x00;
  FixChunkCrc(&png, 8);
  const Bytes grey_pal = Fill(1024, 0);
  struct Case {
    const char* name;
    Bytes file;
  } cases[] = {
      {"claims_jpeg", JpegFile(jpeg, static_cast<uint32_t>(jpeg.size()))},
      {"claims_bmp24", Cat({Head('0', 16384, 16384, 0), Bmp(16384, 16384, 24, 0), Fill(200, 1)})},
      {"claims_bmp8", Cat({Head('0', 4, 4, 0), Bmp(8192, 16384, 8, 0), grey_pal, Fill(200, 1)})},
      {"claims_packed", Cat({Head('3', 4, 4, 54 + 1024 + 200), Bmp(8192, 16384, 8, 0), grey_pal, Fill(200, 1)})},
      {"claims_png", Cat({Head('8', 4, 4, static_cast<uint32_t>(png.size())), png})},
  };
  for (const Case& c : cases) {
    ASSERT_LT(c.file.size(), 1500u);
    ExpectRefusedSaying(dir_, c.name, c.file, "more than its data");
  }
}

// A PNG too large for the shared row buffer that then breaks off leaves the
// buffer as small as it was.
TEST_F(PictureHostile, AFailedLargePngGivesBackTheRowBuffer) {
  const Bytes png = RawPng(2048, 1024, 2, 8, Fill(2048 * 1024 * 3, 0), {});
  const Bytes cut(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
  dir_.Write("dwq/big.dwq", Cat({Head('8', 2048, 1024, static_cast<uint32_t>(png.size())), png}));
  dir_.Write("dwq/big_cut.dwq", Cat({Head('8', 2048, 1024, static_cast<uint32_t>(cut.size())), cut}));
  CPicture pic;
  pic.Init();
  ASSERT_EQ(pic.LoadDWQ("big", 0), 1);
  EXPECT_GE(DwqPngHolder()->Capacity(), 2048u * 1024 * 3);
  testing::internal::CaptureStderr();
  EXPECT_EQ(pic.LoadDWQ("big_cut", 0), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(DwqPngHolder()->Capacity(), 4u * 1024 * 1024);
  EXPECT_EQ(pic.pixels, nullptr);
}

// A JPEG that cannot be read says which kind of fault it has, in the line
// and in the box; a missing file keeps the box's "File Not Found".
TEST_F(PictureHostile, JpegFaultsAreToldApart) {
  const Bytes jpeg = SmallJpeg();
  Bytes progressive = jpeg;
  progressive[Find(jpeg, 0xC0) + 1] = 0xC2;
  Bytes arithmetic = jpeg;
  arithmetic[Find(jpeg, 0xC0) + 1] = 0xC9;
  Bytes tables_only(jpeg.begin(), jpeg.begin() + static_cast<long>(Find(jpeg, 0xDA)));
  tables_only.push_back(0xFF);
  tables_only.push_back(0xD9);
  Bytes cut(jpeg.begin(), jpeg.begin() + static_cast<long>(Find(jpeg, 0xDA)) + 14);
  Bytes corrupt = jpeg;
  for (size_t i = Find(jpeg, 0xDA) + 14; i + 2 < corrupt.size(); ++i) corrupt[i] = 0xFE;
  struct Case {
    const char* name;
    Bytes file;
    const char* says;
  } cases[] = {
      {"progressive", JpegFile(progressive, static_cast<uint32_t>(progressive.size())), "a progressive JPEG"},
      {"arithmetic", JpegFile(arithmetic, static_cast<uint32_t>(arithmetic.size())), "an arithmetic-coded JPEG"},
      {"tables_only", JpegFile(tables_only, static_cast<uint32_t>(tables_only.size())), "ends before any scan"},
      {"cut", JpegFile(cut, static_cast<uint32_t>(cut.size())), "cut short"},
      {"corrupt", JpegFile(corrupt, static_cast<uint32_t>(corrupt.size())), "corrupt"},
  };
  for (const Case& c : cases) ExpectRefusedSaying(dir_, c.name, c.file, c.says);
  CPicture pic;
  pic.Init();
  testing::internal::CaptureStderr();
  EXPECT_EQ(pic.LoadDWQ("nowhere", 0), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("zav: dwq\\nowhere.dwq: picture not loaded: no such file"),
            std::string::npos);
  const std::vector<HostBoxRecord> boxes = HostTakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "LOAD DWQ ERROR(File Not Found)\nnowhere\nmode=0");
}
