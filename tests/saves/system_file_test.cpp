// The system file: its layout as fixed by the format (a file made here byte
// by byte loads with the expected values), the flag group sizes, the
// accessors at their limits, short and damaged files, and the fallbacks.
#include "saves/common_system_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "host/host_dialog.h"
#include "host/host_text.h"
#include "saves/save_folder.h"
#include "support/scratch.h"

namespace {

void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t Get32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

// The blocks as the format lists them: file offset, size, id, name.
struct Block {
  size_t offset;
  uint32_t size, id;
  const char* name;
};
const Block kLayout[14] = {
    {0, 64, 0, "FILE INFO"},         {64, 2048, 1, "SYSTEM DATA"},  {2112, 32800, 5, "MES FLAG"},
    {34912, 544, 6, "SYSTEMVAR"},    {35456, 1312, 7, "CGFLAG"},    {36768, 2080, 8, "SCENEFLAG"},
    {38848, 16416, 9, "FILMFLAG"},   {55264, 1056, 10, "VOICEFLAG"}, {56320, 1056, 11, "MOVIEFLAG"},
    {57376, 1056, 12, "MUSICFLAG"},  {58432, 6432, 13, "OKIKAE"},   {64864, 4128, 14, "ACHIEVEMENT"},
    {68992, 4128, 15, "TERM"},       {73120, 65568, 16, "CHARAVOICEFLAG"},
};

// A file of the format's 138688 bytes: every header written from the table
// (blank-padded names), FILE INFO counting the given number of blocks.
std::vector<uint8_t> HandMadeFile(uint32_t block_count = 14) {
  std::vector<uint8_t> b(138688, 0);
  for (const Block& k : kLayout) {
    Put32(b, k.offset, k.size);
    Put32(b, k.offset + 4, k.id);
    std::memset(&b[k.offset + 16], ' ', 15);
    std::memcpy(&b[k.offset + 16], k.name, std::strlen(k.name));
    b[k.offset + 31] = 0;
  }
  Put32(b, 32, block_count);
  return b;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A scratch folder with the type-0 save folder "sav" made in it.
struct SaveFolder {
  SaveFolder() {
    SetUpSaveFolder(0, nullptr, nullptr);
    HostSetBoxEcho(false);
    HostTakeBoxes();
  }
  ~SaveFolder() { HostSetBoxEcho(true); }
  ScratchDir dir;
};

TEST(SystemFile, AFileMadeFromTheLayoutLoadsItsValues) {
  SaveFolder folder;
  std::vector<uint8_t> b = HandMadeFile();
  const size_t data = 96;  // SYSTEM DATA's body
  Put32(b, data + 104, 5);    // setting 105, message speed
  Put32(b, data + 144, 40);   // setting 100, music volume
  Put32(b, data + 52, 1);     // setting 4, full screen
  Put32(b, data + 1936, 77);  // setting 108, total volume
  Put32(b, data + 1760 + 4 * 3, 9);  // setting 303
  Put32(b, data + 1924, 6);   // last saved slot
  std::memcpy(&b[data + 192], "Yamada", 7);
  // Value k = 7 lies in word 1, bits 5..9: -3 is 0b11101.
  Put32(b, data + 1392 + 4, 0x1Du << 5);
  Put32(b, 34912 + 32 + 4 * 10, 1234);  // game variable 210
  // Script 1, message 5 with 64 scripts: bit 4096 + 5 of MES FLAG.
  b[2112 + 32 + (4096 + 5) / 8] = static_cast<uint8_t>(1 << ((4096 + 5) % 8));
  // CG group 2, picture 3 with 20 lists: bit 2 x 512 + 3.
  b[35456 + 32 + (1024 + 3) / 8] = static_cast<uint8_t>(1 << ((1024 + 3) % 8));
  Put32(b, 55264 + 32 + 4 * 17, 1);      // voice entry 17
  Put32(b, 57376 + 32 + 4 * 2, 12);      // music piece 2, twelve plays
  std::memcpy(&b[58432 + 32 + 64 * 3], "okikae", 7);
  Put32(b, 64864 + 32 + 4 * 1023, 55);   // achievement 1023
  Put32(b, 68992 + 32 + 4 * 8, 3);       // term 8 unlocked and read
  b[73120 + 32 + 0x7FFFF / 8] = 0x80;    // the last character-voice bit
  WriteFile("sav/sysfile.sav", b);

  CCommonSystemFile file(64, 20);
  EXPECT_EQ(file.Load(1), 1);
  EXPECT_TRUE(HostTakeBoxes().empty());
  EXPECT_EQ(file.messageSpeed, 5);
  EXPECT_EQ(*file.Setting(105), 5);
  EXPECT_EQ(*file.Setting(100), 40);
  EXPECT_EQ(file.fullScreen, 1);
  EXPECT_EQ(*file.Setting(108), 77);
  EXPECT_EQ(*file.Setting(303), 9);
  EXPECT_EQ(file.lastSavedSlot, 6);
  EXPECT_STREQ(file.familyName, "Yamada");
  EXPECT_EQ(file.GetCharaVoiceVolume(7), -3);
  EXPECT_EQ(file.systemVars[10], 1234);
  EXPECT_TRUE(file.CheckMessageFlag(1, 5));
  EXPECT_FALSE(file.CheckMessageFlag(1, 4));
  EXPECT_FALSE(file.CheckMessageFlag(0, 5));
  EXPECT_TRUE(file.CheckCGFlag(2, 3));
  EXPECT_TRUE(file.CheckVoiceFlag(17));
  EXPECT_EQ(file.CheckMusicFlag(2), 1);
  EXPECT_EQ(file.CountMusicPlay(2), 13);
  EXPECT_STREQ(file.GetOkikaeText(3), "okikae");
  EXPECT_EQ(file.GetAchievementValue(1023), 55);
  EXPECT_TRUE(file.CheckTermFlag(8));
  EXPECT_TRUE(file.CheckTermReadFlag(8));
  EXPECT_TRUE(file.CheckCharaVoiceFlag(0x7FFFF));
  EXPECT_EQ(file.Setting(109), nullptr);
  EXPECT_EQ(file.Setting(316), nullptr);
}

TEST(SystemFile, TheWrittenFileHasTheLayoutsHeadersAndDefaults) {
  SaveFolder folder;
  CCommonSystemFile file;
  file.SetDefault();
  ASSERT_EQ(file.Save(1), 1);
  const std::vector<uint8_t> b = ReadBinaryFile("sav/sysfile.sav");
  ASSERT_EQ(b.size(), 138688u);
  const std::vector<uint8_t> hand = HandMadeFile();
  for (const Block& k : kLayout)
    EXPECT_EQ(0, std::memcmp(&b[k.offset], &hand[k.offset], 32)) << k.name;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[16])), "FILE INFO      ");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[73120 + 16])), "CHARAVOICEFLAG ");
  EXPECT_EQ(Get32(&b[32]), 14u);
  const struct {
    size_t offset;
    uint32_t value;
  } defaults[] = {
      {40, 800}, {44, 600}, {48, 16}, {52, 0}, {60, 1},  // one save so far
      {64, 30}, {68, 70}, {72, 60}, {76, 80}, {80, 60}, {84, 80}, {88, 70}, {92, 80}, {96, 1}, {100, 1},
      {104, 2}, {108, 0}, {132, 0}, {144, 90}, {148, 90}, {152, 90}, {156, 90}, {160, 1}, {164, 1},
      {168, 1}, {172, 1}, {180, 90}, {184, 1}, {188, 50}, {1900, 0}, {1904, 2}, {1908, 0}, {1912, 2},
      {1924, 0}, {1932, 0}, {1936, 90}, {1940, 1}, {1944, 0}, {1948, 0},
  };
  for (const auto& d : defaults) EXPECT_EQ(Get32(&b[96 + d.offset]), d.value) << "SYSTEM DATA +" << d.offset;
  EXPECT_STREQ(reinterpret_cast<const char*>(&b[96 + 224]), SjisLiteral("ＭＳ ゴシック"));
  // The save time is the local time: a plausible year and month.
  EXPECT_GE(Get32(&b[96]), 2000u);
  EXPECT_GE(Get32(&b[100]), 1u);
  EXPECT_LE(Get32(&b[100]), 12u);
}

