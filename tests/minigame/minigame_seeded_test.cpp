// zav-minigame on a seeded list: the board printed after the deal is all a
// player needs; the clicks worked out from it clear the crossing and the
// exchange puzzles of several deals.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <bitset>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/crossing_solver.h"
#include "support/scratch.h"
#include "support/tool_run.h"
#include "writers/dwq_writer.h"

namespace {

std::string RunTool(const std::string& args, int* status) { return RunToolProgram("minigame", args, status); }

// The integers of the line "NAME ..." of frame f's block; empty when the
// block or the line is missing.
std::vector<int> Field(const std::string& out, int f, const std::string& name) {
  std::istringstream in(out);
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (line.rfind("frame ", 0) == 0) inside = line.rfind("frame " + std::to_string(f) + " ", 0) == 0;
    if (inside && line.rfind(name + " ", 0) == 0) {
      std::istringstream words(line.substr(name.size()));
      std::vector<int> v;
      for (int x; words >> x;) v.push_back(x);
      return v;
    }
  }
  return {};
}

std::string FrameLine(const std::string& out, int f) {
  const std::string head = "frame " + std::to_string(f) + " ";
  const size_t at = out.find(head);
  return at == std::string::npos ? "" : out.substr(at, out.find('\n', at) - at);
}

class MiniGameSeeded : public testing::Test {
 protected:
  void SetUp() override {
    dir_.Write("init/game.xtx", "windowSizeX 64 windowSizeY 48\n");
    // Game 0 the exchange puzzle, game 1 the crossing puzzle.
    dir_.Write("init/miniGame.xtx", "addMiniGame 2 miniGame1 2 miniGame2 4 noCGFileName pa\n");
    DwqImage img;
    img.w = 64;
    img.h = 48;
    for (int i = 0; i < 64 * 48; ++i) img.px.push_back(static_cast<uint32_t>(i % 64 * 4) << 16 | 0x40u);
    dir_.Write("dwq/sys/pa.dwq", BuildDwq(DwqKind::kBmp, img));
  }
  // The board after the deal of the seed.
  std::string Deal(int number, int seed) {
    int status = -1;
    const std::string out =
        RunTool(dir_.Path() + " " + std::to_string(number) + " --seed " + std::to_string(seed) + " --board", &status);
    EXPECT_EQ(status, 0) << out;
    return out;
  }
  // Plays the clicks (x, y), one per frame; the output.
  std::string Play(int number, int seed, const std::vector<std::pair<int, int>>& clicks) {
    std::string input;
    for (size_t i = 0; i < clicks.size(); ++i)
      input += std::to_string(i + 1) + " click left " + std::to_string(clicks[i].first) + " " +
               std::to_string(clicks[i].second) + "\n";
    dir_.Write("input.txt", input);
    int status = -1;
    const std::string out = RunTool(dir_.Path() + " " + std::to_string(number) + " --seed " + std::to_string(seed) +
                                        " --board --input " + dir_.Path() + "/input.txt --frames " +
                                        std::to_string(clicks.size()),
                                    &status);
    EXPECT_EQ(status, 0) << out;
    return out;
  }
  ScratchDir dir_;
};

TEST_F(MiniGameSeeded, CrossingDealsClearFromTheClicksTheirBoardGives) {
  for (int seed : {1, 2, 7, 12345}) {
    SCOPED_TRACE(seed);
    const std::vector<int> dealt = Field(Deal(1, seed), 0, "cells");
    ASSERT_EQ(dealt.size(), 64u);
    std::bitset<64> board;
    for (int cell = 0; cell < 64; ++cell) board[cell] = dealt[cell] != 0;
    ASSERT_TRUE(board.any());
    // Cells of 8 x 6 pixels; each click in the middle of its cell.
    std::vector<std::pair<int, int>> clicks;
    for (int cell : SolveCrossing(board)) clicks.push_back({cell % 8 * 8 + 4, cell / 8 * 6 + 3});
    const std::string out = Play(1, seed, clicks);
    const int last = static_cast<int>(clicks.size());
    EXPECT_EQ(Field(out, 0, "cells"), dealt);
    EXPECT_EQ(FrameLine(out, last).substr(0, FrameLine(out, last).find(" end")),
              "frame " + std::to_string(last) + " clear 1")
        << out;
    const std::vector<int> solved = Field(out, last, "cells");
    ASSERT_EQ(solved.size(), 64u);
    for (int c : solved) EXPECT_EQ(c, solved[0]);
  }
}

TEST_F(MiniGameSeeded, ExchangeDealsClearByPuttingEachPieceHome) {
  for (int seed : {1, 3, 99}) {
    SCOPED_TRACE(seed);
    const std::string deal = Deal(0, seed);
    std::vector<int> cells = Field(deal, 0, "cells");
    ASSERT_EQ(cells.size(), 16u);
    ASSERT_EQ(Field(deal, 0, "hand"), std::vector<int>{-1});
    // A player's way: lift a piece that is away from home, then put the
    // piece in hand on its home cell, lifting what lies there, until the
    // hand is empty again. Cells of 16 x 12 pixels.
    std::vector<std::pair<int, int>> clicks;
    int hand = -1;
    for (int guard = 0; guard < 64; ++guard) {
      int cell = hand;
      if (cell < 0)
        for (int i = 0; i < 16 && cell < 0; ++i)
          if (cells[i] != i) cell = i;
      if (cell < 0) break;
      std::swap(hand, cells[cell]);
      clicks.push_back({cell % 4 * 16 + 8, cell / 4 * 12 + 6});
    }
    ASSERT_FALSE(clicks.empty());
    const std::string out = Play(0, seed, clicks);
    const int last = static_cast<int>(clicks.size());
    EXPECT_EQ(FrameLine(out, last), "frame " + std::to_string(last) + " clear 1 end 0 sound 4") << out;
    if (last > 1) {
      EXPECT_NE(FrameLine(out, last - 1).find("clear 0"), std::string::npos) << out;
    }
    EXPECT_EQ(Field(out, last, "cells"), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  }
}

}  // namespace
