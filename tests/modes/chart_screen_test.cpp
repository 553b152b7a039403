// The route chart screen in a created game: a story reaching nodes 1, 2 and
// 3 leaves one slot file per node and the seen marks; choosing node 2 from
// node 3 restores node 2's variables but 200..299; ids outside the charts
// and damaged slot files change nothing; the script functions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/graphics/screen_buffer.h"
#include "base/input/mouse_status.h"
#include "modes/chart/chart_data.h"
#include "modes/chart/common_chart_menu.h"
#include "modes/mode_fixture.h"
#include "saves/save_file_io.h"
#include "saves/save_folder.h"
#include "writers/list_writer.h"
#include "writers/png_io.h"

namespace {

constexpr int kStoryVar = 10, kKeptVar = 250;

struct ChartGame {
  explicit ChartGame(const std::string& settings = "", int width = 64, int height = 48)
      : fx("", false, [&] {
          WriteListFile("spt/var.fxf", "slot work answer open", true);
          WriteListFile("init/selectchart.xtx",
                        "slotVarName slot workVarName work chartPercentVarName answer checkCompVarName answer "
                        "dialogX 0 dialogY 0 dialogOkPrintX 0 dialogOkPrintY 0 dialogOkSizeX 20 dialogOkSizeY 20 "
                        "dialogCancelPrintX 30 dialogCancelPrintY 0 dialogCancelSizeX 20 dialogCancelSizeY 20 "
                        "dialogOkPrintMode 0 dialogCancelPrintMode 0 " +
                            settings,
                        false);
          std::filesystem::create_directories("chart");
          std::ofstream("chart/chart1.xtx", std::ios::binary)
              << "1800\r\n@1 1 300 100 2\r\n@2 1 300 250 3 4\r\n@3 1 300 400\r\n@4 3 500 400\r\n";
        }, width, height),
        chart(std::make_unique<CCommonChartMenu>(fx.game.get())) {}
  CCommonChartMenu& Chart() { return *chart; }
  int Var(const char* name) { return fx.game->GetVar(fx.game->GetVarNumber(name)); }
  void SetVar(const char* name, int v) { fx.game->SetVar(fx.game->GetVarNumber(name), v); }
  // The script puts the node in the slot variable and calls the screen.
  void Reach(int node) {
    fx.game->SetVar(kStoryVar, node % 1000 * 111);
    SetVar("slot", node);
    Chart().CallFromScript(0, nullptr);
  }
  bool HasSlot(int node) {
    std::vector<uint8_t> b;
    return ReadSaveFile(Chart().SlotPath(node), 1 << 20, &b);
  }
  GameFixture fx;
  std::unique_ptr<CCommonChartMenu> chart;
};

// A primary click on a node of the shown chart, stepped once.
void ClickNode(ChartGame& g, int node) {
  int x, y;
  g.Chart().NodeScreenPos(node, &x, &y);
  CMouseStatus& m = g.fx.game->Mouse();
  m.x = x;
  m.y = y;
  m.trig[0] = m.button[0] = 1;
  g.Chart().Calcu();
  m.trig[0] = m.button[0] = 0;
}

// Clicks dialog button 0 (OK) or 1 (Cancel) and steps until it decides.
void ClickDialog(ChartGame& g, int button) {
  CMouseStatus& m = g.fx.game->Mouse();
  m.x = button * 30 + 5;
  m.y = 5;
  m.trig[0] = m.button[0] = 1;
  for (int frame = 0; frame < 40 && g.Chart().DialogOpen(); ++frame) {
    g.Chart().Calcu();
    m.trig[0] = 0;
  }
  m.button[0] = 0;
}

TEST(ChartScreen, StoryLeavesSlotFilesAndJumpsBack) {
  ChartGame g;
  CCommonChartMenu& c = g.Chart();
  g.Reach(1);
  g.Reach(2);
  g.Reach(3);
  for (int n : {1, 2, 3}) EXPECT_TRUE(g.HasSlot(n)) << n;
  EXPECT_FALSE(g.HasSlot(4));
  EXPECT_EQ(c.Progress().Route()[1], 1);  // 1 -> 2 took link 0
  EXPECT_EQ(c.Progress().Route()[2], 1);  // 2 -> 3 took link 0
  for (int n : {1, 2, 3}) EXPECT_TRUE(c.Progress().IsSeen(n));
  EXPECT_FALSE(c.Progress().IsSeen(4));
  std::vector<uint8_t> mita;
  ASSERT_TRUE(ReadSaveFile(SaveFolderFile("mita.dat"), 1 << 20, &mita));
  ASSERT_GE(mita.size(), 5u);
  EXPECT_EQ(std::vector<uint8_t>(mita.begin(), mita.begin() + 5), (std::vector<uint8_t>{0, 1, 1, 1, 0}));

  // At node 3: node 2 is seen, not a next node: the warning dialog asks
  // first; Cancel goes back to browsing, OK loads node 2's slot.
  g.fx.game->SetVar(kStoryVar, 999);
  g.fx.game->SetVar(kKeptVar, 7);
  for (int answer : {1, 0}) {
    c.Init();
    EXPECT_EQ(c.CurrentNode(), 3);
    ClickNode(g, 2);
    EXPECT_EQ(c.Chosen(), 2);
    ASSERT_TRUE(c.DialogOpen());
    ClickDialog(g, answer);
    EXPECT_FALSE(c.DialogOpen());
    c.ExitDone();
    if (answer == 1) {
      EXPECT_EQ(g.fx.game->GetVar(kStoryVar), 999);
    }
  }
  EXPECT_EQ(g.fx.game->GetVar(kStoryVar), 222);
  EXPECT_EQ(g.fx.game->GetVar(kKeptVar), 7);
  EXPECT_EQ(g.Var("slot"), 2);
  EXPECT_EQ(g.Var("work"), 2);  // node 2's moment: the work variable as it was saved
}

TEST(ChartScreen, FirstCallWithSlotZeroRecordsNodeOne) {
  ChartGame g;
  g.Reach(0);
  EXPECT_EQ(g.Var("slot"), 1);
  EXPECT_TRUE(g.Chart().Progress().IsSeen(1));
  EXPECT_TRUE(g.HasSlot(1));
}

TEST(ChartScreen, NextNodeChoiceLoadsNothing) {
  ChartGame g;
  g.Reach(1);
  g.Reach(2);
  CCommonChartMenu& c = g.Chart();
  g.fx.game->SetVar(kStoryVar, 555);
  c.Init();
  int x, y;
  c.NodeScreenPos(4, &x, &y);  // a next node of 2, never reached
  CMouseStatus& m = g.fx.game->Mouse();
  m.x = x;
  m.y = y;
  m.trig[0] = m.button[0] = 1;
  c.Calcu();
  ASSERT_EQ(c.Chosen(), 4);
  c.ExitDone();
  EXPECT_EQ(g.fx.game->GetVar(kStoryVar), 555);
  EXPECT_EQ(g.Var("slot"), 4);
}

TEST(ChartScreen, OutOfRangeIdsWriteNothing) {
  ChartGame g;
  CCommonChartMenu& c = g.Chart();
  const std::vector<uint8_t> seen = c.Progress().Seen();
  for (int id : {1000, -5, 2147483647}) {
    g.Reach(id);
    EXPECT_FALSE(g.HasSlot(id));
    int args[2] = {id, 0};
    c.Function(4, 2, args);  // sloton
    c.Function(5, 1, args);  // slotopen
  }
  EXPECT_EQ(c.Progress().Seen(), seen);
  g.SetVar("slot", 5000);
  c.Init();
  EXPECT_EQ(c.CurrentNode(), -1);
  EXPECT_EQ(c.ShownChart(), 0);
}

TEST(ChartScreen, DamagedSlotFileChangesNothing) {
  ChartGame g;
  g.Reach(2);
  CCommonChartMenu& c = g.Chart();
  std::vector<uint8_t> b;
  ASSERT_TRUE(ReadSaveFile(c.SlotPath(2), 1 << 20, &b));
  const std::vector<uint8_t> route = c.Progress().Route();
  for (size_t cut : {b.size() - 1, size_t{7000}, size_t{0}}) {
    std::vector<uint8_t> damaged(b.begin(), b.begin() + static_cast<long>(cut));
    ASSERT_TRUE(WriteSaveFile(c.SlotPath(2), damaged.data(), damaged.size()));
    g.fx.game->SetVar(kStoryVar, 42);
    EXPECT_FALSE(c.LoadChartSlot(2)) << cut;
    EXPECT_EQ(g.fx.game->GetVar(kStoryVar), 42);
    EXPECT_EQ(c.Progress().Route(), route);
  }
}

TEST(ChartScreen, ScriptFunctions) {
  ChartGame g;
  CCommonChartMenu& c = g.Chart();
  int args[2] = {3, 0};
  c.Function(4, 2, args);  // sloton 3, 0: closed
  EXPECT_FALSE(c.Progress().IsOpen(3));
  c.Function(4, 1, args);  // sloton 3: opened
  EXPECT_TRUE(c.Progress().IsOpen(3));
  // Node 4 has weight 3: reaching it marks nothing, setroute marks parts.
  g.Reach(4);
  EXPECT_FALSE(c.Progress().IsSeen(4));
  int part[1] = {2};
  c.Function(0, 1, part);
  EXPECT_EQ(c.Progress().Seen()[4], 2);
  c.Function(2, 0, nullptr);  // checkcompslot
  EXPECT_EQ(g.Var("answer"), 0);
  int chart1[1] = {1};
  c.Function(1, 1, chart1);  // getchartpercent of chart 1: 1 of 6 units
  EXPECT_EQ(g.Var("answer"), 16);
}

}  // namespace