TEST(SystemFile, SaveLoadSaveGivesTheSameBytesButTimeAndCount) {
  SaveFolder folder;
  CCommonSystemFile a;
  a.SetDefault();
  a.SetMessageFlag(3, 100);
  a.SetFilmFlag(2, 7);
  a.SetOkikaeText(0, "name");
  a.MakeIdentityStamp(0);
  a.musicVolume = 12;
  ASSERT_EQ(a.Save(0), 1);
  const std::vector<uint8_t> first = ReadBinaryFile("sav/sysfile.sav");
  CCommonSystemFile b;
  ASSERT_EQ(b.Load(0), 1);
  ASSERT_EQ(b.Save(0), 1);
  std::vector<uint8_t> second = ReadBinaryFile("sav/sysfile.sav");
  ASSERT_EQ(second.size(), first.size());
  EXPECT_EQ(Get32(&second[96 + 60]), Get32(&first[96 + 60]) + 1);
  // Apart from the time stamp and the save count the bytes are the same.
  std::memcpy(&second[96], &first[96], 32);
  std::memcpy(&second[96 + 60], &first[96 + 60], 4);
  EXPECT_TRUE(second == first);
  // A count read at the int limit stays there.
  b.saveCount = INT32_MAX;
  ASSERT_EQ(b.Save(0), 1);
  EXPECT_EQ(Get32(&ReadBinaryFile("sav/sysfile.sav")[96 + 60]), static_cast<uint32_t>(INT32_MAX));
  ASSERT_EQ(b.Save(0), 1);
  EXPECT_EQ(b.saveCount, INT32_MAX);
}

