// Picture packs: the index reader and its search, generations, prefix slots,
// the 64-bit offsets and the fall-backs to the plain file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/files/file_access.h"
#include "base/graphics/dwq_load_shared.h"
#include "base/graphics/dwq_pack_index.h"
#include "base/graphics/dwq_pack_tables.h"
#include "base/graphics/picture.h"
#include "base/graphics/picture_load.h"
#include "host/host_dialog.h"
#include "picture_files/picture_fixtures.h"
#include "support/scratch.h"
#include "writers/archive_writer.h"
#include "writers/dwq_writer.h"

namespace {

// A one-colour picture, so that which file was read shows in pixel 0.
std::vector<uint8_t> Solid(uint32_t colour, int w = 6, int h = 4) {
  return PlainDwq(w, h, colour, false);
}

class PicturePack : public PictureFolderTest {
 protected:
  void WritePack(const std::string& prefix, int gen, std::vector<DwqPackEntry> entries, bool wide = false,
                 bool scramble32 = false) {
    std::vector<uint8_t> gtb, gpk;
    size_t n = entries.size();
    BuildDwqPack(std::move(entries), wide, &gtb, &gpk);
    if (scramble32)  // the 32-bit offsets must not be used
      for (size_t i = 0; i < n; ++i) gtb[4 + 4 * n + 4 * i] ^= 0x5A;
    dir_.Write("dwq/" + prefix + std::to_string(gen) + ".gtb", gtb);
    dir_.Write("dwq/" + prefix + std::to_string(gen) + ".gpk", gpk);
  }
  // Loads and returns pixel 0, or 1 when the load failed.
  uint32_t Load(const char* name, bool* from_pack = nullptr) {
    CPicture pic;
    pic.Init();
    if (!pic.LoadDWQ(name, 0)) return 1;
    if (from_pack) *from_pack = pic.fromPack;
    return pic.pixels[0];
  }
};

std::vector<uint8_t> Bytes(std::initializer_list<int> v) {
  std::vector<uint8_t> o;
  for (int b : v) o.push_back(static_cast<uint8_t>(b));
  return o;
}

}  // namespace

// The search finds every name of sorted indexes of 1 to 9 entries and none
// of the names between or around them.
TEST(DwqPackIndex, SearchFindsEveryEntry) {
  for (int n = 1; n <= 9; ++n) {
    std::vector<DwqPackEntry> entries;
    for (int i = 0; i < n; ++i) entries.push_back({"b" + std::to_string(i) + "b", {static_cast<uint8_t>(i)}});
    std::vector<uint8_t> gtb, gpk;
    BuildDwqPack(entries, n % 2 == 0, &gtb, &gpk);
    CDwqPackIndex index;
    ASSERT_TRUE(index.Load(gtb));
    ASSERT_EQ(index.Count(), n);
    EXPECT_EQ(index.Has64BitOffsets(), n % 2 == 0);
    for (int i = 0; i < n; ++i) {
      std::string key = "b" + std::to_string(i) + "b";
      int64_t at = index.Find(key.c_str());
      ASSERT_EQ(at, i) << key << " in " << n;
      EXPECT_EQ(index.Offset(at), static_cast<uint64_t>(i));
      EXPECT_EQ(index.Find(("b" + std::to_string(i) + "a").c_str()), -1);
      EXPECT_EQ(index.Find(("b" + std::to_string(i) + "c").c_str()), -1);
    }
    EXPECT_EQ(index.Find("a"), -1);
    EXPECT_EQ(index.Find("z"), -1);
    EXPECT_EQ(index.Find(""), -1);
  }
  CDwqPackIndex empty;
  ASSERT_TRUE(empty.Load(Bytes({0, 0, 0, 0})));
  EXPECT_EQ(empty.Find("a"), -1);
}

