// The result screen in a created game with a result file: new results
// announced in order and marked seen, plates hovered where their page
// picture is opaque, the scrolling line's end and the pages.
#include <gtest/gtest.h>

#include <string>

#include "base/graphics/system_picture_list.h"
#include "modes/play/common_print_result.h"
#include "modes/play_game.h"
#include "parts/buttons/common_button.h"
#include "saves/result_file.h"
#include "writers/dwq_writer.h"

namespace {

// A 2 x 2 grid of 10 x 10 plates from (0, 0); "ok" at (40, 30) hit by its
// rectangle.
const char kGrid[] =
    "resultsNumberX 2\nresultsNumberY 2\nresultsPrintX 0\nresultsPrintY 0\nresultsSizeX 10\nresultsSizeY 10\n"
    "dialogPrintX 0\ndialogPrintY 0\nokPrintX 40\nokPrintY 30\nokSizeX 10\nokSizeY 10\nokPrintMode 0\n"
    "okcheckSizeX 10\nokcheckSizeY 10\nfilenameResultsTag plate\nresultsMax 8\n";

// A 20 x 20 page picture whose right half is transparent.
void WritePlates(PlayGame& g) {
  const DwqImage img = PaintedDwqImage(
      20, 20, [](int, int) { return 0x00808080u; }, [](int x, int) -> uint8_t { return x % 10 < 5 ? 255 : 0; });
  for (int page = 1; page <= 2; ++page)
    g.fx.dir.Write("dwq/sys/plate" + std::to_string(page) + ".dwq", BuildDwq(DwqKind::kBmp, img));
}

TEST(PlayResult, NewResultsAreAnnouncedInOrderAndMarkedSeen) {
  PlayGame g("", {{"init/printResult.xtx", kGrid}}, "resultFlag 1");
  CResultFile* file = g.Game().ResultFile();
  ASSERT_NE(file, nullptr);
  file->SetValue(3, 1);
  file->SetValue(7, 1);
  file->SetValue(1, 2);
  CCommonPrintResult s(&g.Game());
  s.Init();
  // Number 3 (index 2) first, on page 0, its dialog picture ending in 0 3.
  EXPECT_EQ(s.Dialog(), 2);
  EXPECT_EQ(s.DialogName(2), "ta_sys_common_result_getdialog03");
  EXPECT_EQ(s.Page(), 0);
  g.Press(s, 42, 32, [&] { return s.Dialog() != 2; });
  EXPECT_EQ(file->GetValue(3), 2);
  EXPECT_EQ(s.Dialog(), 6);
  EXPECT_EQ(s.Page(), 1);
  g.Press(s, 42, 32, [&] { return s.Dialog() != 6; });
  EXPECT_EQ(s.Dialog(), -1);
  EXPECT_EQ(file->GetValue(7), 2);
  EXPECT_EQ(s.State(0), 2);
  EXPECT_EQ(s.State(2), 2);
  EXPECT_EQ(s.State(6), 2);
  s.Print();
}

TEST(PlayResult, WithoutTheDialogNewResultsShowAndStayNew) {
  PlayGame g("", {{"init/printResult.xtx", std::string(kGrid) + "dialogFlag 0\n"}}, "resultFlag 1");
  g.Game().ResultFile()->SetValue(2, 1);
  CCommonPrintResult s(&g.Game());
  s.Init();
  EXPECT_EQ(s.Dialog(), -1);
  EXPECT_EQ(s.State(1), 1);
  EXPECT_EQ(g.Game().ResultFile()->GetValue(2), 1);
}

TEST(PlayResult, APlateIsHoveredWhereItsPagePictureIsOpaque) {
  PlayGame g("", {{"init/printResult.xtx", kGrid}}, "resultFlag 1");
  WritePlates(g);
  g.Game().ResultFile()->SetValue(2, 2);
  CCommonPrintResult s(&g.Game());
  s.Init();
  struct Case {
    int x, y, hovered;
  };
  // Result 2 (index 1) is the second plate: x 10..19, opaque at 10..14.
  for (const Case c : {Case{12, 3, 1}, {17, 3, -1}, {2, 3, -1}, {12, 13, -1}}) {
    EXPECT_EQ(s.HitResult(c.x, c.y), c.hovered) << c.x << " " << c.y;
  }
  g.Step(s, 12, 3);
  EXPECT_EQ(s.Hovered(), 1);
}

TEST(PlayResult, TheScrollingLineStopsAtItsEnd) {
  // Number 1's record: words 8..15; 40 full-width characters in two lines.
  std::string desc = "0 1 2 3 4 5 6 7 unused !none ";
  for (int k = 0; k < 20; ++k) desc += "\x82\xa0";
  desc += " @hidden ";
  for (int k = 0; k < 20; ++k) desc += "\x82\xa2";
  PlayGame g("", {{"init/printResult.xtx", kGrid},
                  {"qoz/resultDesc.xtx", desc}},
             "resultFlag 1");
  WritePlates(g);
  g.Game().ResultFile()->SetValue(1, 2);
  CCommonPrintResult s(&g.Game());
  EXPECT_EQ(s.Text(0).size(), 80u);
  EXPECT_EQ(s.Voice(0), nullptr);
  s.Init();
  g.Step(s, 2, 3);
  ASSERT_EQ(s.Hovered(), 0);
  // 150 + (40 - 30) x 22 / 3.
  EXPECT_EQ(s.ScrollEnd(), 223);
  for (int frame = 0; frame < 300; ++frame) g.Step(s, 2, 3);
  EXPECT_EQ(s.ScrollCounter(), 223);
  s.Print();
}

TEST(PlayResult, BackLeavesForTheNextModeOrLetsTheCallingScriptGoOn) {
  for (const bool script : {false, true}) {
    SCOPED_TRACE(script);
    PlayGame g("", {{"init/printResult.xtx", std::string(kGrid) + "nextMode 4\n"}});
    CCommonPrintResult s(&g.Game());
    if (script) s.CallFromScript(0, nullptr);
    s.Init();
    g.Game().SetScriptRunFlag(0);
    const int next = g.Press(s, 60, 47, [] { return false; }, true);
    EXPECT_EQ(next, script ? -1 : 4);
    if (script) {
      ASSERT_TRUE(s.IsExitDone());
      s.ExitDone();
      EXPECT_EQ(g.Game().GetScriptRunFlag(), 1);
    }
  }
}

TEST(PlayResult, PagesAndTheNextMode) {
  struct Case {
    const char* keys;
    int pages, next;
  };
  for (const Case& c : {Case{"resultsMax 25\nresultsNumberX 5\nresultsNumberY 2\n", 3, 15},
                        {"resultsMax 0\nnextMode title\n", 1, 4}, {"nextMode 0\nresultsNumberX 0\n", 10, 15},
                        // At most the 1023 results of the result file.
                        {"resultsMax 100000\n", 103, 15}}) {
    PlayGame g("", {{"init/printResult.xtx", c.keys}});
    CCommonPrintResult s(&g.Game());
    EXPECT_EQ(s.PageCount(), c.pages) << c.keys;
    EXPECT_EQ(s.NextModeNumber(), c.next) << c.keys;
    s.Init();
    s.Print();
  }
}

}  // namespace
