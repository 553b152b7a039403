// Save slot files: the chunks in their order and sizes (checked against a
// file made here byte by byte), the round trip, damaged files as a table,
// the version check, and saves that fail or are cut off: none of them may
// cost the slot that was there.
#include "saves/common_data_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "base/files/file_access.h"
#include "core/game.h"
#include "host/host_dialog.h"
#include "saves/common_system_file.h"
#include "saves/save_folder.h"
#include "saves/slot_file_layout.h"
#include "support/scratch.h"
#include "support/tool_run.h"

namespace {

void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
int32_t Get32(const uint8_t* p) {
  return static_cast<int32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& b) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// A game whose chunk services write and take known patterns, and count
// what was handed to them.
class CPatternGame : public CGame {
 public:
  CPatternGame(CCommonSystemFile* file, int ext_count, bool omake, bool cutin)
      : CGame(nullptr, file, 800, 600, 32), ext_(ext_count) {
    setup_.saveHeaderName = "SAVEDATA";
    setup_.useExtClass = omake;
    setup_.useCutinFlag = cutin;
    setup_.miniCGSizeX = 4;
    setup_.miniCGSizeY = 3;
    for (int i = 0; i < ext_count; ++i) ext_[i] = i == 0 ? 0 : 8 * i;
    extSizes_ = ext_.data();
    extSizeCount_ = ext_count;
    SetVersion(1, 3, 0);
  }
  ~CPatternGame() override { extSizes_ = nullptr; }

  int SaveGameState(char* c) override {
    Put(c + 32 + 48, mode);  // the mode to resume in
    Put(c + 32 + 64, 1);     // script level
    Put(c + 32 + 200, seed);
    return 1;
  }
  int SaveMiniCG(char* c) override {
    for (int i = 0; i < 12; ++i) Put(c + 48 + 4 * i, 0x00010203 * (i + 1));
    return 1;
  }
  int SaveGameVar(char* c) override { return Fill(c + 32, 4000, 1); }
  int SaveEffect(char* c) override { return Fill(c + 32, 32768, 2); }
  int SaveEffectFileName(char* c) override { return Fill(c + 32, 8192, 3); }
  int SaveMessage(char* c) override { return Fill(c + 32, 16384, 4); }
  int SaveOmakeClass(char* body) override { return Fill(body, 12800, 5); }
  int SaveCutin(char* c) override { return Fill(c + 32, 1024, 6); }
  int SaveExtChunk(char* body, int i) override { return Fill(body, static_cast<size_t>(ext_[i]), 7 + i); }

  int ReadInfoChunk(const char*) override { return Took("info"); }
  int LoadGameState(const char* c) override {
    took += "state ";
    loadedSeed = Get32(reinterpret_cast<const uint8_t*>(c) + 32 + 200);
    seed = loadedSeed;  // the other bodies are checked against this save's pattern
    return refuse ? 0 : 1;
  }
  int LoadGameVar(const char* c) override { return Check(c + 32, 4000, 1, "var"); }
  int LoadEffect(const char* c) override { return Check(c + 32, 32768, 2, "effect"); }
  int LoadEffectFileName(const char* c) override { return Check(c + 32, 8192, 3, "names"); }
  int LoadMessage(const char* c) override { return Check(c + 32, 16384, 4, "message"); }
  int LoadOmakeClass(const char* body) override { return Check(body, 12800, 5, "omake"); }
  int LoadCutin(const char* c) override { return Check(c + 32, 1024, 6, "cutin"); }
  int LoadExtChunk(const char* body, int i) override {
    return Check(body, static_cast<size_t>(ext_[i]), 7 + i, ("ext" + std::to_string(i)).c_str());
  }

  int mode = 10;
  int32_t seed = 1;
  int32_t loadedSeed = 0;
  bool refuse = false;
  std::string took;  // the services called on load, in order; "!" marks a body that was not as saved

