// zav-minigame with the card and tile games: boards near their end set from
// a file and cleared by clicks, the board lines, and lines refused.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/scratch.h"
#include "support/tool_run.h"
#include "writers/dwq_writer.h"

namespace {

std::string RunTool(const std::string& args, int* status) { return RunToolProgram("minigame", args, status); }

std::string Repeat(int n, const char* v) {
  std::string s;
  for (int i = 0; i < n; ++i) s += std::string(" ") + v;
  return s;
}

class CardTileTool : public testing::Test {
 protected:
  void SetUp() override {
    dir_.Write("init/game.xtx", "windowSizeX 800 windowSizeY 600\n");
    // Games 0..4: monte, pyramid, golf, two-corner, skewer.
    dir_.Write("init/miniGame.xtx",
               "addMiniGame 5 miniGame1 6 miniGame2 7 miniGame3 8 miniGame4 9 miniGame5 10 noCGFileName pa\n"
               "trumpPicFileName ta_trump trumpPicSizeX 40 trumpPicSizeY 60\n"
               "mahjongPicFileName ta_tile mahjongPicSizeX 20 mahjongPicSizeY 24\n");
    auto plain = [&](const char* path, int w, int h, uint32_t colour) {
      DwqImage img;
      img.w = w;
      img.h = h;
      img.px.assign(static_cast<size_t>(w) * h, colour);
      dir_.Write(path, BuildDwq(DwqKind::kBmp, img));
    };
    plain("dwq/sys/pa.dwq", 800, 600, 0x00C08040u);
    plain("dwq/sys/ta_trump.dwq", 13 * 40, 5 * 60, 0x00F0F0F0u);
    plain("dwq/sys/ta_tile.dwq", 9 * 20, 7 * 24, 0x00E0E0D0u);
  }
  std::string Run(int number, const std::string& set, const std::string& input, int frames, int* status) {
    dir_.Write("set.txt", set);
    dir_.Write("input.txt", input);
    return RunTool(dir_.Path() + " " + std::to_string(number) + " --seed 3 --board --set " + dir_.Path() +
                       "/set.txt --input " + dir_.Path() + "/input.txt --frames " + std::to_string(frames),
                   status);
  }
  ScratchDir dir_;
};

TEST_F(CardTileTool, BoardsNearTheirEndClearFromClicks) {
  std::string tiles = "phase 1\n";
  for (int r = 0; r < 10; ++r) tiles += "row " + std::to_string(r) + (r == 1 ? " 0 1 2" + Repeat(17, "0") : Repeat(20, "0")) + "\n";
  struct Case {
    int number, type;
    std::string set, input;
  } cases[] = {
      // Two aces side by side at places 0 and 1 (pitch 100 from 4, 2).
      {0, 5, "phase 0\nstock 0\ngrid 0 13" + Repeat(22, "-1") + "\n", "1 click left 10 10\n2 click left 110 10\n"},
      // The apex alone, a king.
      {1, 6, "phase 0\nstock 0\npyramid 12" + Repeat(27, "-1") + "\n", "1 click left 400 20\n"},
      // A six on a five; column 0's top at its margin.
      {2, 7, "phase 0\nstock 0\nfoundation 4\ntableau 5" + Repeat(34, "-1") + "\n", "1 click left 45 15\n"},
      {3, 8, tiles, "1 click left 25 30\n2 click left 45 30\n"},
      {4, 9, tiles, "1 click left 25 30\n2 click left 45 30\n"},
  };
  for (const Case& c : cases) {
    int status = -1;
    const std::string out = Run(c.number, c.set, c.input, 45, &status);
    EXPECT_EQ(status, 0) << c.number << "\n" << out;
    EXPECT_NE(out.find("game " + std::to_string(c.number) + " type " + std::to_string(c.type) + "\n"), std::string::npos);
    EXPECT_NE(out.find(" clear 1 end 0 sound 4\n"), std::string::npos) << c.number << "\n" << out.substr(0, 2000);
  }
}

TEST_F(CardTileTool, BoardLinesAndLinesRefused) {
  int status = -1;
  const std::string golf = Run(2, "", "", 1, &status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(golf.find("phase 1\nstock 18 "), std::string::npos) << golf;
  EXPECT_NE(golf.find("\nfoundation "), std::string::npos);
  EXPECT_NE(golf.find("\ntableau "), std::string::npos);
  const std::string pyramid = Run(1, "", "", 1, &status);
  EXPECT_NE(pyramid.find("selected -1\nturnbacks 1\nstock 24 "), std::string::npos) << pyramid;
  EXPECT_NE(pyramid.find("\nwaste 0\npyramid "), std::string::npos) << pyramid;
  const std::string tiles = Run(4, "", "", 1, &status);
  EXPECT_NE(tiles.find("phase 0\ntokens 6\nselected -1\nrow 0" + Repeat(20, "0") + "\n"), std::string::npos) << tiles;
  // A count that does not match its cards, a card past the deck, a cell
  // past the tiles, a phase whose animation has no card.
  for (const char* bad : {"stock 3 1 2\n", "foundation 60\n", "phase 2\n"}) {
    Run(2, bad, "", 1, &status);
    EXPECT_EQ(status, 1) << bad;
  }
  Run(4, "row 3" + Repeat(19, "0") + " 145\n", "", 1, &status);
  EXPECT_EQ(status, 1);
}

}  // namespace
