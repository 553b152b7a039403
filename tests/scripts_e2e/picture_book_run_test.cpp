// The picture book run headless as a player meets it: a story script marks
// two entries with "zukanon" and opens the book; the seen cells show, a
// click hands the entry to the book's back script, which draws it, a right
// click brings the grid back, and the back button returns to the story.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/scratch.h"
#include "writers/dwq_writer.h"
#include "writers/list_writer.h"
#include "writers/png_io.h"
#include "writers/script_compiler.h"

namespace {

const std::string kBuild = ZAV_BINARY_DIR;

constexpr uint32_t kGround = 0x204030, kEntry = 0xD0C0A0, kCursor = 0xFFE070, kStart = 0x4060A0, kBack = 0x605040;
// Sheet cell k: a colour of its own.
uint32_t CellColour(int k) { return 0x300000u * static_cast<uint32_t>(k + 1) | 0x0080F0u; }

// A picture of w x h, pixel (x, y) colour(x, y), with a mask: opaque where
// shape(x, y) holds.
template <typename Colour, typename Shape>
std::vector<uint8_t> Picture(int w, int h, Colour colour, Shape shape) {
  return BuildDwq(DwqKind::kBmp, PaintedDwqImage(w, h, colour, [&](int x, int y) -> uint8_t {
                    return shape(x, y) ? 255 : 0;
                  }));
}

std::vector<uint8_t> Plain(int w, int h, uint32_t c) {
  return Picture(w, h, [c](int, int) { return c; }, [](int, int) { return true; });
}

struct Shot {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x] & 0xFFFFFFu; }
};

// Cells of 96 x 96, four a row from (130, 140), 140 across and 150 down.
int CellX(int i) { return 130 + (i % 4) * 140; }
int CellY(int i) { return 140 + (i / 4) * 150; }

TEST(PictureBookRun, TheBackScriptShowsTheClickedEntryAndARightClickBringsTheGridBack) {
  ScratchDir dir;
  setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
  const std::string g = dir.Path() + "/game/";
  ASSERT_TRUE(WriteListFile(g + "init/mainControl.xtx", "windowTitle book mutexName zav-book\n", false));
  ASSERT_TRUE(WriteListFile(g + "init/game.xtx", "windowSizeX 800 windowSizeY 600 selectzukanIsDefault 1\n", false));
  ASSERT_TRUE(WriteListFile(g + "init/logo.xtx", "logoNumber 0\nnextMode title\n", false));
  ASSERT_TRUE(WriteListFile(g + "init/title.xtx",
                            "basicButtonNumber 1\nmenu1Button1SizeX 200\nmenu1Button1SizeY 50\n"
                            "menu1button1PrintX 300\nmenu1button1PrintY 250\nmenu1button1Filename bk_start\n",
                            false));
  ASSERT_TRUE(WriteListFile(g + "init/selectzukan.xtx",
                            "backScriptFlag 1\nbackScriptName zkback\nfilenameSeat bk_sheet\n"
                            "zukanPrintX 130\nzukanPrintY 140\nzukanSizeX 96\nzukanSizeY 96\nzukanNextX 140\n"
                            "zukanNextY 150\nzukanNumberX 4\nzukanNumberY 2\nzukanNumber 8\n"
                            "appearVarName zkseen\nreturnVarName zknum\n"
                            "zukanCursor bkcur\nfilenamebkcur bk_cursor\nbkcurSizeX 100\nbkcurSizeY 100\n"
                            "backPrintX 660\nbackPrintY 540\nbackSizeX 120\nbackSizeY 40\nBackFileName bk_back\n",
                            false));
  auto sys = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
    dir.Write("game/dwq/sys/" + name + ".dwq", bytes);
  };
  sys("bk_start", Plain(800, 50, kStart));
  sys("bk_back", Plain(480, 40, kBack));
  sys("bk_sheet", Picture(
                      384, 192, [](int x, int y) { return CellColour(x / 96 + 4 * (y / 96)); },
                      [](int, int) { return true; }));
  // The cursor: a frame 4 pixels wide around a 100 x 100 cell.
  sys("bk_cursor", Picture(
                       100, 100, [](int, int) { return kCursor; },
                       [](int x, int y) { return x < 4 || y < 4 || x >= 96 || y >= 96; }));
  // Layer pictures take their folder from the first two letters.
  dir.Write("game/dwq/zk/zkbg.dwq", Plain(800, 600, kGround));
  dir.Write("game/dwq/zk/zkentry.dwq", Plain(800, 600, kEntry));
  std::string errors;
  ASSERT_TRUE(BuildScripts(g,
                           {{"sys", "sys.zs",
                             "var zkseen = 100, zknum = 101\ncommand selectzukan\nfunction zukanon\n"
                             "zukanon(1)\nzukanon(3)\nselectzukan()\nmsg \"x\"\n"},
                            {"zkback", "zkback.zs",
                             "if zknum > 0 {\n  sys picture 0, \"zkentry\"\n} else {\n  sys picture 0, \"zkbg\"\n}\n"
                             "sys effect 0, 0\nwait 0\nwait 100000\n"}},
                           &errors))
      << errors;
  // The start button; the pointer onto entry 3 (index 2); a click on it; a
  // right click in the entry view.
  dir.Write("in.txt", std::string("10 click left 400 275\n80 move 458 188\n100 click left 458 188\n"
                                  "140 click right 458 188\n200 click left 720 560\n"));
  const std::string cmd = kBuild + "/zav --headless --frames 300 --input in.txt --shot 95:grid.png --shot 130:entry.png "
                          "--shot 170:again.png --shot 290:left.png game >/dev/null 2>errors.txt";
  const int raw = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 3);
  Shot grid, entry, again, left;
  for (auto [name, shot] :
       {std::pair{"grid.png", &grid}, {"entry.png", &entry}, {"again.png", &again}, {"left.png", &left}}) {
    ASSERT_TRUE(ReadPngXrgb(name, &shot->w, &shot->h, &shot->px)) << name;
    ASSERT_EQ(shot->w, 800) << name;
  }
  for (const Shot* s : {&grid, &again}) {
    EXPECT_EQ(s->At(CellX(0) + 48, CellY(0) + 48), CellColour(0));
    EXPECT_EQ(s->At(CellX(1) + 48, CellY(1) + 48), kGround);  // entry 2 was never marked
    EXPECT_EQ(s->At(CellX(2) + 48, CellY(2) + 48), CellColour(2));
    EXPECT_EQ(s->At(20, 20), kGround);
  }
  // The cursor frames the cell under the pointer.
  EXPECT_EQ(grid.At(CellX(2) + 1, CellY(2) + 1), kCursor);
  // The entry view: the back script's picture, no cells over it.
  EXPECT_EQ(entry.At(20, 20), kEntry);
  EXPECT_EQ(entry.At(CellX(0) + 48, CellY(0) + 48), kEntry);
  EXPECT_EQ(entry.At(CellX(2) + 48, CellY(2) + 48), kEntry);
  // The back button: the book is left for the story, whose script goes on.
  EXPECT_NE(left.At(CellX(0) + 48, CellY(0) + 48), CellColour(0));
}

}  // namespace