TEST(SystemFile, FlagGroupSizesFollowTheScriptAndListCounts) {
  const struct {
    int scripts, lists, message, film, cg, movie;
  } cases[] = {
      {64, 20, 4096, 2048, 512, 384}, {2, 20, 131072, 65536, 512, 384}, {100, 1, 2048, 1024, 8192, 8192},
      {256, 256, 1024, 512, 32, 32},  {3, 2, 65536, 32768, 4096, 4096}, {129, 160, 1024, 512, 64, 32},
      {1, 0, 131072, 65536, 8192, 8192},  // below the range: clamped to 2 and 1
  };
  for (const auto& c : cases) {
    CCommonSystemFile f(c.scripts, c.lists);
    EXPECT_EQ(f.MessageBitsPerScript(), c.message) << c.scripts;
    EXPECT_EQ(f.FilmBitsPerScript(), c.film) << c.scripts;
    EXPECT_EQ(f.CGBitsPerGroup(), c.cg) << c.lists;
    EXPECT_EQ(f.MovieBitsPerGroup(), c.movie) << c.lists;
    // The last bit of the last group is inside its block; one more is not.
    f.SetMessageFlag(f.ScriptGroups() - 1, c.message - 1);
    EXPECT_TRUE(f.CheckMessageFlag(f.ScriptGroups() - 1, c.message - 1));
    f.SetCGFlag(f.PictureGroups() - 1, c.cg - 1);
    EXPECT_TRUE(f.CheckCGFlag(f.PictureGroups() - 1, c.cg - 1));
    f.SetMovieFlag(f.PictureGroups() - 1, c.movie - 1);
    EXPECT_TRUE(f.CheckMovieFlag(f.PictureGroups() - 1, c.movie - 1));
  }
}

TEST(SystemFile, AccessorsKeepToTheirRanges) {
  CCommonSystemFile f(64, 20);
  f.SetDefault();
  const std::vector<uint8_t> before(f.Image(), f.Image() + CCommonSystemFile::kFileBytes);
  // Out of range: nothing changes, tests answer 0.
  f.SetCGFlag(20, 0);
  f.SetCGFlag(0, 512);
  f.SetCGFlag(-1, 0);
  f.SetFilmFlag(64, 0);
  f.SetFilmFlag(0, -1);
  f.SetMessageFlag(0, 4096);
  f.SetMovieFlag(0, 384);
  f.SetVoiceFlag(256);
  f.SetVoiceFlag(-1);
  EXPECT_EQ(f.CountMusicPlay(256), 0);
  f.SetCharaVoiceVolume(72, 5);
  f.SetOkikaeText(100, "x");
  f.SetAchievementValue(1024, 1);
  f.SetAchievementValue(-1, 1);
  f.SetTermFlag(1024, 1);
  f.SetTermReadFlag(-1, 1);
  f.SetCharaVoiceFlag(0x80000, 1);
  f.SetCharaVoiceFlag(-1, 1);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), f.Image()));
  EXPECT_EQ(f.CheckCGFlag(0, 512), 0);
  EXPECT_EQ(f.CheckVoiceFlag(300), 0);
  EXPECT_EQ(f.GetCharaVoiceVolume(72), 0);
  EXPECT_EQ(f.GetOkikaeText(100), nullptr);
  EXPECT_EQ(f.GetAchievementValue(1024), 0);
  EXPECT_EQ(f.CheckTermFlag(1024), 0);
  EXPECT_EQ(f.CheckCharaVoiceFlag(0x80000), 0);

  // The play counter stops at 9999.
  for (int i = 0; i < 10005; ++i) f.CountMusicPlay(4);
  EXPECT_EQ(f.CountMusicPlay(4), 9999);
  // Five-bit values: -3 at k = 7 in word 1, bits 5..9; neighbours untouched.
  f.SetCharaVoiceVolume(6, 15);
  f.SetCharaVoiceVolume(7, -3);
  f.SetCharaVoiceVolume(8, -16);
  EXPECT_EQ(Get32(f.Image() + 96 + 1392 + 4), 15u | 0x1Du << 5 | 0x10u << 10);
  EXPECT_EQ(f.GetCharaVoiceVolume(6), 15);
  EXPECT_EQ(f.GetCharaVoiceVolume(7), -3);
  EXPECT_EQ(f.GetCharaVoiceVolume(8), -16);
  // Replacement texts: at most 32 bytes, never half a double-byte character.
  f.SetOkikaeText(1, "0123456789012345678901234567890123456789");
  EXPECT_STREQ(f.GetOkikaeText(1), "01234567890123456789012345678901");
  std::string kana = "a";
  for (int i = 0; i < 20; ++i) kana += SjisLiteral("あ");
  f.SetOkikaeText(2, kana.c_str());
  EXPECT_EQ(std::strlen(f.GetOkikaeText(2)), 31u);
  // Term bits set and clear independently.
  f.SetTermFlag(5, 1);
  f.SetTermReadFlag(5, 1);
  f.SetTermFlag(5, 0);
  EXPECT_FALSE(f.CheckTermFlag(5));
  EXPECT_TRUE(f.CheckTermReadFlag(5));
  // The stamp: kept when asked to and one exists.
  EXPECT_EQ(f.MakeIdentityStamp(1), 1);
  uint8_t stamp[16];
  std::memcpy(stamp, f.identity, 16);
  EXPECT_EQ(f.MakeIdentityStamp(1), 0);
  EXPECT_EQ(0, std::memcmp(stamp, f.identity, 16));
  EXPECT_EQ(f.MakeIdentityStamp(0), 1);
  EXPECT_NE(0, std::memcmp(stamp, f.identity, 16));
  EXPECT_EQ(f.identity[6] >> 4, 4);
}