namespace {

// The drawing: nodes at their chart positions less the scroll, the current
// node in its own colour, links between them. With ZAV_CHART_SHOT set, the
// frame is also written there as a PNG to look at.
TEST(ChartScreen, DrawsNodesAndLinks) {
  ChartGame g("slotSizeX 160 slotSizeY 40", 800, 600);
  g.Reach(1);
  g.Reach(2);
  CCommonChartMenu& c = g.Chart();
  c.Init();
  c.Print();
  int x2, y2, x4, y4, x1, y1;
  c.NodeScreenPos(2, &x2, &y2);
  c.NodeScreenPos(4, &x4, &y4);
  c.NodeScreenPos(1, &x1, &y1);
  auto at = [](int x, int y) { return ScreenPixels[y * ScreenWidth + x]; };
  EXPECT_EQ(at(x2, y2), 0x00E6BE46u);                    // current node
  EXPECT_NE(at(x4, y4), at(x1, y1));                     // next node vs seen node
  EXPECT_NE(at(x2, (y2 + y1) / 2), at(x2 + 150, (y2 + y1) / 2));  // the link 1 -> 2
  if (const char* shot = std::getenv("ZAV_CHART_SHOT")) WritePngXrgb(shot, ScreenWidth, ScreenHeight, ScreenPixels, ScreenWidth);
}

}  // namespace

