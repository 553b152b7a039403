// The route chart screen in a created game: a story reaching nodes 1, 2 and
// 3 leaves one slot file per node and the seen marks; choosing node 2 from
// node 3 restores node 2's variables but 200..299; ids outside the charts
// and damaged slot files change nothing; the script functions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/input/mouse_status.h"
#include "modes/chart/chart_data.h"
#include "modes/chart/common_chart_menu.h"
#include "modes/mode_fixture.h"
#include "saves/save_file_io.h"
#include "saves/save_folder.h"
#include "modes/chart/chart_look.h"
#include "writers/dwq_writer.h"
#include "writers/list_writer.h"
#include "writers/png_io.h"

namespace {

constexpr int kStoryVar = 10, kKeptVar = 250;

struct ChartGame {
  explicit ChartGame(const std::string& settings = "", int width = 800, int height = 600,
                     const std::function<void()>& pictures = nullptr)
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
          if (pictures) pictures();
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

// A picture of one colour (opaque mask) as "sys\<name>".
void WriteSys(const std::string& name, int w, int h, uint32_t color) {
  const std::vector<uint8_t> bytes = PlainDwq(w, h, color);
  std::filesystem::create_directories("dwq/sys");
  std::ofstream("dwq/sys/" + name + ".dwq", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

constexpr uint32_t kPage = 0x203040, kCursor = 0xFFFFFF, kMark = 0xFF0000, kUnseen = 0x404040;
constexpr uint32_t kCell[6] = {0x101010, 0x2080C0, 0xC08020, 0x20C080, 0x8020C0, 0x606060};
constexpr uint32_t kDot[4] = {0x111111, 0x22EE22, 0xEEEE22, 0xEE2222};

// The chart's pictures: two background pages, a sheet of 2 x 3 node cells
// (cell n in kCell[n]), the unseen node, a small cursor, a completion mark
// and the mini map's dot strip and base.
void WriteChartPictures() {
  WriteSys("chart_back1_1", 800, 600, kPage);
  WriteSys("chart_back1_2", 800, 600, kPage);
  DwqImage sheet;
  sheet.w = 320;
  sheet.h = 120;
  sheet.px.resize(320 * 120);
  sheet.mask.assign(sheet.px.size(), 255);
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 320; ++x) sheet.px[static_cast<size_t>(y * 320 + x)] = kCell[y / 40 * 2 + x / 160];
  const std::vector<uint8_t> bytes = BuildDwq(DwqKind::kBmp, sheet);
  std::filesystem::create_directories("dwq/sys");
  std::ofstream("dwq/sys/ta_chart_button1_1.dwq", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  WriteSys("ta_chart_button0", 160, 40, kUnseen);
  WriteSys("ta_chart_buttoncur", 10, 10, kCursor);
  WriteSys("ta_compmark", 10, 10, kMark);
  DwqImage dots;
  dots.w = 48;
  dots.h = 3;
  for (int i = 0; i < 48 * 3; ++i) dots.px.push_back(kDot[i % 48 / 12]);
  dots.mask.assign(dots.px.size(), 255);
  const std::vector<uint8_t> d = BuildDwq(DwqKind::kBmp, dots);
  std::ofstream("dwq/sys/ta_chart_minimap01.dwq", std::ios::binary)
      .write(reinterpret_cast<const char*>(d.data()), static_cast<std::streamsize>(d.size()));
}

uint32_t At(int x, int y) { return ScreenPixels[y * ScreenWidth + x] & 0xFFFFFF; }

// At node 2 (1 -> 2 taken; 3 and 4 next; 4 of weight 3 with part 1 seen):
// pages, cells by state, links by style, completion marks and the mini map
// dots. With ZAV_CHART_SHOT set, the frame is also written there as a PNG.
TEST(ChartScreen, DrawsPagesButtonsLinksMarksAndMiniMap) {
  for (int hide : {0, 1}) {
    ChartGame g("slotSizeX 160 slotSizeY 40 debugDontPrintButton " + std::to_string(hide), 800, 600,
                WriteChartPictures);
    CCommonChartMenu& c = g.Chart();
    g.Reach(1);
    g.Reach(2);
    g.SetVar("slot", 4);
    int part[1] = {1};
    c.Function(0, 1, part);  // setroute: part 1 of node 4
    g.SetVar("slot", 2);
    c.Init();
    c.Print();
    if (const char* shot = std::getenv("ZAV_CHART_SHOT"))
      if (!hide) WritePngXrgb(shot, ScreenWidth, ScreenHeight, ScreenPixels, ScreenWidth);
    EXPECT_EQ(At(150, 50), kPage);  // no centre picture: the pages alone
    // Links: 1 -> 2 is this play's route (colour 1, also one pixel left);
    // 2 -> 4 leads from the current node to a next node (colour 4).
    for (int x : {499, 500, 501}) EXPECT_EQ(At(x, 175), 0x80B4FFu) << x;
    EXPECT_EQ(At(600, 325), 0xBFD9FFu);
    // Mini map dots: node 1 complete (cell 1), node 2 current (cell 2).
    EXPECT_EQ(At(300 * 120 / 600 + 10 - 6, 100 * 180 / 1860 + 330 - 1), kDot[1]);
    EXPECT_EQ(At(300 * 120 / 600 + 10 - 6, 250 * 180 / 1860 + 330 - 1), kDot[2]);
    if (hide) {
      EXPECT_EQ(At(500, 100), kPage);  // buttons off; links and mini map stay
      continue;
    }
    EXPECT_EQ(At(500, 100), kCell[1]);   // seen and open: its own cell
    EXPECT_EQ(At(500, 250), kCell[2]);   // current: its cell ...
    EXPECT_EQ(At(422, 232), kCursor);    // ... and the cursor at its corner
    EXPECT_NE(At(500, 400), kCell[3]);   // next: translucent
    EXPECT_NE(At(500, 400), kPage);
    // Node 4, three parts, one seen: three marks from (620 + 60, 380 + 5),
    // the first whole, the others at "compPercent".
    EXPECT_EQ(At(682, 387), kMark);
    EXPECT_NE(At(692, 387), kMark);
    EXPECT_NE(At(692, 387), At(715, 387));
    EXPECT_NE(At(702, 387), At(715, 387));
    // Node 3 (weight 1, not seen) has no mark.
    EXPECT_NE(At(482, 387), kMark);
  }
}

// The pulse and parallax arithmetic at the ends and the middle of a period.
TEST(ChartScreen, PulseAndParallaxFormulas) {
  struct Row {
    int phase, want;
  };
  for (Row r : {Row{0, 100}, Row{10, 120}, Row{20, 140}, Row{30, 120}, Row{39, 102}})
    EXPECT_EQ(ChartMath::PulseScale(r.phase, 40, 140), r.want) << r.phase;
  EXPECT_EQ(ChartMath::PulseScale(0, 1, 140), 100);  // a period of 1 divides by at least 1
  for (Row r : {Row{0, 191}, Row{5, 132}, Row{10, 72}, Row{15, 132}})
    EXPECT_EQ(ChartMath::LineChannel(191, 72, r.phase, 20), r.want) << r.phase;
  for (Row r : {Row{0, 30}, Row{15, 90}, Row{29, 34}}) EXPECT_EQ(ChartMath::WindowOpacity(r.phase, 30, 30, 90), r.want);
  // Pages 1200 high on a 1860 chart: -scroll * 600 / 1260; the tiles at 200 %.
  EXPECT_EQ(ChartMath::Parallax(630, 100, 1200, 1860, 600), -300);
  EXPECT_EQ(ChartMath::Parallax(630, 200, 1200, 1860, 600), -600);
  // A chart no taller than the screen never moves its pages.
  EXPECT_EQ(ChartMath::Parallax(100, 100, 1200, 600, 600), 0);
  EXPECT_EQ(ChartMath::Parallax(100, 100, 600, 1860, 600), 0);
}

void Press(ChartGame& g, int button, int x, int y, bool trig) {
  CMouseStatus& m = g.fx.game->Mouse();
  m.x = x;
  m.y = y;
  m.button[button] = 1;
  m.trig[button] = trig ? 1 : 0;
  g.Chart().Calcu();
}

void Release(ChartGame& g, int button) {
  CMouseStatus& m = g.fx.game->Mouse();
  m.button[button] = m.trig[button] = 0;
  g.Chart().Calcu();
}

// Grabbing the chart: {mainCaptureOk, captureReverse, pointer move} ->
// scroll, from a scroll of 0 on a chart of 1800 + 60 on a 600-pixel screen.
TEST(ChartScreen, GrabScrolls) {
  struct Row {
    int capture, reverse, dy, scroll;
  };
  for (Row r : {Row{1, 0, -100, 100}, Row{1, 1, 100, 100}, Row{1, 0, 100, 0}, Row{3, 0, -100, 210}, Row{2, 0, -100, 0}}) {
    ChartGame g("mainCaptureOk " + std::to_string(r.capture) + " captureReverse " + std::to_string(r.reverse));
    g.Reach(1);
    g.Chart().Init();
    ASSERT_EQ(g.Chart().Scroll(), 0);
    Press(g, kMouseLeft, 250, 300, true);
    EXPECT_EQ(g.Chart().DragMode(), 2);
    Press(g, kMouseLeft, 250, 300 + r.dy, false);
    EXPECT_EQ(g.Chart().Scroll(), r.scroll) << r.capture << " " << r.reverse << " " << r.dy;
    Release(g, kMouseLeft);
    EXPECT_EQ(g.Chart().DragMode(), 0);
  }
}

// The mini map (at 10 + 0, 300 + 30, 120 x 180): dragging its window
// scrolls by chart length x window y / 180; a press outside the window
// first centres it there.
TEST(ChartScreen, MiniMapWindowDrags) {
  ChartGame g;
  g.Reach(1);
  CCommonChartMenu& c = g.Chart();
  c.Init();
  ASSERT_EQ(c.WindowHeight(), 180 * 600 / 1860);
  Press(g, kMouseLeft, 50, 340, true);
  EXPECT_EQ(c.DragMode(), 1);
  Press(g, kMouseLeft, 50, 358, false);
  EXPECT_EQ(c.WindowY(), 18);
  EXPECT_EQ(c.Scroll(), 1860 * 18 / 180);
  Release(g, kMouseLeft);
  Press(g, kMouseLeft, 50, 500, true);  // outside the window: it jumps
  EXPECT_EQ(c.WindowY(), 180 - c.WindowHeight());
  EXPECT_EQ(c.Scroll(), 1860 - 600);
  Release(g, kMouseLeft);
}

// The secondary button drags a node within the node area; the layout
// file is not written.
TEST(ChartScreen, SecondaryButtonDragsNodeWithinArea) {
  for (int off : {0, 1}) {
    ChartGame g("dontRightMove " + std::to_string(off));
    g.Reach(1);
    CCommonChartMenu& c = g.Chart();
    c.Init();
    Press(g, kMouseRight, 500, 100, true);
    EXPECT_EQ(c.DraggedNode(), off ? -1 : 1);
    Press(g, kMouseRight, -1000, 120, false);
    Release(g, kMouseRight);
    EXPECT_EQ(c.DraggedNode(), -1);
    const ChartPoint p = c.Chart(0)->GetNodePos(1);
    EXPECT_EQ(p.x, off ? 300 : 200 / 2) << off;  // kept to slotSizeX / 2
    EXPECT_EQ(p.y, off ? 100 : 120);
  }
}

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

namespace {

// The editor ("editMode" 2): every layout is backed up at construction; a
// node dragged with the primary button past the chart's edges keeps its
// position, the middle button writes the shown chart with it and shows the
// save text for 70 frames; a failed write shows the failure text instead.
TEST(ChartEditor, MovesNodesWithoutLimitsAndSaves) {
  ChartGame g("editMode 2");
  CCommonChartMenu& c = g.Chart();
  ASSERT_TRUE(c.EditMode());
  EXPECT_FALSE(std::filesystem::is_empty("chart/bak"));
  g.Reach(1);
  c.Init();
  Press(g, kMouseLeft, 500, 400, true);  // node 3
  EXPECT_EQ(c.MovedNode(), 3);
  Press(g, kMouseLeft, 100, 400 + 2000, false);
  Release(g, kMouseLeft);
  EXPECT_EQ(c.MovedNode(), -1);
  EXPECT_EQ(c.Chart(0)->GetNodePos(3).x, -100);
  EXPECT_EQ(c.Chart(0)->GetNodePos(3).y, 2400);
  Press(g, kMouseMiddle, 0, 0, true);
  Release(g, kMouseMiddle);
  EXPECT_EQ(c.LastSavedChart(), 0);
  EXPECT_FALSE(c.LastSaveFailed());
  EXPECT_EQ(c.SaveCountdown(), 70 - 1);
  std::ifstream in("chart/chart1.xtx", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("@3 1 -100 2400"), std::string::npos) << text;
  if (const char* shot = std::getenv("ZAV_CHART_EDIT_SHOT")) {
    c.Print();
    WritePngXrgb(shot, ScreenWidth, ScreenHeight, ScreenPixels, ScreenWidth);
  }
  for (int i = 0; i < 80; ++i) c.Calcu();
  EXPECT_EQ(c.SaveCountdown(), 0);

  // The layout's place taken by a folder: the write fails.
  std::filesystem::remove("chart/chart1.xtx");
  std::filesystem::create_directories("chart/chart1.xtx/x");
  Press(g, kMouseMiddle, 0, 0, true);
  Release(g, kMouseMiddle);
  EXPECT_TRUE(c.LastSaveFailed());
  EXPECT_GT(c.SaveCountdown(), 0);
}

// Tabs: a chart past "basicChartNumber" has a tab only when its bit of the
// chart-open variable is set; a tab enabled for the first time shows the new
// mark, and choosing a node of that chart records it in "newchartflag".
TEST(ChartScreen, TabsFollowOpenChartsAndNewMarks) {
  GameFixture fx("", false, [] {
    WriteListFile("spt/var.fxf", "slot work open newchartflag", true);
    WriteListFile("init/selectchart.xtx",
                  "slotVarName slot workVarName work chartListNumber 2 basicChartNumber 1 chartOpenVar open "
                  "newMarkPrintFlag 1 "
                  "grow1Button1PrintX 0 grow1Button1PrintY 0 grow1Button1SizeX 40 grow1Button1SizeY 20 "
                  "grow1Button1PrintMode 0 grow1Button2PrintMode 0 "
                  "grow2Button1PrintX 50 grow2Button1PrintY 0 grow2Button1SizeX 40 grow2Button1SizeY 20 "
                  "grow2Button1PrintMode 0 grow2Button2PrintMode 0",
                  false);
    std::filesystem::create_directories("chart");
    std::ofstream("chart/chart1.xtx", std::ios::binary) << "1800 @1 1 100 100 1001";
    std::ofstream("chart/chart2.xtx", std::ios::binary) << "1800 @1001 1 100 100";
  }, 800, 600);
  CCommonChartMenu c(fx.game.get());
  const int slot = fx.game->GetVarNumber("slot"), open = fx.game->GetVarNumber("open");
  fx.game->SetVar(slot, 1);
  c.CallFromScript(0, nullptr);
  c.Init();
  EXPECT_TRUE(c.TabAvailable(0));
  EXPECT_FALSE(c.TabAvailable(1));
  int args[1] = {2};
  c.Function(3, 1, args);  // openchart 2: bit 0
  EXPECT_EQ(fx.game->GetVar(open), 1);
  c.Init();
  ASSERT_TRUE(c.TabAvailable(1));
  EXPECT_TRUE(c.NewMark(1));  // node 1001 is a next node there
  EXPECT_TRUE(c.NewMark(0));  // node 1 is seen and open
  // The second tab shows chart 2.
  CMouseStatus& m = fx.game->Mouse();
  m.x = 60;
  m.y = 5;
  m.trig[0] = m.button[0] = 1;
  for (int frame = 0; frame < 40 && c.ShownChart() == 0; ++frame) {
    c.Calcu();
    m.trig[0] = 0;
  }
  m.button[0] = 0;
  ASSERT_EQ(c.ShownChart(), 1);
  int x, y;
  c.NodeScreenPos(1001, &x, &y);
  m.x = x;
  m.y = y;
  m.trig[0] = m.button[0] = 1;
  c.Calcu();
  ASSERT_EQ(c.Chosen(), 1001);
  c.ExitDone();
  EXPECT_EQ(fx.game->GetVar(fx.game->GetVarNumber("newchartflag")), 2);
}

// The description window follows the pointer: a seen node, or a next node
// of the current chart; nothing over empty chart.
TEST(ChartScreen, DescribesPointedNode) {
  ChartGame g("slotSizeX 160 slotSizeY 40", 800, 600, [] {
    std::ofstream("chart/chart1.xtx", std::ios::binary)
        << "1800\r\n@1 1 300 100 2 first\r\n@2 1 300 250 !secret plain\r\n";
  });
  g.Reach(1);
  CCommonChartMenu& c = g.Chart();
  c.Init();
  CMouseStatus& m = g.fx.game->Mouse();
  for (int node : {1, 2}) {
    c.NodeScreenPos(node, &m.x, &m.y);
    c.Calcu();
    EXPECT_EQ(c.Described(), node);
  }
  m.x = 10;
  m.y = 10;
  c.Calcu();
  EXPECT_EQ(c.Described(), -1);
}

}  // namespace

namespace {

// The chart draws its pages with pictures of its own: the story's layer
// pictures are the same when it leaves (and in a save made meanwhile).
TEST(ChartScreen, LeavesTheStorysPicturesAlone) {
  ChartGame g("", 800, 600, [] {
    WriteChartPictures();
    WriteSys("story_bg", 800, 600, 0x556677);
  });
  CPicture* layer0 = g.fx.game->GetEffectPicture(0);
  ASSERT_TRUE(layer0->LoadDWQ("sys\\story_bg", 0));
  g.Reach(1);
  CCommonChartMenu& c = g.Chart();
  c.Init();
  c.Print();
  EXPECT_EQ(At(150, 50), kPage);
  EXPECT_STREQ(layer0->name, "sys\\story_bg");
  ClickNode(g, 2);
  ASSERT_EQ(c.Chosen(), 2);
  c.ExitDone();
  EXPECT_STREQ(layer0->name, "sys\\story_bg");
  EXPECT_EQ(layer0->pixels[0] & 0xFFFFFF, 0x556677u);
}

}  // namespace

namespace {

// Divisors from the settings at 0 (and no sheet, no centre picture, a
// mini map of no size, a chart shorter than the screen): the screen steps,
// scrolls and draws without dividing by zero.
TEST(ChartScreen, ZeroDivisorsFromSettingsAreHeld) {
  ChartGame g("buttonMultiCount 0 lineColorCount 0 miniButtonTime 0 miniWindowTime 0 miniMapSizeX 0 "
              "miniMapSizeY 0 miniMapSizeX1 0 slotAreaSizeX 0 bottomSpace -5000 mainCaptureOk 3",
              800, 600, [] { WriteSys("chart_back1_1", 800, 600, kPage); });
  g.Reach(1);
  g.Reach(2);
  CCommonChartMenu& c = g.Chart();
  c.Init();
  for (int frame = 0; frame < 5; ++frame) {
    Press(g, kMouseLeft, 250 + frame, 300 + 20 * frame, frame == 0);
    c.Print();
  }
  Release(g, kMouseLeft);
  g.fx.game->Mouse().wheel = -1;
  c.Calcu();
  g.fx.game->Mouse().wheel = 0;
  EXPECT_EQ(c.Scroll(), 0);  // the chart fits the screen: it never scrolls
  c.Print();
  EXPECT_EQ(At(150, 50), kPage);
}

}  // namespace
