// The system picture list, the numbered system pictures and the save
// thumbnail.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/graphics/picture.h"
#include "base/graphics/picture_load.h"
#include "base/graphics/system_picture_list.h"
#include "base/graphics/thumbnail.h"
#include "host/host_dialog.h"
#include "host/host_text.h"
#include "support/scratch.h"
#include "writers/dwq_writer.h"

namespace {

std::vector<uint8_t> Solid(uint32_t colour) {
  DwqImage img;
  img.w = 4;
  img.h = 3;
  img.px.assign(12, colour);
  return BuildDwq(DwqKind::kBmp, img);
}

class SystemPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    HostSetBoxEcho(false);
    dir_.MakeDir("dwq/sys");
    dir_.Write("dwq/sys/error.dwq", Solid(0xFF0000));
    HostTakeDebugLines();
  }
  void TearDown() override {
    ReleaseSystemPictures();
    FreeDwqPackTables();
  }
  int CountLines(const std::string& part) {
    int n = 0;
    for (const std::string& l : HostTakeDebugLines()) n += l.find(part) != std::string::npos;
    return n;
  }
  ScratchDir dir_;
};

}  // namespace

// A name is loaded once and handed out again; names differing in case are
// two slots; a null or empty name gives the error picture; a missing picture
// stays in its slot unloaded and is not tried again.
TEST_F(SystemPictures, LoadsEachNameOnce) {
  dir_.Write("dwq/sys/button.dwq", Solid(0x00FF00));
  CSystemPictureList list;
  ASSERT_EQ(list.Count(), 1);
  CPicture* error = list.LoadSystemPicture(nullptr);
  ASSERT_NE(error, nullptr);
  EXPECT_TRUE(error->loaded);
  EXPECT_EQ(error->pixels[0], 0xFF0000u);
  EXPECT_EQ(list.LoadSystemPicture(""), error);

  CPicture* a = list.LoadSystemPicture("button");
  ASSERT_TRUE(a->loaded);
  EXPECT_EQ(a->pixels[0], 0x00FF00u);
  std::remove("dwq/sys/button.dwq");
  EXPECT_EQ(list.LoadSystemPicture("button"), a);  // not read again
  EXPECT_TRUE(a->loaded);
  EXPECT_EQ(list.Count(), 2);
  dir_.Write("dwq/sys/button.dwq", Solid(0x0000FF));
  CPicture* b = list.LoadSystemPicture("Button");
  EXPECT_NE(b, a);
  EXPECT_EQ(b->pixels[0], 0x0000FFu);
  EXPECT_EQ(list.Count(), 3);

  HostTakeDebugLines();
  CPicture* missing = list.LoadSystemPicture("nothing");
  ASSERT_NE(missing, nullptr);
  EXPECT_FALSE(missing->loaded);
  EXPECT_EQ(CountLines("Load SystemPicture Error:nothing"), 1);
  dir_.Write("dwq/sys/nothing.dwq", Solid(0x123456));
  EXPECT_EQ(list.LoadSystemPicture("nothing"), missing);
  EXPECT_FALSE(missing->loaded);
  EXPECT_EQ(list.Count(), 4);
}

// A name of 70 bytes is kept as its first 62; asking again with the full
// name finds that slot instead of loading the file once more each time.
TEST_F(SystemPictures, LongNamesAreCutTheSameWayWhenAsked) {
  const std::string full(70, 'x');
  const std::string kept(62, 'x');
  dir_.Write("dwq/sys/" + kept + ".dwq", Solid(0x00AA00));
  CSystemPictureList list;
  CPicture* p = list.LoadSystemPicture(full.c_str());
  EXPECT_TRUE(p->loaded);
  EXPECT_EQ(std::string(list.Name(1)), kept);
  EXPECT_EQ(CountLines(SjisLiteral("システムグラフィックのファイル名が長すぎます:") + full), 1);
  EXPECT_EQ(list.LoadSystemPicture(full.c_str()), p);
  EXPECT_EQ(list.LoadSystemPicture(kept.c_str()), p);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(CountLines(SjisLiteral("システムグラフィックのファイル名が長すぎます:")), 0);
  // A cut never splits a two-byte character: 61 bytes and a character.
  std::string sjis(61, 'y');
  sjis += "\x82\xA0";
  list.LoadSystemPicture(sjis.c_str());
  EXPECT_EQ(std::string(list.Name(2)), std::string(61, 'y'));
}

