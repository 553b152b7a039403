// The archive and plain-folder file access: what OpenGameFile gives back for
// archives written by our own writer, and that damaged archives are refused.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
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

// A miss is a developer's note (many opens are probes of optional files),
// never a line on standard output, which is the tools' data.
TEST_F(ArchiveTest, AFileNotInTheArchiveIsADebugNoteNamingIt) {
  UseArchive(BuildArchive(SampleSections()));
  HostTakeDebugLines();
  testing::internal::CaptureStdout();
  EXPECT_EQ(OpenGameFile("dwq\\missing.dwq"), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(HostTakeDebugLines(),
            std::vector<std::string>{"[openfile:: iospacktype open:ret err : ] dwq\\missing.dwq: not in the archive"});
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

// One section "spt" holding "a.txt" = "abc", laid out by hand block by
// block, so the reader is checked against the layout and not only against
// our writer. The section's stored offset is at byte 64.
std::vector<uint8_t> HandMadeArchive() {
  std::vector<uint8_t> b;
  auto u64 = [&](size_t at, uint64_t v) {
    if (b.size() < at + 8) b.resize(at + 8);
    for (int i = 0; i < 8; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  auto u32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  const size_t header = 72, section = 72, sectionHead = 40, folder = 68, names = 78, hash = 64 + 16 * 1024,
               table = 80;
  b.resize(header + sectionHead + folder + names + hash + table + 3);
  u64(0, header);
  u64(24, 1);
  u64(64, section);
  size_t at = section;
  u64(at, sectionHead);
  u64(at + 32, 1);
  at += sectionHead;
  u64(at, folder);
  std::memcpy(&b[at + 64], "spt", 4);
  at += folder;
  u64(at, names);
  u32(at + 24, 72);  // string area right after the one name slot
  u32(at + 64, 0);
  std::memcpy(&b[at + 72], "a.txt", 6);
  at += names;
  u64(at, hash);
  u32(at + 24, 1024);
  const uint32_t h = 5 + 1 * 'a' + 2 * '.' + 3 * 't' + 4 * 'x' + 5 * 't';  // n + sum (i+1) b[i]
  for (uint32_t j = 0; j < 1024; ++j) u32(at + 64 + 16 * j + 8, 0xFFFFFFFFu);
  u32(at + 64 + 16 * (h & 0x3FF), h);
  u32(at + 64 + 16 * (h & 0x3FF) + 4, 0);
  at += hash;
  u64(at, table);
  u64(at + 24, table);
  u64(at + 32, 3);
  u64(at + 64, 0);
  u64(at + 72, 3);
  at += table;
  std::memcpy(&b[at], "abc", 3);
  return b;
}

TEST_F(ArchiveTest, HandMadeArchiveIsReadAndAHugeSectionOffsetRefused) {
  EXPECT_EQ(PackNameHash("a.txt"), 5 + 1 * 'a' + 2 * '.' + 3 * 't' + 4 * 'x' + 5 * 't');
  UseArchive(HandMadeArchive());
  ASSERT_TRUE(g_bArchiveMode);
  std::string got;
  ASSERT_TRUE(ReadGameFile("SPT\\A.TXT", &got));
  EXPECT_EQ(got, "abc");
  // Offsets at the top of the 64-bit range used to wrap the bounds check.
  for (uint64_t offset : {uint64_t{0x7FFFFFFFFFFFFFFF}, uint64_t{0x7FFFFFFFFFFFFF00}, uint64_t{1} << 62}) {
    ReleaseArchive();
    HostTakeBoxes();
    std::vector<uint8_t> b = HandMadeArchive();
    for (int i = 0; i < 8; ++i) b[64 + i] = static_cast<uint8_t>(offset >> (8 * i));
    UseArchive(b);
    EXPECT_FALSE(g_bArchiveMode) << offset;
    EXPECT_EQ(HostTakeBoxes().size(), 1u);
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
  // A read of a file that is not there is a probe (no save yet): a debug
  // note, not a line on standard error.
  HostTakeDebugLines();
  testing::internal::CaptureStderr();
  EXPECT_EQ(OpenFileWithSize("no\\such\\file.sav", "rb"), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(HostTakeDebugLines(), std::vector<std::string>{"open error:no\\such\\file.sav (no such file)"});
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


// A file outside the scratch folder, removed with the test.
class OutsideFile {
 public:
  explicit OutsideFile(const std::string& bytes) {
    char tmpl[] = "/tmp/zav-outside-XXXXXX";
    const int fd = mkstemp(tmpl);
    path_ = tmpl;
    if (fd >= 0) {
      (void)!write(fd, bytes.data(), bytes.size());
      close(fd);
    }
  }
  ~OutsideFile() { unlink(path_.c_str()); }
  const std::string& Path() const { return path_; }
  std::string Read() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string path_;
};

std::string ReadPlain(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(PlainFolderTest, OnlyRegularFilesAreOpenedAndNothingWaitsOnAPipe) {
  dir_.MakeDir("spt");
  dir_.MakeDir("dwq/bg01.dwq");
  ASSERT_EQ(mkfifo("spt/pipe.xtx", 0600), 0);
  ASSERT_EQ(mkfifo("iospack.qoz", 0600), 0);
  std::string got;
  // Each of these used to block in open() for ever or open a folder.
  for (const char* p : {"spt\\pipe.xtx", "SPT\\PIPE.XTX", "dwq\\bg01.dwq", "spt"}) EXPECT_FALSE(ReadGameFile(p, &got)) << p;
  EXPECT_EQ(OpenFileWithSize("spt\\pipe.xtx", "rb"), nullptr);
  EXPECT_EQ(OpenFileWithSize("spt\\pipe.xtx", "ab"), nullptr);
  // A pipe as the archive is reported once and the folders are used.
  HostTakeBoxes();
  InitArchive();
  EXPECT_FALSE(g_bArchiveMode);
  const auto boxes = HostTakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("iospack.qoz"), std::string::npos);
}

TEST_F(PlainFolderTest, SymbolicLinksDoNotLeadOutOfTheGameFolder) {
  OutsideFile outside("outside the game");
  const std::string outsideDir = outside.Path() + "-dir";
  std::filesystem::create_directory(outsideDir);
  { std::ofstream(outsideDir + "/bgm01.wgq") << "outside folder"; }
  dir_.Write("dwq/real.dwq", "inside");
  dir_.MakeDir("sys");
  ASSERT_EQ(symlink(outside.Path().c_str(), "dwq/out.dwq"), 0);
  ASSERT_EQ(symlink("/etc/passwd", "dwq/passwd.dwq"), 0);
  ASSERT_EQ(symlink(outsideDir.c_str(), "bgm"), 0);
  ASSERT_EQ(symlink((dir_.Path() + "/dwq/real.dwq").c_str(), "dwq/alias.dwq"), 0);
  ASSERT_EQ(symlink("../dwq", "sys/pictures"), 0);
  std::string got;
  for (const char* p : {"dwq\\out.dwq", "DWQ\\OUT.DWQ", "dwq\\passwd.dwq", "bgm\\bgm01.wgq", "BGM\\BGM01.WGQ"})
    EXPECT_FALSE(ReadGameFile(p, &got)) << p;
  // Links that stay inside are followed.
  ASSERT_TRUE(ReadGameFile("dwq\\alias.dwq", &got));
  EXPECT_EQ(got, "inside");
  ASSERT_TRUE(ReadGameFile("sys\\pictures\\REAL.dwq", &got));
  EXPECT_EQ(got, "inside");
  // Nor are the program's own files read or written through such a link.
  testing::internal::CaptureStderr();
  EXPECT_EQ(OpenFileWithSize("dwq\\out.dwq", "rb"), nullptr);
  EXPECT_EQ(OpenFileWithSize("bgm\\new.sav", "wb"), nullptr);
  EXPECT_EQ(OpenFileWithSize("dwq\\out.dwq", "ab"), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("open error:bgm\\new.sav"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(outsideDir + "/new.sav"));
  EXPECT_EQ(outside.Read(), "outside the game");
  std::filesystem::remove_all(outsideDir);
}

TEST_F(PlainFolderTest, WritesReplaceTheFileWholeWhenClosed) {
  dir_.Write("save/Slot01.dat", "old bytes");
  FILE* f = OpenFileWithSize("SAVE\\slot01.DAT", "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("new", f);
  std::fflush(f);
  // Until the stream is closed the old file is whole.
  EXPECT_EQ(ReadPlain("save/Slot01.dat"), "old bytes");
  ASSERT_EQ(std::fclose(f), 0);
  EXPECT_EQ(ReadPlain("save/Slot01.dat"), "new");
  // One file, under its own name; no temporary left beside it.
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator("save")) {
    ++entries;
    EXPECT_EQ(e.path().filename(), "Slot01.dat");
  }
  EXPECT_EQ(entries, 1);
  // A "w+" stream reads back what it wrote, seeks and still lands whole.
  f = OpenFileWithSize("save\\slot02.dat", "w+b");
  ASSERT_NE(f, nullptr);
  std::fputs("abcdef", f);
  ASSERT_EQ(fseeko(f, 2, SEEK_SET), 0);
  char buf[4] = {};
  ASSERT_EQ(std::fread(buf, 1, 3, f), 3u);
  EXPECT_STREQ(buf, "cde");
  ASSERT_EQ(std::fclose(f), 0);
  EXPECT_EQ(ReadPlain("save/slot02.dat"), "abcdef");
  // A link in place of the file is replaced, never written through.
  OutsideFile outside("keep me");
  ASSERT_EQ(symlink(outside.Path().c_str(), "save/slot03.dat"), 0);
  f = OpenFileWithSize("save\\slot03.dat", "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("slot", f);
  ASSERT_EQ(std::fclose(f), 0);
  EXPECT_EQ(outside.Read(), "keep me");
  EXPECT_EQ(ReadPlain("save/slot03.dat"), "slot");
  // Appending writes in place.
  f = OpenFileWithSize("save\\log.txt", "ab");
  ASSERT_NE(f, nullptr);
  std::fputs("one", f);
  std::fclose(f);
  f = OpenFileWithSize("save\\log.txt", "ab");
  ASSERT_NE(f, nullptr);
  std::fputs("two", f);
  std::fclose(f);
  EXPECT_EQ(ReadPlain("save/log.txt"), "onetwo");
}

TEST_F(PlainFolderTest, WritePathsFollowTheReadRules) {
  dir_.MakeDir("save");
  testing::internal::CaptureStderr();
  for (const char* p : {"..\\x.sav", "save\\..\\..\\x.sav", "C:\\x.sav", "nofolder\\x.sav", "save\\"})
    EXPECT_EQ(OpenFileWithSize(p, "wb"), nullptr) << p;
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("open error:..\\x.sav"), std::string::npos);
  EXPECT_NE(err.find("open error:nofolder\\x.sav (its folder does not exist)"), std::string::npos) << err;
  EXPECT_FALSE(std::filesystem::exists("../x.sav"));
  // The program's own absolute folders are allowed.
  const std::string abs = dir_.Path() + "/save/abs.sav";
  FILE* f = OpenFileWithSize(abs.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("abs", f);
  ASSERT_EQ(std::fclose(f), 0);
  EXPECT_EQ(ReadPlain("save/abs.sav"), "abs");
}

TEST_F(PlainFolderTest, AFileAddedAfterAFailedLookupIsFound) {
  dir_.Write("dwq/a.dwq", "a");
  std::string got;
  EXPECT_FALSE(ReadGameFile("dwq\\B.DWQ", &got));
  dir_.Write("dwq/b.dwq", "b");
  ASSERT_TRUE(ReadGameFile("dwq\\B.DWQ", &got));
  EXPECT_EQ(got, "b");
  // Also in a folder whose listing is old enough to be kept.
  const timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, "dwq", past, 0), 0);
  EXPECT_FALSE(ReadGameFile("dwq\\C.DWQ", &got));
  dir_.Write("dwq/c.dwq", "c");
  ASSERT_TRUE(ReadGameFile("dwq\\C.DWQ", &got));
  EXPECT_EQ(got, "c");
}

}  // namespace
