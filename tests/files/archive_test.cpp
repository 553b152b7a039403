// The archive and plain-folder file access: what OpenGameFile gives back for
// archives written by our own writer, and that damaged archives are refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/files/file_access.h"
#include "base/files/pack_archive.h"
#include "host/host_dialog.h"
#include "support/scratch.h"
#include "writers/archive_writer.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// Reads everything the stream gives, up to twice the stated size, so a
// stream that runs on into the next file shows up as extra bytes.
bool ReadGameFile(const char* path, std::string* out) {
  int64_t size = -1;
  FILE* f = OpenGameFile(path, &size);
  if (!f) return false;
  out->clear();
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0 && out->size() < static_cast<size_t>(2 * size + 16))
    out->append(buf, n);
  std::fclose(f);
  EXPECT_EQ(static_cast<int64_t>(out->size()), size) << path;
  return true;
}

// "表" is 0x95 0x5C: its trail byte is a backslash.
const std::string kKanjiFolder = "ev\\\x95\x5C\x8e\xa6";

std::vector<ArchiveSection> SampleSections() {
  std::vector<ArchiveSection> s;
  s.push_back({"spt", {{"sys.spt", Bytes("script bytes")}, {"empty.txt", {}}, {"cgVoice.xtx", Bytes("cv")}}});
  s.push_back({"dwq", {{"bg01.dwq", Bytes(std::string(5000, 'b'))}, {"BG02.DWQ", Bytes("upper")}}});
  s.push_back({"dwq\\an", {{"an123456.dwq", Bytes("anime")}}});
  s.push_back({kKanjiFolder, {{"\x95\x5C.txt", Bytes("kanji name")}}});
  s.push_back({"dwq", {{"bg01.dwq", Bytes("second section, never read")}, {"only2.dwq", Bytes("x")}}});
  return s;
}

class ArchiveTest : public ::testing::Test {
 protected:
  void UseArchive(const std::vector<uint8_t>& bytes) {
    dir_.Write("iospack.qoz", bytes);
    InitArchive();
  }
  ScratchDir dir_;
};

TEST_F(ArchiveTest, RoundTripFindsEveryFileByteForByte) {
  UseArchive(BuildArchive(SampleSections()));
  ASSERT_TRUE(g_bArchiveMode);
  struct Case {
    const char* path;
    const char* expect;  // null: not found
  } cases[] = {
      {"spt\\sys.spt", "script bytes"},
      {"SPT\\SYS.SPT", "script bytes"},
      {"spt\\empty.txt", ""},
      {"DWQ\\BG01.DWQ", nullptr},  // checked below for its length
      {"dwq\\bg02.dwq", "upper"},
      {"dwq\\an\\an123456.dwq", "anime"},
      {"DWQ\\AN\\AN123456.DWQ", "anime"},
      {"dwq\\only2.dwq", nullptr},   // second section of the same name is never searched
      {"debug.txt", nullptr},        // no folder: never in the archive
      {"dwq\\missing.dwq", nullptr},
      {"nosuch\\sys.spt", nullptr},
  };
  for (const Case& c : cases) {
    std::string got;
    const bool found = ReadGameFile(c.path, &got);
    if (std::string(c.path) == "DWQ\\BG01.DWQ") {
      ASSERT_TRUE(found);
      EXPECT_EQ(got, std::string(5000, 'b'));
      continue;
    }
    EXPECT_EQ(found, c.expect != nullptr) << c.path;
    if (found && c.expect) {
      EXPECT_EQ(got, c.expect) << c.path;
    }
  }
  std::string got;
  ASSERT_TRUE(ReadGameFile((kKanjiFolder + "\\\x95\x5C.txt").c_str(), &got));
  EXPECT_EQ(got, "kanji name");
}

TEST_F(ArchiveTest, FilesOnlyInFoldersAreNotFoundWhileTheArchiveIsUsed) {
  dir_.Write("spt/plain.txt", "plain");
  dir_.Write("spt/cgVoice.xtx", "plain");
  UseArchive(BuildArchive({{"dwq", {{"a.dwq", Bytes("a")}}}}));
  std::string got;
  EXPECT_FALSE(ReadGameFile("spt\\plain.txt", &got));
  EXPECT_EQ(CheckArchiveFile(), 0);
}

TEST_F(ArchiveTest, CheckArchiveFileNeedsTheArchive) {
  dir_.Write("spt/cgVoice.xtx", "plain");
  InitArchive();
  EXPECT_FALSE(g_bArchiveMode);
  EXPECT_EQ(CheckArchiveFile(), 0);
  UseArchive(BuildArchive(SampleSections()));
  EXPECT_EQ(CheckArchiveFile(), 1);
}

TEST_F(ArchiveTest, LongChainsInOneBucketAreWalked) {
  // 3000 names in 1024 buckets: most lookups walk an overflow chain.
  ArchiveSection s{"se", {}};
  for (int i = 0; i < 3000; ++i) {
    char name[32];
    std::snprintf(name, sizeof(name), "f%04d.vaw", i);
    s.files.push_back({name, Bytes(name)});
  }
  UseArchive(BuildArchive({s}));
  for (int i : {0, 1, 1023, 1024, 2999}) {
    char path[40];
    std::snprintf(path, sizeof(path), "se\\F%04d.VAW", i);
    std::string got;
    ASSERT_TRUE(ReadGameFile(path, &got)) << path;
    char expect[32];
    std::snprintf(expect, sizeof(expect), "f%04d.vaw", i);
    EXPECT_EQ(got, expect);
  }
}