// Past 500 names the list grows by 100 and keeps every picture.
TEST_F(SystemPictures, GrowsAndKeepsItsPictures) {
  CSystemPictureList list;
  std::vector<CPicture*> seen;
  for (int i = 0; i < 650; ++i) seen.push_back(list.LoadSystemPicture(("p" + std::to_string(i)).c_str()));
  EXPECT_EQ(list.Count(), 651);
  EXPECT_EQ(list.Capacity(), 700);
  for (int i = 0; i < 650; i += 37) EXPECT_EQ(list.LoadSystemPicture(("p" + std::to_string(i)).c_str()), seen[i]);
  EXPECT_EQ(list.Count(), 651);
}

// The numbered pictures: made empty on first use, numbers outside 0..199
// give picture 0.
TEST_F(SystemPictures, NumberedPictures) {
  CPicture* zero = GetSystemPicture(0);
  ASSERT_NE(zero, nullptr);
  EXPECT_FALSE(zero->loaded);
  EXPECT_EQ(GetSystemPicture(250), zero);
  EXPECT_EQ(GetSystemPicture(-1), zero);
  CPicture* last = GetSystemPicture(199);
  EXPECT_NE(last, zero);
  EXPECT_EQ(GetSystemPicture(199), last);
  ReleaseSystemPictures();
  CPicture* again = GetSystemPicture(5);
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->loaded);
}

// The exact path: an 800 x 600 screen and factor 6 give 132 x 100 pixels
// from columns 4..795, each byte the 6 x 6 average as 16-bit sums times
// 65536 / 36 (so white becomes 254).
TEST(Thumbnail, ExactReduction) {
  CThumbnail t;
  t.Setup(800, 600, 132, 100, 6);
  ASSERT_TRUE(t.Exact());
  std::vector<uint32_t> screen(800 * 600, 0xFFFFFFFFu);
  std::vector<uint32_t> thumb(132 * 100, 0);
  t.Make(screen.data(), thumb.data());
  for (uint32_t p : thumb) ASSERT_EQ(p, 0xFEFEFEFEu);

  // Columns 0..3 and 796..799 are never read.
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      screen[static_cast<size_t>(y) * 800 + x] = (x < 4 || x >= 796) ? 0x00FF00FFu : static_cast<uint32_t>((x - 4) / 6 + y);
  t.MakeExact(screen.data(), thumb.data());
  // Block (i, j) covers columns 4 + 6j.. and rows 6i..: per byte its sum
  // times 1820, high 16 bits.
  for (int i = 0; i < 100; i += 9) {
    for (int j = 0; j < 132; j += 11) {
      uint32_t sum[4] = {};
      for (int y = 6 * i; y < 6 * i + 6; ++y)
        for (int x = 4 + 6 * j; x < 4 + 6 * j + 6; ++x)
          for (int k = 0; k < 4; ++k) sum[k] += (screen[static_cast<size_t>(y) * 800 + x] >> (8 * k)) & 255;
      uint32_t want = 0;
      for (int k = 0; k < 4; ++k) want |= ((sum[k] * 1820) >> 16) << (8 * k);
      ASSERT_EQ(thumb[static_cast<size_t>(i) * 132 + j], want) << i << "," << j;
    }
  }
}