// FILE INFO's count includes itself: four blocks are FILE INFO to
// SYSTEMVAR.
TEST(SystemFile, AFileCountingFourBlocksKeepsTheDefaultsOfTheRest) {
  SaveFolder folder;
  std::vector<uint8_t> b = HandMadeFile(4);
  Put32(b, 34912 + 32, 99);                // SYSTEMVAR: read
  b[35456 + 32] = 1;                       // CGFLAG: not read
  Put32(b, 64864 + 32, 7);                 // ACHIEVEMENT: not read
  WriteFile("sav/sysfile.sav", b);
  CCommonSystemFile f;
  EXPECT_EQ(f.Load(1), 1);
  EXPECT_EQ(f.systemVars[0], 99);
  EXPECT_FALSE(f.CheckCGFlag(0, 0));
  EXPECT_EQ(f.GetAchievementValue(0), 0);
}

TEST(SystemFile, AShortFileReadsTheBlocksItHolds) {
  SaveFolder folder;
  std::vector<uint8_t> b = HandMadeFile();
  Put32(b, 96 + 144, 33);
  Put32(b, 34912 + 32, 5);
  b.resize(35456);  // ends after SYSTEMVAR
  WriteFile("sav/sysfile.sav", b);
  CCommonSystemFile f;
  EXPECT_EQ(f.Load(1), 1);
  EXPECT_EQ(f.musicVolume, 33);
  EXPECT_EQ(f.systemVars[0], 5);
}

