// zav-minigame: the table made from a game's "miniGame" list, each puzzle
// played alone from a board set in a file and clicks the board allows, with
// the board printed after every frame.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/scratch.h"
#include "support/tool_run.h"
#include "writers/dwq_writer.h"
#include "writers/png_io.h"

namespace {

std::string RunTool(const std::string& args, int* status) { return RunToolProgram("minigame", args, status); }

// The line "frame F ..." of frame f, "" when it is missing.
std::string FrameLine(const std::string& out, int f) {
  const std::string head = "frame " + std::to_string(f) + " ";
  const size_t at = out.find(head);
  return at == std::string::npos ? "" : out.substr(at, out.find('\n', at) - at);
}

class MiniGameTool : public testing::Test {
 protected:
  void SetUp() override {
    dir_.Write("init/game.xtx", "windowSizeX 64 windowSizeY 48\n");
    // Game numbers 1..6: the five puzzles and a number without a type.
    dir_.Write("init/miniGame.xtx",
               "addMiniGame 7 miniGame1 1 miniGame2 2 miniGame3 3 miniGame5 4 miniGame6 5 miniGame7 11 "
               "noCGFileName pa\n");
    DwqImage img;
    img.w = 64;
    img.h = 48;
    img.px.assign(64 * 48, 0x00C08040u);
    dir_.Write("dwq/sys/pa.dwq", BuildDwq(DwqKind::kBmp, img));
  }
  std::string Run(int number, const std::string& set, const std::string& input, int* status) {
    dir_.Write("set.txt", set);
    dir_.Write("input.txt", input);
    return RunTool(dir_.Path() + " " + std::to_string(number) + " --seed 3 --board --set " + dir_.Path() +
                       "/set.txt --input " + dir_.Path() + "/input.txt --shot 2:" + dir_.Path() + "/shot.png",
                   status);
  }
  ScratchDir dir_;
};

TEST_F(MiniGameTool, EachPuzzleClearsFromClicksItsBoardAllows) {
  struct Case {
    int number, type;
    std::string set;
    const char* input;
    int clearFrame;
  };
  // Catch: eight places filled, piece 8 at rest and the others out of play;
  // catch it, drop it on place 8 (at 44, 33 on a 64 x 48 screen).
  std::string catchSet = "placed 1 1 1 1 1 1 1 1 0\npiece 8 1 8 0 52 37 20 20 0 0\n";
  for (int i = 0; i < 18; ++i)
    if (i != 8) catchSet += "piece " + std::to_string(i) + " 0 -1 1 0 0 -100 -100 0 0\n";
  // Crossing: one cross flipped at (3, 3).
  std::string cross = "cells";
  for (int cell = 0; cell < 64; ++cell) {
    const int c = cell % 8, r = cell / 8;
    cross += (c == 3 && r >= 2 && r <= 4) || (r == 3 && c >= 2 && c <= 4) ? " 1" : " 0";
  }
  const Case cases[] = {
      {0, 0, catchSet, "1 click left 22 22\n2 click left 45 34\n", 2},
      // Exchange: all home; lift piece 5, put it back.
      {1, 1, "hand -1\ncells 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\n", "1 click left 20 15\n2 click left 20 15\n", 2},
      {3, 3, cross + "\n", "1 click left 25 20\n", 1},
      // Line-shift: column 1 shifted down once; the handle below shifts it up.
      {4, 4, "cells 0 13 2 3 4 1 6 7 8 5 10 11 12 9 14 15\n", "1 click left 20 40\n", 1},
  };
  for (const Case& c : cases) {
    int status = -1;
    const std::string out = Run(c.number, c.set, c.input, &status);
    EXPECT_EQ(status, 0) << c.number << "\n" << out;
    EXPECT_NE(out.find("game " + std::to_string(c.number) + " type " + std::to_string(c.type) + "\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(FrameLine(out, c.clearFrame), "frame " + std::to_string(c.clearFrame) + " clear 1 end 0 sound 4")
        << c.number << "\n" << out;
    if (c.clearFrame > 1) {
      EXPECT_NE(FrameLine(out, 1).find("clear 0"), std::string::npos) << out;
    }
    // Cleared: picture A whole on the screen.
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(ReadPngXrgb(dir_.Path() + "/shot.png", &w, &h, &px)) << c.number;
    EXPECT_EQ(px[10 * 64 + 33] & 0xFFFFFF, 0xC08040u) << c.number;
  }
}

TEST_F(MiniGameTool, AColouringStrokeAndTheGameCount) {
  int status = -1;
  const std::string out = Run(2, "", "1 click left 10 10\n", &status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(out.find("game 2 type 2\n"), std::string::npos) << out;
  EXPECT_NE(out.find("frame 1 clear 0 end 0 sound -1\nstroke 1 0 0 42 42\n"), std::string::npos) << out;
  // The strokes show on the screen: picture A (the list's puzzle picture)
  // comes through picture B (the plain 0, 64, 128 one) under the brush, and
  // nowhere else.
  Run(2, "", "1 click left 10 10\n2 click left 10 10\n", &status);
  std::vector<uint32_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(ReadPngXrgb(dir_.Path() + "/shot.png", &w, &h, &px));
  const uint32_t under = px[10 * 64 + 10] & 0xFFFFFF, beside = px[40 * 64 + 60] & 0xFFFFFF;
  EXPECT_EQ(beside, 0x004080u);
  EXPECT_GT(under >> 16 & 255, 0x10u) << std::hex << under;
  EXPECT_LT(under & 255, 0x80u) << std::hex << under;
  // The number without a type made no game: six numbers, five games.
  const std::string none = RunTool(dir_.Path() + " 5", &status);
  EXPECT_EQ(status, 2);
  EXPECT_NE(none.find("5 games"), std::string::npos) << none;
  // A board line that does not fit the game is named.
  Run(4, "hand 3\n", "", &status);
  EXPECT_EQ(status, 1);
}

}  // namespace