// Indexes whose tables or names lie outside their bytes are refused.
TEST(DwqPackIndex, RefusesDamagedIndexes) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"short count", Bytes({1, 0, 0})},
      {"tables past the end", Bytes({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
      {"huge count", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0})},
      {"name offset outside", Bytes({1, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 'a', 0})},
      {"name without its NUL", Bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'a', 'b'})},
      {"no name area", Bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
      {"64-bit offsets overlapping the tables",
       Bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 'o', 'v', 'e', 'r', '2', 'G', '!', 0})},
  };
  for (const Case& c : cases) {
    CDwqPackIndex index;
    std::string error;
    EXPECT_FALSE(index.Load(c.bytes, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_EQ(index.Count(), 0) << c.what;
    EXPECT_EQ(index.Find("a"), -1) << c.what;
  }
}

// Slot matching and keys: the match text ignores ASCII case, "sc" and "sm"
// match under "sys\", the key is the part after the last backslash (never
// the second byte of a two-byte character), lower-cased, at most 254 bytes.
TEST(DwqPackIndex, SlotsAndKeys) {
  EXPECT_EQ(CDwqPackTables::MatchSlot("ta_a"), 0);
  EXPECT_EQ(CDwqPackTables::MatchSlot("BG01"), 1);
  EXPECT_EQ(CDwqPackTables::MatchSlot("ev"), 2);
  EXPECT_EQ(CDwqPackTables::MatchSlot("sys\\sc_button"), 3);
  EXPECT_EQ(CDwqPackTables::MatchSlot("SYS\\SM01"), 4);
  EXPECT_EQ(CDwqPackTables::MatchSlot("sys\\button"), 5);
  EXPECT_EQ(CDwqPackTables::MatchSlot("sc_button"), -1);
  EXPECT_EQ(CDwqPackTables::MatchSlot("b"), -1);
  EXPECT_EQ(CDwqPackTables::MatchSlot(""), -1);
  char key[CDwqPackTables::kMaxKeyBytes + 1];
  ASSERT_TRUE(CDwqPackTables::MakeKey("sys\\SC_Button", key));
  EXPECT_STREQ(key, "sc_button");
  // "\x95\x5c" is one two-byte character whose second byte is a backslash.
  ASSERT_TRUE(CDwqPackTables::MakeKey("ev\\EV\x95\x5c" "A", key));
  EXPECT_STREQ(key, "ev\x95\x5c" "a");
  ASSERT_TRUE(CDwqPackTables::MakeKey("noslash", key));
  EXPECT_STREQ(key, "noslash");
  EXPECT_TRUE(CDwqPackTables::MakeKey(std::string(254, 'a').c_str(), key));
  EXPECT_FALSE(CDwqPackTables::MakeKey(std::string(255, 'a').c_str(), key));
}

// A picture in generations 0 and 2 is read from 2; keys are lower-cased; a
// name of the slot that no generation holds, and a name of no slot, come
// from the plain files; without the pack level the packs are not used.
TEST_F(PicturePack, GenerationsAndSlots) {
  WritePack("bg", 0, {{"bg01", Solid(0x111111)}, {"bg02", Solid(0x222222)}});
  WritePack("bg", 2, {{"BG01", Solid(0x333333)}});
  WritePack("sc", 1, {{"sc_button", Solid(0x444444)}});
  WritePack("sys", 0, {{"button", Solid(0x555555)}});
  dir_.Write("dwq/bg01.dwq", Solid(0x999999));
  dir_.Write("dwq/bg03.dwq", Solid(0x666666));
  dir_.Write("dwq/sc_button.dwq", Solid(0x777777));
  dir_.Write("dwq/ta_nowhere.dwq", Solid(0x888888));

  CPicture none;
  none.Init();
  ASSERT_EQ(none.LoadDWQ("bg01", 0), 1);  // no pack level yet: the plain file
  EXPECT_EQ(none.pixels[0], 0x999999u);
  EXPECT_FALSE(none.fromPack);

  SetDwqPackLevel(3);
  LoadDwqPackTables();
  bool from_pack = false;
  EXPECT_EQ(Load("bg01", &from_pack), 0x333333u);
  EXPECT_TRUE(from_pack);
  EXPECT_EQ(Load("BG02", &from_pack), 0x222222u);
  EXPECT_TRUE(from_pack);
  EXPECT_EQ(Load("bg03", &from_pack), 0x666666u);
  EXPECT_FALSE(from_pack);
  EXPECT_EQ(Load("sys\\sc_button", &from_pack), 0x444444u);
  EXPECT_TRUE(from_pack);
  EXPECT_EQ(Load("sc_button", &from_pack), 0x777777u);
  EXPECT_FALSE(from_pack);
  EXPECT_EQ(Load("sys\\Button", &from_pack), 0x555555u);
  EXPECT_EQ(Load("ta_nowhere", &from_pack), 0x888888u);
  EXPECT_FALSE(from_pack);

  // Loading BG01 after bg01 reads again: with the packs gone it fails.
  CPicture pic;
  pic.Init();
  ASSERT_EQ(pic.LoadDWQ("bg01", 0), 1);
  std::remove("dwq/bg2.gpk");
  std::remove("dwq/bg01.dwq");
  EXPECT_EQ(pic.LoadDWQ("bg01", 0), 1);
  EXPECT_EQ(pic.LoadDWQ("BG01", 0), 0);
}

// An index ending in 8 zero bytes and "over2G!" uses its 64-bit offsets.
TEST_F(PicturePack, SixtyFourBitOffsets) {
  WritePack("ev", 0, {{"ev01", Solid(0x010203, 9, 9)}, {"ev02", Solid(0x040506, 3, 2)}, {"ev03", Solid(0x070809)}},
            true, true);
  SetDwqPackLevel(1);
  LoadDwqPackTables();
  ASSERT_NE(DwqPackTables(), nullptr);
  ASSERT_NE(DwqPackTables()->Index(0, 2), nullptr);
  EXPECT_TRUE(DwqPackTables()->Index(0, 2)->Has64BitOffsets());
  EXPECT_EQ(Load("ev01"), 0x010203u);
  EXPECT_EQ(Load("ev02"), 0x040506u);
  EXPECT_EQ(Load("ev03"), 0x070809u);
}

// A missing ".gpk", or an entry past its end, falls back to the plain file;
// a pack entry's data end at the next entry, so a cut mask fails instead of
// reading its neighbour.
TEST_F(PicturePack, FallBacksAndEntryBounds) {
  SetDwqLoadErrorSwitch(1);
  WritePack("ta", 0, {{"ta01", Solid(0x121212)}});
  std::remove("dwq/ta0.gpk");
  dir_.Write("dwq/ta01.dwq", Solid(0xABCDEF));

  std::vector<uint8_t> gtb, gpk;
  BuildDwqPack({{"ev01", Solid(0x131313)}}, false, &gtb, &gpk);
  gtb[10] = 0x70;  // offset far past the data
  dir_.Write("dwq/ev0.gtb", gtb);
  dir_.Write("dwq/ev0.gpk", gpk);
  dir_.Write("dwq/ev01.dwq", Solid(0xFEDCBA));

  DwqImage masked = FixtureImage(37, 23, true);
  std::vector<uint8_t> good = BuildDwq(DwqKind::kBmpPacked, masked);
  std::vector<uint8_t> cut(good.begin(), good.end() - 40);
  WritePack("bg", 0, {{"bg01", cut}, {"bg02", good}, {"bg03", good}});

  SetDwqPackLevel(1);
  LoadDwqPackTables();
  bool from_pack = true;
  EXPECT_EQ(Load("ta01", &from_pack), 0xABCDEFu);
  EXPECT_FALSE(from_pack);
  EXPECT_EQ(Load("ev01", &from_pack), 0xFEDCBAu);
  EXPECT_FALSE(from_pack);
  EXPECT_TRUE(HostTakeBoxes().empty());  // silently

  EXPECT_EQ(Load("bg01"), 1u);
  EXPECT_EQ(HostTakeBoxes().size(), 1u);
  CPicture pic;
  pic.Init();
  ASSERT_EQ(pic.LoadDWQ("bg02", 0), 1);  // the last one but one: bounded by bg03
  ASSERT_EQ(pic.LoadDWQ("bg03", 0), 1);  // the last one: to the end of the file
  EXPECT_TRUE(pic.MaskUsable());
}

// Inside the archive: the pack index, the pack data (reached by seeking in
// the archive's stream) and a plain picture file.
TEST_F(PicturePack, FromTheArchive) {
  std::vector<uint8_t> gtb, gpk;
  DwqImage masked = FixtureImage(37, 23, true);
  BuildDwqPack({{"bg01", Solid(0x101010)}, {"bg02", BuildDwq(DwqKind::kPng, masked)}, {"bg03", Solid(0x303030)}},
               false, &gtb, &gpk);
  ArchiveSection dwq{"dwq", {{"bg0.gtb", gtb}, {"bg0.gpk", gpk}, {"ev01.dwq", Solid(0x404040)}}};
  dir_.Write("iospack.qoz", BuildArchive({dwq}));
  InitArchive();
  ASSERT_TRUE(g_bArchiveMode);
  SetDwqPackLevel(1);
  LoadDwqPackTables();
  bool from_pack = false;
  EXPECT_EQ(Load("bg03", &from_pack), 0x303030u);
  EXPECT_TRUE(from_pack);
  EXPECT_EQ(Load("bg01"), 0x101010u);
  CPicture pic;
  pic.Init();
  ASSERT_EQ(pic.LoadDWQ("BG02", 0), 1);
  EXPECT_EQ(std::vector<uint32_t>(pic.pixels, pic.pixels + masked.px.size()), masked.px);
  EXPECT_EQ(std::vector<uint8_t>(pic.mask, pic.mask + masked.mask.size()), masked.mask);
  EXPECT_EQ(Load("ev01", &from_pack), 0x404040u);
  EXPECT_FALSE(from_pack);
  ReleaseArchive();
}