// Files that do not hold together: the copy in the data is read instead
// when there is one, else the defaults; one line tells of it, no box is
// shown, and nothing of the damaged file is taken.
TEST(SystemFile, ADamagedFileFallsBackToTheCopyThenToTheDefaults) {
  const struct {
    const char* what;
    void (*spoil)(std::vector<uint8_t>&);
  } cases[] = {
      {"cut inside a header", [](std::vector<uint8_t>& b) { b.resize(2112 + 20); }},
      {"a block id flipped", [](std::vector<uint8_t>& b) { b[2112 + 4] ^= 0x10; }},
      {"a size below the header", [](std::vector<uint8_t>& b) { Put32(b, 64, 31); }},
      {"a size of zero", [](std::vector<uint8_t>& b) { Put32(b, 34912, 0); }},
      {"a size far beyond the file", [](std::vector<uint8_t>& b) { Put32(b, 64, 0x7FFFFFF0); }},
      {"FILE INFO counting no blocks", [](std::vector<uint8_t>& b) { Put32(b, 32, 0); }},
      {"FILE INFO counting minus one", [](std::vector<uint8_t>& b) { Put32(b, 32, 0xFFFFFFFF); }},
      {"a size one too long shifts the next header", [](std::vector<uint8_t>& b) { Put32(b, 64, 2049); }},
      {"another file altogether", [](std::vector<uint8_t>& b) { std::fill(b.begin(), b.end(), 0xAB); }},
      {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
  };
  for (const bool with_copy : {true, false}) {
    for (const auto& c : cases) {
      SaveFolder folder;
      std::vector<uint8_t> b = HandMadeFile();
      Put32(b, 96 + 144, 11);  // music volume, not to be taken
      c.spoil(b);
      WriteFile("sav/sysfile.sav", b);
      if (with_copy) {
        std::vector<uint8_t> copy = HandMadeFile();
        Put32(copy, 96 + 144, 55);  // the copy's music volume
        WriteFile("sav/sysfile.org", copy);
      }
      HostTakeBoxes();
      CCommonSystemFile f;
      const int loaded = f.Load(1);
      EXPECT_TRUE(HostTakeBoxes().empty()) << c.what;
      EXPECT_EQ(f.musicVolume, with_copy ? 55 : 90) << c.what;
      EXPECT_EQ(loaded, with_copy ? 1 : 0) << c.what;
      // The image is whole again: what is written next is a proper file.
      EXPECT_EQ(Get32(f.Image() + 32), 14u) << c.what;
      EXPECT_EQ(Get32(f.Image() + 73120 + 4), 16u) << c.what;
    }
  }
}

TEST(SystemFile, ALongerBlockIsCutToItsRoomAndTheNextOneFound) {
  // A newer writer's longer SYSTEMVAR: its first 512 bytes are taken, the
  // rest passed over, and CGFLAG is found after it.
  SaveFolder folder;
  std::vector<uint8_t> b = HandMadeFile();
  std::vector<uint8_t> longer(b.begin(), b.begin() + 34912);
  std::vector<uint8_t> var(544 + 64, 0);
  Put32(var, 0, 544 + 64);
  Put32(var, 4, 6);
  Put32(var, 32, 17);
  Put32(var, 544, 0xDEADBEEF);  // beyond the block's room
  longer.insert(longer.end(), var.begin(), var.end());
  longer.insert(longer.end(), b.begin() + 35456, b.end());
  longer[35456 + 64 + 32] = 1;  // CG bit 0
  WriteFile("sav/sysfile.sav", longer);
  CCommonSystemFile f;
  EXPECT_EQ(f.Load(1), 1);
  EXPECT_EQ(f.systemVars[0], 17);
  EXPECT_TRUE(f.CheckCGFlag(0, 0));
  EXPECT_EQ(Get32(f.Image() + 35456), 1312u);
}

TEST(SystemFile, NoFileAtAllShowsTheBoxAndWritesTheDefaults) {
  SaveFolder folder;
  CCommonSystemFile f;
  EXPECT_EQ(f.Load(1), 0);
  const std::vector<HostBoxRecord> boxes = HostTakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Error");
  EXPECT_EQ(boxes[0].text, std::string(SjisLiteral("システムファイル:sav\\sysfile.savが見つかりません")));
  EXPECT_EQ(ReadBinaryFile("sav/sysfile.sav").size(), 138688u);
  // Asked not to, it shows nothing.
  std::remove("sav/sysfile.sav");
  CCommonSystemFile g;
  EXPECT_EQ(g.Load(0), 0);
  EXPECT_TRUE(HostTakeBoxes().empty());
}

TEST(SystemFile, AFailedSaveIsReportedAndLeavesTheOldFile) {
  SaveFolder folder;
  CCommonSystemFile f;
  f.SetDefault();
  f.musicVolume = 10;
  ASSERT_EQ(f.Save(0), 1);
  const std::vector<uint8_t> old = ReadBinaryFile("sav/sysfile.sav");
  // The save folder gone and a file in its place: nothing can be written.
  ASSERT_EQ(std::rename("sav", "sav-moved"), 0);
  WriteFile("sav", {1, 2, 3});
  f.musicVolume = 20;
  EXPECT_EQ(f.Save(1), 0);
  const std::vector<HostBoxRecord> boxes = HostTakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, std::string(SjisLiteral("システムファイル:sav\\sysfile.savがsaveできませんでした")));
  EXPECT_EQ(ReadBinaryFile("sav-moved/sysfile.sav"), old);
  EXPECT_EQ(f.Save(0), 0);
  EXPECT_TRUE(HostTakeBoxes().empty());
  EXPECT_EQ(f.musicVolume, 20);  // the image stays in memory
}

}  // namespace