namespace {

// With "autoNextOn", a reached node whose single link leads into the next
// chart moves the story on to that node at once: two slot files.
TEST(ChartScreen, AutoNextIntoAnotherChart) {
  GameFixture fx("", false, [] {
    WriteListFile("spt/var.fxf", "slot work", true);
    WriteListFile("init/selectchart.xtx", "slotVarName slot workVarName work chartListNumber 2 autoNextOn 1", false);
    std::filesystem::create_directories("chart");
    std::ofstream("chart/chart1.xtx", std::ios::binary) << "1800 @5 1 10 10 1001";
    std::ofstream("chart/chart2.xtx", std::ios::binary) << "1800 @1001 1 10 10";
  });
  CCommonChartMenu c(fx.game.get());
  const int slot = fx.game->GetVarNumber("slot"), work = fx.game->GetVarNumber("work");
  fx.game->SetVar(slot, 5);
  c.CallFromScript(0, nullptr);
  EXPECT_EQ(fx.game->GetVar(slot), 1001);
  EXPECT_EQ(fx.game->GetVar(work), 1001);
  EXPECT_EQ(c.ShownChart(), 1);
  EXPECT_EQ(c.Progress().Route()[5], 1);
  EXPECT_TRUE(c.Progress().IsSeen(1001));
  std::vector<uint8_t> b;
  EXPECT_TRUE(ReadSaveFile(c.SlotPath(5), 1 << 20, &b));
  EXPECT_TRUE(ReadSaveFile(c.SlotPath(1001), 1 << 20, &b));
  EXPECT_NE(c.SlotPath(1001).find("chart2\\slot1001.dat"), std::string::npos);
}

}  // namespace