 private:
  static void Put(char* p, int32_t v) { std::memcpy(p, &v, 4); }
  int Fill(char* p, size_t n, int k) {
    for (size_t i = 0; i < n; ++i) p[i] = static_cast<char>((i * 7 + k * 31 + seed) & 0xFF);
    return 1;
  }
  int Check(const char* p, size_t n, int k, const char* what) {
    bool same = true;
    for (size_t i = 0; i < n; ++i) same = same && p[i] == static_cast<char>((i * 7 + k * 31 + seed) & 0xFF);
    took += std::string(what) + (same ? " " : "! ");
    return 1;
  }
  int Took(const char* what) {
    took += std::string(what) + " ";
    return 1;
  }
  std::vector<int> ext_;
};

struct Slots {
  explicit Slots(int ext = 2, bool omake = true, bool cutin = true) : game(&file, ext, omake, cutin), data(&game, 4, 3) {
    SetUpSaveFolder(0, nullptr, nullptr);
    HostSetProblemEcho(false);
  }
  ~Slots() { HostSetProblemEcho(true); }
  ScratchDir dir;
  CCommonSystemFile file;
  CPatternGame game;
  CCommonDataFile data;
};

// The chunks a file must hold, in order: {type, size, name}.
struct Expected {
  uint32_t type, size;
  const char* name;
};

void ExpectChunks(const std::vector<uint8_t>& b, const std::vector<Expected>& chunks) {
  size_t at = 0;
  for (const Expected& e : chunks) {
    ASSERT_LE(at + 32, b.size()) << e.name;
    EXPECT_EQ(static_cast<uint32_t>(Get32(&b[at])), e.size) << e.name;
    EXPECT_EQ(static_cast<uint32_t>(Get32(&b[at + 4])), e.type) << e.name;
    EXPECT_EQ(Get32(&b[at + 8]), 0) << e.name;
    EXPECT_EQ(Get32(&b[at + 12]), 0) << e.name;
    char name[16];
    std::memcpy(name, &b[at + 16], 16);
    EXPECT_EQ(std::string(name, strnlen(name, 16)), e.name);
    EXPECT_EQ(name[15], '\0');
    at += e.size;
  }
  EXPECT_EQ(at, b.size());
}

TEST(SlotFile, TheWrittenFileHoldsTheChunksInTheirOrder) {
  Slots s;
  ASSERT_EQ(s.data.Save(3), 0);
  const std::vector<uint8_t> b = ReadBinaryFile("sav/data3.sav");
  ExpectChunks(b, {{0, 32, "SAVEDATA"},
                   {1, 64, "INFO"},
                   {2, 7088, "GAMESTATUS"},
                   {3, 48 + 4 * 3 * 4, "MINICG"},
                   {4, 4128, "GAMEVAR"},
                   {5, 32800, "EFFECT"},
                   {6, 8224, "EFFECTFILENAME"},
                   {7, 16416, "MESSAGE"},
                   {8, 12832, "OMAKECLASS"},
                   {9, 1056, "CUTIN"},
                   {100, 32, "EXT1"},  // an entry of size 0 is a bare header
                   {101, 40, "EXT2"}});
  // INFO: 8 + two extension chunks + both optional ones; the version; the
  // counts; the rest zero.
  EXPECT_EQ(Get32(&b[32 + 32]), 12);
  EXPECT_EQ(Get32(&b[32 + 36]), 0x010300);
  EXPECT_EQ(Get32(&b[32 + 40]), 2);
  EXPECT_EQ(Get32(&b[32 + 44]), 1);
  EXPECT_EQ(Get32(&b[32 + 48]), 1);
  for (int i = 52; i < 64; ++i) EXPECT_EQ(b[32 + i], 0);
  // GAMESTATUS: the time, the written mark 1, the game's own words.
  const uint8_t* status = &b[96 + 32];
  EXPECT_GE(Get32(status), 2000);
  EXPECT_EQ(Get32(status + 48), 10);
  EXPECT_EQ(Get32(status + 52), 1);
  // MINICG: width, height, two zeros, the pixels.
  const size_t mini = 96 + 7088;
  EXPECT_EQ(Get32(&b[mini + 32]), 4);
  EXPECT_EQ(Get32(&b[mini + 36]), 3);
  EXPECT_EQ(Get32(&b[mini + 48]), 0x00010203);
  EXPECT_EQ(Get32(&b[mini + 48 + 44]), 0x00010203 * 12);
  // The summary the slot shows is the one just saved.
  EXPECT_EQ(Get32(s.data.gameStatus + 32 + 52), 1);
}

TEST(SlotFile, WithoutTheOptionalTablesNeitherChunkIsWrittenOrRead) {
  Slots s(0, false, false);
  ASSERT_EQ(s.data.Save(0), 0);
  const std::vector<uint8_t> b = ReadBinaryFile("sav/data0.sav");
  ExpectChunks(b, {{0, 32, "SAVEDATA"}, {1, 64, "INFO"}, {2, 7088, "GAMESTATUS"}, {3, 96, "MINICG"},
                   {4, 4128, "GAMEVAR"}, {5, 32800, "EFFECT"}, {6, 8224, "EFFECTFILENAME"}, {7, 16416, "MESSAGE"}});
  EXPECT_EQ(Get32(&b[64]), 8);
  EXPECT_EQ(s.data.Load(0), 10);
  EXPECT_EQ(s.game.took, "info state var effect names message ");
}

// A slot as the format lays it out, every byte put here by hand: no
// optional chunks, one extension entry of 8 bytes, a 2 x 1 thumbnail.
std::vector<uint8_t> HandMadeSlot() {
  std::vector<uint8_t> b;
  auto chunk = [&b](uint32_t size, uint32_t type, const char* name) {
    const size_t at = b.size();
    b.resize(at + size, 0);
    Put32(b, at, size);
    Put32(b, at + 4, type);
    std::memcpy(&b[at + 16], name, std::strlen(name));
    return at;
  };
  chunk(32, 0, "HANDMADE");
  size_t at = chunk(64, 1, "INFO");
  Put32(b, at + 32, 9);         // 8 + one extension chunk
  Put32(b, at + 36, 0x010200);  // version 1.2.0
  Put32(b, at + 40, 1);
  at = chunk(7088, 2, "GAMESTATUS");
  const uint32_t time[8] = {2024, 5, 6, 1, 7, 8, 9, 10};
  for (int i = 0; i < 8; ++i) Put32(b, at + 32 + 4 * i, time[i]);
  Put32(b, at + 32 + 48, 9);    // saved on the choice screen
  Put32(b, at + 32 + 52, 1);
  Put32(b, at + 32 + 64, 2);    // at script level 2
  Put32(b, at + 32 + 200, 77);  // the game's own word
  at = chunk(48 + 8, 3, "MINICG");
  Put32(b, at + 32, 2);
  Put32(b, at + 36, 1);
  Put32(b, at + 48, 0x00FF0000);
  Put32(b, at + 52, 0x000000FF);
  at = chunk(4128, 4, "GAMEVAR");
  Put32(b, at + 32 + 4 * 5, 555);
  chunk(32800, 5, "EFFECT");
  chunk(8224, 6, "EFFECTFILENAME");
  chunk(16416, 7, "MESSAGE");
  at = chunk(40, 100, "EXT1");
  Put32(b, at + 32, 0x11223344);
  return b;
}

class CRecordingGame : public CPatternGame {
 public:
  explicit CRecordingGame(CCommonSystemFile* f) : CPatternGame(f, 1, false, false) {}
  int LoadGameVar(const char* c) override {
    var5 = Get32(reinterpret_cast<const uint8_t*>(c) + 32 + 20);
    return 1;
  }
  int LoadExtChunk(const char* body, int) override {
    ext = Get32(reinterpret_cast<const uint8_t*>(body));
    return 1;
  }
  int32_t var5 = 0, ext = 0;
};

TEST(SlotFile, AFileMadeFromTheLayoutLoads) {
  ScratchDir dir;
  SetUpSaveFolder(0, nullptr, nullptr);
  WriteFile("sav/data10.sav", HandMadeSlot());
  CCommonSystemFile file;
  CRecordingGame game(&file);
  CCommonDataFile data(&game, 2, 1, 1);
  ASSERT_EQ(data.LoadSlotInfo(10), 1);
  EXPECT_EQ(data.hasData, 1);
  EXPECT_EQ(data.broken, 0);
  EXPECT_EQ(Get32(data.gameStatus + 32), 2024);
  EXPECT_EQ(Get32(data.gameStatus + 32 + 24), 9);
  ASSERT_EQ(data.thumbnail.size(), 2u);
  EXPECT_EQ(data.thumbnail[0], 0x00FF0000u);
  EXPECT_EQ(data.thumbnail[1], 0x000000FFu);
  EXPECT_EQ(Get32(data.gameVar.data() + 32 + 20), 555);
  // 1.2.0 in a game of 1.3.0, saved on a choice at level 2: an older
  // minor version in a called choice.
  EXPECT_EQ(data.CheckVersion(), 2);
  EXPECT_EQ(data.Load(10), 9);
  EXPECT_EQ(game.loadedSeed, 77);
  EXPECT_EQ(game.var5, 555);
  EXPECT_EQ(game.ext, 0x11223344);
}

// The screens and the quick load button (every frame) ask for slots never
// saved: such a slot is empty without an open error, and a slot file that is
// there but damaged is still named.
TEST(SlotFile, ASlotNeverSavedIsEmptyWithoutAnOpenError) {
  ScratchDir dir;
  SetUpSaveFolder(0, nullptr, nullptr);
  CCommonSystemFile file;
  CRecordingGame game(&file);
  CCommonDataFile data(&game, 2, 1, 1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(data.LoadSlotInfo(3), 0);
  EXPECT_EQ(data.hasData, 0);
  EXPECT_EQ(data.broken, 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  WriteFile("sav/data3.sav", std::vector<uint8_t>(40, 7));
  testing::internal::CaptureStderr();
  EXPECT_EQ(data.LoadSlotInfo(3), 0);
  EXPECT_EQ(data.broken, 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("data3.sav"), std::string::npos);
}

TEST(SlotFile, SaveLoadSaveGivesTheSameBytes) {
  Slots s;
  s.game.seed = 5;
  ASSERT_EQ(s.data.Save(1), 0);
  std::vector<uint8_t> first = ReadBinaryFile("sav/data1.sav");
  s.game.seed = 0;  // the load takes the saved pattern back
  ASSERT_EQ(s.data.LoadSlotInfo(1), 1);
  EXPECT_EQ(s.data.Load(1), 10);
  EXPECT_EQ(s.game.took, "info state var effect names message omake cutin ext0 ext1 ");
  ASSERT_EQ(s.data.Save(1), 0);
  std::vector<uint8_t> second = ReadBinaryFile("sav/data1.sav");
  ASSERT_EQ(first.size(), second.size());
  // All but the save time (GAMESTATUS body +0..+31).
  std::memset(&first[96 + 32], 0, 32);
  std::memset(&second[96 + 32], 0, 32);
  EXPECT_TRUE(first == second);
}

TEST(SlotFile, VersionCheck) {
  const struct {
    int file, game, mode, level, result;
  } cases[] = {
      {0x010200, 0x010300, 20, 0, 1},  {0x010200, 0x010300, 10, 0, 2}, {0x010200, 0x010300, 9, 1, 2},
      {0x010200, 0x010300, 9, 0, 1},   {0x010300, 0x010200, 20, 0, -1}, {0x010000, 0x020000, 20, 0, 2},
      {0x010300, 0x010300, 10, 0, 0},  {0x010300, 0x010305, 10, 0, 0},
  };
  for (const auto& c : cases) {
    Slots s;
    s.game.SetVersion(c.file >> 16, c.file >> 8 & 0xFF, c.file & 0xFF);
    s.game.mode = c.mode;
    ASSERT_EQ(s.data.Save(0), 0);
    std::vector<uint8_t> b = ReadBinaryFile("sav/data0.sav");
    Put32(b, 96 + 32 + 64, static_cast<uint32_t>(c.level));
    WriteFile("sav/data0.sav", b);
    s.game.SetVersion(c.game >> 16, c.game >> 8 & 0xFF, c.game & 0xFF);
    CCommonDataFile reader(&s.game, 4, 3);
    ASSERT_EQ(reader.LoadSlotInfo(0), 1);
    EXPECT_EQ(reader.CheckVersion(), c.result) << std::hex << c.file << " in " << c.game << " mode " << c.mode;
  }
}

// Damaged and foreign files: the summary says broken and shows nothing of
// it, the load hands nothing to the game, and the other slots stay usable.
TEST(SlotFile, DamagedFilesAreRefusedWhole) {
  const std::vector<uint8_t> good = [] {
    Slots s;
    s.data.Save(0);
    return ReadBinaryFile("sav/data0.sav");
  }();
  const size_t status = 96, mini = 96 + 7088, ext2 = good.size() - 40;
  const struct {
    const char* what;
    size_t cut;  // the file cut to this length (0: whole)
    size_t at;   // a word written here...
    uint32_t value;  // ...with this value (at 0: none)
  } cases[] = {
      {"empty", 1, 0, 0}, {"cut inside the head", 20, 0, 0}, {"cut inside GAMESTATUS", status + 4000, 0, 0},
      {"cut before the last chunk", ext2, 0, 0}, {"cut one byte short", good.size() - 1, 0, 0},
      {"head of another size", 0, 0, 31}, {"INFO of another type", 0, 32 + 4, 7},
      {"INFO counting one chunk more", 0, 64, 13}, {"INFO counting a negative extension count", 0, 72, 0xFFFFFFFF},
      {"INFO with a presence flag of 2", 0, 76, 2}, {"GAMESTATUS a byte longer", 0, status, 7089},
      {"GAMESTATUS of size 0", 0, status, 0}, {"a thumbnail of 2^31 pixels wide", 0, mini + 32, 0x7FFFFFFF},
      {"a thumbnail of negative height", 0, mini + 36, 0xFFFFFFFF},
      {"a thumbnail larger than its chunk", 0, mini + 32, 5}, {"EFFECT sized past the end", 0, mini + 96 + 4128, 0x7FFFFFF0},
      {"EXT2 of another name", 0, ext2 + 19, 0x39}, {"EXT2 below its header", 0, ext2, 8},
      {"EXT2 far past the end", 0, ext2, 0xFFFFFFFF},
  };
  for (const auto& c : cases) {
    Slots s;
    std::vector<uint8_t> b = good;
    if (c.cut) b.resize(c.cut == 1 ? 0 : c.cut);
    if (c.at || c.value) Put32(b, c.at, c.value);
    WriteFile("sav/data4.sav", b);
    WriteFile("sav/data5.sav", good);
    ASSERT_EQ(s.data.LoadSlotInfo(5), 1) << c.what;
    EXPECT_EQ(s.data.LoadSlotInfo(4), 0) << c.what;
    EXPECT_EQ(s.data.hasData, 0) << c.what;
    EXPECT_EQ(s.data.broken, 1) << c.what;
    EXPECT_EQ(Get32(s.data.gameStatus + 32 + 48), 0) << c.what;  // nothing of slot 5 shown
    EXPECT_EQ(s.data.Load(4), -1) << c.what;
    EXPECT_EQ(s.game.took, "") << c.what;
    EXPECT_EQ(s.data.Load(5), 10) << c.what;
  }
}

TEST(SlotFile, AMissingSlotIsEmptyNotBroken) {
  Slots s;
  EXPECT_EQ(s.data.LoadSlotInfo(7), 0);
  EXPECT_EQ(s.data.broken, 0);
  EXPECT_EQ(s.data.Load(7), -1);
}

TEST(SlotFile, ARefusedGameStateStopsTheLoadBeforeTheRest) {
  Slots s;
  ASSERT_EQ(s.data.Save(0), 0);
  s.game.refuse = true;
  EXPECT_EQ(s.data.Load(0), -1);
  EXPECT_EQ(s.game.took, "info state ");
}

TEST(SlotFile, ThumbnailsOfAnotherSizeShareTheirCorner) {
  Slots s;  // the game's thumbnail is 4 x 3
  CCommonDataFile big(&s.game, 6, 2);
  ASSERT_EQ(big.Save(0), 0);
  const std::vector<uint8_t> b = ReadBinaryFile("sav/data0.sav");
  EXPECT_EQ(Get32(&b[96 + 7088]), 48 + 6 * 2 * 4);
  CCommonDataFile small(&s.game, 2, 2);
  ASSERT_EQ(small.LoadSlotInfo(0), 1);
  // Rows of 6 in the file, of 2 here: pixels (0,0), (1,0), (0,1), (1,1).
  EXPECT_EQ(small.thumbnail, (std::vector<uint32_t>{0x00010203, 0x00010203 * 2, 0x00010203 * 5, 0x00010203 * 6}));
}

TEST(SlotFile, ExtensionEntriesOfAnotherSizeArePaddedOrCut) {
  Slots s;
  ASSERT_EQ(s.data.Save(0), 0);
  // The entry grew since: the stored 8 bytes and zeros after them.
  s.data.SetExtSaveSize(1, 16);
  s.game.took.clear();
  EXPECT_EQ(s.data.Load(0), 10);
  EXPECT_EQ(s.game.took, "info state var effect names message omake cutin ext0 ext1 ");
}

// A save that fails leaves what was there. As root a folder without write
// permission is still written, so the folder is also taken away outright.
TEST(SlotFile, ASaveThatCannotBeWrittenIsReportedAndKeepsTheOldSlot) {
  Slots s;
  ASSERT_EQ(s.data.Save(2), 0);
  const std::vector<uint8_t> old = ReadBinaryFile("sav/data2.sav");
  s.game.seed = 9;
  if (geteuid() != 0) {
    ASSERT_EQ(chmod("sav", 0500), 0);
    EXPECT_EQ(s.data.Save(2), -1);
    chmod("sav", 0700);
    EXPECT_EQ(ReadBinaryFile("sav/data2.sav"), old);
  }
  ASSERT_EQ(std::rename("sav", "kept"), 0);
  WriteFile("sav", {0});
  EXPECT_EQ(s.data.Save(2), -1);
  EXPECT_EQ(ReadBinaryFile("kept/data2.sav"), old);
}

// A process that dies in the middle of writing a slot leaves the old one:
// the new bytes go to a temporary file that only a finished write renames.
TEST(SlotFile, ASaveCutOffBeforeTheRenameLeavesTheOldSlot) {
  Slots s;
  ASSERT_EQ(s.data.Save(0), 0);
  const std::vector<uint8_t> old = ReadBinaryFile("sav/data0.sav");
  // The child writes all of a new file and dies before closing it.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    FILE* f = OpenFileWithSize("sav\\data0.sav", "wb");
    if (f) {
      std::vector<uint8_t> junk(old.size(), 0xEE);
      std::fwrite(junk.data(), 1, junk.size(), f);
      std::fflush(f);
    }
    raise(SIGKILL);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(ReadBinaryFile("sav/data0.sav"), old);
  EXPECT_EQ(s.data.LoadSlotInfo(0), 1);
}

TEST(SlotFile, AChildKilledWhileSavingOverAndOverLeavesALoadableSlot) {
  Slots s;
  ASSERT_EQ(s.data.Save(0), 0);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    for (int i = 0;; ++i) {
      s.game.seed = i;
      s.data.Save(0);
      if (i == 3) (void)!write(ready[1], "x", 1);
    }
  }
  close(ready[1]);
  char x;
  ASSERT_EQ(read(ready[0], &x, 1), 1);  // a few saves done, more under way
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(ready[0]);
  EXPECT_EQ(s.data.LoadSlotInfo(0), 1);
  EXPECT_EQ(s.data.Load(0), 10);
  // Whichever save came last, every body is whole and of one save.
  EXPECT_EQ(s.game.took.find('!'), std::string::npos) << s.game.took;
}

}  // namespace

namespace {

// zav-save with its standard error in the output.
std::string RunTool(const std::string& args, int* status) {
  return RunCommand(std::string(ZAV_BINARY_DIR) + "/bin/zav-save " + args + " 2>&1", status);
}

TEST(SaveTool, ListsASlotsChunksAndSaysWhatIsWrongWithADamagedOne) {
  ScratchDir dir;
  std::vector<uint8_t> b = HandMadeSlot();
  WriteFile("slot.sav", b);
  int status = -1;
  std::string out = RunTool("slot.sav", &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("\"GAMESTATUS\""), std::string::npos) << out;
  EXPECT_NE(out.find("\"EXT1\""), std::string::npos) << out;
  EXPECT_NE(out.find("version 1.2.0"), std::string::npos) << out;
  EXPECT_NE(out.find("2024-05-06 07:08:09"), std::string::npos) << out;
  Put32(b, 96 + 7088 + 4, 44);  // MINICG of another type
  WriteFile("slot.sav", b);
  out = RunTool("slot.sav", &status);
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("another type"), std::string::npos) << out;
  EXPECT_NE(out.find("MINICG"), std::string::npos) << out;
  RunTool("missing.sav", &status);
  EXPECT_EQ(status, 1);
}

TEST(SaveTool, ListsASystemFilesBlocks) {
  ScratchDir dir;
  int status = -1;
  RunTool("--defaults sys.sav", &status);
  ASSERT_EQ(status, 0);
  std::string out = RunTool("sys.sav", &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("\"CHARAVOICEFLAG \""), std::string::npos) << out;
  EXPECT_NE(out.find("73120"), std::string::npos) << out;
  std::vector<uint8_t> b = ReadBinaryFile("sys.sav");
  b.resize(3000);  // cut inside MES FLAG
  WriteFile("sys.sav", b);
  out = RunTool("sys.sav", &status);
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("MES FLAG"), std::string::npos) << out;
}

}  // namespace

namespace {

// A game whose thumbnail is wider than any slot display's: it writes its
// whole size, and the slot takes the corner it shows.
class CWideThumbnailGame : public CPatternGame {
 public:
  explicit CWideThumbnailGame(CCommonSystemFile* f) : CPatternGame(f, 0, false, false) {
    setup_.miniCGSizeX = 5000;
    setup_.miniCGSizeY = 2;
  }
  int SaveMiniCG(char* c) override {
    for (int i = 0; i < 5000 * 2; ++i) {
      const uint32_t v = static_cast<uint32_t>(i);
      std::memcpy(c + 48 + 4 * i, &v, 4);
    }
    return 1;
  }
};

TEST(SlotFile, AGameThumbnailWiderThanTheSlotsIsCutToItsCorner) {
  ScratchDir dir;
  SetUpSaveFolder(0, nullptr, nullptr);
  CCommonSystemFile file;
  CWideThumbnailGame game(&file);
  CCommonDataFile data(&game, 3, 2);
  ASSERT_EQ(data.Save(0), 0);
  ASSERT_EQ(data.LoadSlotInfo(0), 1);
  EXPECT_EQ(data.thumbnail, (std::vector<uint32_t>{0, 1, 2, 5000, 5001, 5002}));
}

}  // namespace