// Other sizes take the general path: 1024 x 768 with factor 6 is not exact
// (1024 / 6 = 170), its boxes are 7 x 7 from i * 768 / 100, j * 1024 / 132,
// and the fourth byte becomes 0. Factors 1 and 12 never take the exact path.
TEST(Thumbnail, GeneralReductionAndFactors) {
  CThumbnail t;
  t.Setup(1024, 768, 132, 100, 6);
  EXPECT_FALSE(t.Exact());
  std::vector<uint32_t> screen(1024 * 768);
  for (size_t i = 0; i < screen.size(); ++i) screen[i] = 0xAB000000u | static_cast<uint32_t>((i * 2654435761u) & 0xFFFFFF);
  std::vector<uint32_t> thumb(132 * 100, 1);
  t.Make(screen.data(), thumb.data());
  for (int i : {0, 37, 99}) {
    for (int j : {0, 65, 131}) {
      uint32_t b = 0, g = 0, r = 0;
      for (int y = i * 768 / 100; y < i * 768 / 100 + 7; ++y)
        for (int x = j * 1024 / 132; x < j * 1024 / 132 + 7; ++x) {
          uint32_t p = screen[static_cast<size_t>(y) * 1024 + x];
          b += p & 255;
          g += (p >> 8) & 255;
          r += (p >> 16) & 255;
        }
      EXPECT_EQ(thumb[static_cast<size_t>(i) * 132 + j], b / 49 + (g / 49) * 256 + (r / 49) * 65536);
    }
  }
  t.Setup(264, 200, 132, 100, 2);
  EXPECT_TRUE(t.Exact());
  t.Setup(132, 100, 132, 100, 1);
  EXPECT_FALSE(t.Exact());
  t.Setup(1584, 1200, 132, 100, 12);
  EXPECT_FALSE(t.Exact());
  t.Setup(1452, 1100, 132, 100, 11);
  EXPECT_TRUE(t.Exact());
  t.Setup(800, 600, 0, -3, 6);  // sizes below 1 count as 1
  EXPECT_EQ(t.Width(), 1);
  std::vector<uint32_t> one(1);
  std::vector<uint32_t> white(800 * 600, 0x00FFFFFF);
  t.Make(white.data(), one.data());
  EXPECT_EQ(one[0], 0x00FFFFFFu);
}

// Blending a masked picture: e = mask >> 1, t' = (p e + t (127 - e)) >> 7 on
// every byte, over the rows and columns both have; no mask, no blend.
TEST(Thumbnail, BlendToPicture) {
  CThumbnail t;
  t.Setup(800, 600, 4, 2, 6);
  CPicture pic;
  pic.Init();
  ASSERT_TRUE(pic.Resize(6, 1));
  std::vector<uint32_t> thumb(8, 0xFF804000u);
  EXPECT_EQ(t.BlendToPicture(thumb.data(), &pic), 0);  // no valid mask
  EXPECT_EQ(thumb[0], 0xFF804000u);
  ASSERT_TRUE(pic.CreateMaskBuffer(6));
  const uint8_t masks[6] = {0, 1, 128, 255, 255, 255};
  for (int x = 0; x < 6; ++x) {
    pic.pixels[x] = 0x10FF2080u;
    pic.mask[x] = masks[x];
  }
  ASSERT_EQ(t.BlendToPicture(thumb.data(), &pic), 1);
  auto blend = [](uint32_t p, uint32_t d, uint32_t m) {
    uint32_t e = m >> 1, out = 0;
    for (int k = 0; k < 4; ++k)
      out |= ((((p >> (8 * k)) & 255) * e + ((d >> (8 * k)) & 255) * (127 - e)) >> 7) << (8 * k);
    return out;
  };
  EXPECT_EQ(thumb[0], blend(0x10FF2080u, 0xFF804000u, 0));
  EXPECT_EQ(thumb[0], 0xFD7F3F00u);
  EXPECT_EQ(thumb[2], blend(0x10FF2080u, 0xFF804000u, 128));
  EXPECT_EQ(thumb[3], 0x0FFD1F7Fu);
  EXPECT_EQ(thumb[4], 0xFF804000u);  // row 1 of the thumbnail: the picture has one row
}