TEST_F(ArchiveTest, StreamsStopAtTheEndOfTheirFileAndSeekWithinIt) {
  UseArchive(BuildArchive(SampleSections()));
  int64_t size = 0;
  FILE* f = OpenGameFile("dwq\\bg02.dwq", &size);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(size, 5);
  ASSERT_EQ(fseeko(f, 0, SEEK_END), 0);
  EXPECT_EQ(ftello(f), 5);
  ASSERT_EQ(fseeko(f, 2, SEEK_SET), 0);
  char buf[16] = {};
  EXPECT_EQ(std::fread(buf, 1, sizeof(buf), f), 3u);
  EXPECT_STREQ(buf, "per");
  std::fclose(f);
}

TEST_F(ArchiveTest, DamagedArchivesAreRefusedOnceAndTheFoldersUsed) {
  const std::vector<uint8_t> good = BuildArchive(SampleSections());
  dir_.Write("spt/sys.spt", "from the folder");
  // Every cut, at a step that meets each block, and every block's length
  // field made too large, and a count made huge.
  std::vector<std::vector<uint8_t>> bad;
  for (size_t cut = 0; cut < good.size(); cut += 7) bad.emplace_back(good.begin(), good.begin() + cut);
  for (size_t at : {size_t{0}, size_t{24}, size_t{64}, size_t{72}, size_t{104}, size_t{136}}) {
    std::vector<uint8_t> b = good;
    for (int i = 0; i < 8; ++i) b[at + i] = 0xFF;
    bad.push_back(b);
  }
  for (size_t i = 0; i < bad.size(); ++i) {
    ReleaseArchive();
    HostTakeBoxes();
    UseArchive(bad[i]);
    if (g_bArchiveMode) {
      // A cut in the last file's data can leave a consistent index only if
      // nothing was lost; anything else must have been refused.
      ADD_FAILURE() << "damaged archive " << i << " of " << bad.size() << " was used";
      continue;
    }
    const auto boxes = HostTakeBoxes();
    ASSERT_EQ(boxes.size(), 1u) << i;
    EXPECT_EQ(boxes[0].caption, "Error");
    std::string got;
    ASSERT_TRUE(ReadGameFile("spt\\sys.spt", &got));
    EXPECT_EQ(got, "from the folder");
  }
}

TEST(PackNameHash, GivesTheDocumentedValues) {
  EXPECT_EQ(PackNameHash("a"), 98);
  EXPECT_EQ(PackNameHash("abc"), 593);
  EXPECT_EQ(PackNameHash(""), 0);
  // High bytes count as unsigned; the sum wraps and bit 31 is dropped.
  EXPECT_EQ(PackNameHash("\xff"), 256);
  EXPECT_GE(PackNameHash(std::string(70000, '\xff').c_str()), 0);
}

class PlainFolderTest : public ::testing::Test {
 protected:
  ScratchDir dir_;
};

TEST_F(PlainFolderTest, NamesAreFoundWithoutRegardToCaseAndInUtf8) {
  dir_.Write("dwq/bg01.dwq", "bg");
  dir_.Write("Init/Game.xtx", "g");
  dir_.Write("ev/表示/表.txt", "utf8 on disk");
  std::string got;
  ASSERT_TRUE(ReadGameFile("DWQ\\BG01.DWQ", &got));
  EXPECT_EQ(got, "bg");
  ASSERT_TRUE(ReadGameFile("init\\game.xtx", &got));
  EXPECT_EQ(got, "g");
  ASSERT_TRUE(ReadGameFile((kKanjiFolder + "\\\x95\x5C.txt").c_str(), &got));
  EXPECT_EQ(got, "utf8 on disk");
}

TEST_F(PlainFolderTest, PathsOutsideTheDataAreRefused) {
  dir_.Write("inside/a.txt", "a");
  dir_.Write("secret.txt", "s");
  std::string got;
  for (const char* p : {"..\\secret.txt", "inside\\..\\secret.txt", "inside\\..\\..\\etc\\passwd", "\\etc\\passwd",
                        "/etc/passwd", "C:\\secret.txt"})
    EXPECT_FALSE(ReadGameFile(p, &got)) << p;
  EXPECT_TRUE(ReadGameFile("inside\\a.txt", &got));
}

TEST_F(PlainFolderTest, OpenFileWithSizeReportsFailures) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(OpenFileWithSize("no\\such\\file.sav", "rb"), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("open error:no\\such\\file.sav"), std::string::npos);
  FILE* f = OpenFileWithSize("new.sav", "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("abc", f);
  std::fclose(f);
  int64_t size = 0;
  f = OpenFileWithSize("new.sav", "rb", &size);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(size, 3);
  std::fclose(f);
}

}  // namespace
