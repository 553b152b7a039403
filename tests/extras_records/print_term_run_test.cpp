// The glossary run headless as a player meets it: a game that boots into
// it shows new marks on the unread unlocked terms of the type in the
// case-blind name order, a clicked term loses its mark at once and shows
// its description, and after the close box the saved system file holds the
// read mark in its TERM block.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "saves/common_system_file.h"
#include "support/scratch.h"
#include "writers/dwq_writer.h"
#include "writers/png_io.h"

namespace {

const std::string kBuild = ZAV_BINARY_DIR;
constexpr uint32_t kMark = 0xFF00FF;

struct Shot {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  bool Read(const std::string& path) { return ReadPngXrgb(path, &w, &h, &px) && w == 800 && h == 600; }
  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
  // The new mark of row i: 16 x 16 at the row's place + (260, 12).
  bool Marked(int row) const { return At(368 + 30 * row, 220 + 50 * row) == kMark; }
  // Any bright pixel where the description's first line goes.
  bool DescriptionShown() const {
    for (int y = 200; y < 220; ++y)
      for (int x = 405; x < 700; ++x)
        if (((At(x, y) >> 8) & 0xFF) > 128) return true;
    return false;
  }
};

TEST(PrintTermRun, NewMarksInNameOrderGoWhenReadAndTheReadMarkIsSaved) {
  ScratchDir dir;
  setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
  // The glossary is one of the screens a game switches on.
  dir.Write("g/init/game.xtx", std::string("windowSizeX 800\nwindowSizeY 600\nprinttermIsDefault 1\n"));
  dir.Write("g/init/mainControl.xtx", std::string(""));
  dir.Write("g/init/nothing.xtx", std::string("nextMode printterm\n"));
  // Type 1 in name order: Alpha (1), Bravo (3, read), charlie (2), delta
  // (0), fox (5, locked); echo (4) is of type 2.
  dir.Write("g/spt/termList.xtx",
            std::string("delta 1 0 d\nAlpha 1 0 a\ncharlie 1 0 c\nBravo 1 0 b\necho 2 0 e\nfox 1 0 f\n"));
  dir.Write("g/qoz/term/c.xtx", std::string("Charlie\nis a word\n"));
  dir.Write("g/init/PrintTerm.xtx",
            std::string("createNewMark 1\nnewMark mk\nfilenamemk mark\nmkSizeX 16\nmkSizeY 16\n"
                        "newMarkPrintDeltaX 260\nnewMarkPrintDeltaY 12\n"));
  DwqImage mark;
  mark.w = mark.h = 16;
  mark.px.assign(256, kMark);
  mark.px[0] = 0;  // the key colour: the mark is drawn through it
  dir.Write("g/dwq/sys/mark.dwq", BuildDwq(DwqKind::kBmp, mark));
  CCommonSystemFile sys;
  for (int n : {0, 1, 2, 3, 4}) sys.SetTermFlag(n, 1);
  sys.SetTermReadFlag(3, 1);
  dir.Write("g/sav/sysfile.sav", std::vector<uint8_t>(sys.Image(), sys.Image() + CCommonSystemFile::kFileBytes));
  // Row 2 (charlie) lies at (160, 300).
  dir.Write("in.txt", std::string("30 click left 170 310\n60 close\n"));
  const std::string cmd = kBuild + "/zav --headless --frames 200 --input in.txt --shot 20:a.png --shot 40:b.png " +
                          "g >/dev/null 2>errors.txt";
  const int raw = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 0);

  Shot a, b;
  ASSERT_TRUE(a.Read("a.png"));
  ASSERT_TRUE(b.Read("b.png"));
  const std::vector<bool> before = {a.Marked(0), a.Marked(1), a.Marked(2), a.Marked(3), a.Marked(4)};
  EXPECT_EQ(before, (std::vector<bool>{true, false, true, true, false}));
  EXPECT_FALSE(a.DescriptionShown());
  const std::vector<bool> after = {b.Marked(0), b.Marked(1), b.Marked(2), b.Marked(3), b.Marked(4)};
  EXPECT_EQ(after, (std::vector<bool>{true, false, false, true, false}));
  EXPECT_TRUE(b.DescriptionShown());

  // The TERM block (offset 68992, words after its 32-byte header): bit 0
  // unlocked, bit 1 read.
  std::ifstream f("g/sav/sysfile.sav", std::ios::binary);
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  ASSERT_EQ(file.size(), CCommonSystemFile::kFileBytes);
  auto word = [&](int n) {
    int32_t w = 0;
    std::memcpy(&w, file.data() + 68992 + 32 + 4 * n, 4);
    return w;
  };
  EXPECT_EQ(std::memcmp(file.data() + 68992 + 16, "TERM           ", 15), 0);
  const std::vector<int32_t> words = {word(0), word(1), word(2), word(3), word(4), word(5)};
  EXPECT_EQ(words, (std::vector<int32_t>{1, 1, 3, 3, 1, 0}));
}

}  // namespace
