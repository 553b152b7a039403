// The demo's route chart played headless with demo/chart.input: the chart at
// the node reached on the way to the end, the epilogue, the epilogue's
// chart, the warning dialog for the seen node before it, then that node's
// chart again (the game brought back to it), the epilogue once more, its
// chart, the last line and the title. The seen table marks exactly the nodes
// reached.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/demo_run.h"
#include "support/scratch.h"

namespace {

// The current node's plate, opaque: "おしまい" at chart y 220 (no scroll),
// "エピローグ" at chart y 360 (scrolled by 60 to mid-screen).
bool ChartAtEnd(const Shot& s) { return Near(s.At(440, 220), 176, 118, 89, 16); }
bool ChartAtEpilogue(const Shot& s) { return Near(s.At(440, 300), 183, 147, 82, 16); }
bool Dialog(const Shot& s) { return Near(s.At(300, 250), 34, 45, 87, 6); }
bool Message(const Shot& s) { return Near(s.At(100, 490), 27, 37, 83, 6); }
bool Title(const Shot& s) { return Near(s.At(300, 468), 63, 81, 131, 10); }

TEST(DemoChart, AJumpBackBringsTheGameBackToTheNode) {
  ScratchDir dir;
  ASSERT_TRUE(BuildDemo(dir));
  const std::vector<SeenStep> steps = {
      {"the chart at the end node", ChartAtEnd},
      {"the epilogue", Message},
      {"the chart at the epilogue", ChartAtEpilogue},
      {"the warning dialog for the end node", Dialog},
      {"the chart at the end node again", ChartAtEnd},
      {"the epilogue again", Message},
      {"the chart at the epilogue again", ChartAtEpilogue},
      {"the last line", Message},
      {"the title", Title},
  };
  ASSERT_EQ(StepsSeen("chart.input", 700, 1200, 5, steps, true).size(), steps.size());
  // Seen: the start (marked by the script), the end node, the epilogue and
  // the last node, one byte each.
  const std::string seen = ReadTextFile("demo/sav/mita.dat");
  ASSERT_GE(seen.size(), 12u);
  EXPECT_EQ(std::vector<char>(seen.begin(), seen.begin() + 12), (std::vector<char>{0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0}));
  for (int node : {3, 5, 8}) EXPECT_TRUE(std::ifstream("demo/sav/chart1/slot" + std::to_string(node) + ".dat").good()) << node;
}

}  // namespace
