// zav-parts end to end: a game folder with a button and a menu panel, an
// input list in, codes and screens out.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch.h"
#include "support/tool_run.h"
#include "writers/dwq_writer.h"
#include "writers/png_io.h"

namespace {

std::string RunTool(const std::string& args, int* status) { return RunToolProgram("parts", args, status); }

// The file must hold the pixel (x, y), as only an empty result is checked. EXPECT_TRUE doesn't
// stop the test, so a failed read returns 0xFFFFFFFF, which equals none of the colours expected
// here, as their top byte is 0.
uint32_t PixelOf(const std::string& path, int x, int y) {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  EXPECT_TRUE(ReadPngXrgb(path, &w, &h, &px)) << path;
  return px.empty() ? 0xFFFFFFFF : px[static_cast<size_t>(y) * w + x];
}

// Each test gets its own game folder with a 64 x 48 window and one shared picture, then adds its
// settings list and input.
class PartsToolTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_.Write("init/game.xtx", "windowSizeX 64 windowSizeY 48\n");
    // Looks of 10 x 6 side by side: red, green, blue, grey.
    static const uint32_t kLooks[4] = {0x00C80000, 0x0000C800, 0x000000C8, 0x00808080};
    // x / 10 picks the look: x = 25 gives index 2, blue. The width of 40 keeps the index within
    // the four colours, and the static array needs no capture.
    const DwqImage img = PaintedDwqImage(40, 6, [](int x, int) { return kLooks[x / 10]; }, OpaqueMask);
    dir_.Write("dwq/sys/look.dwq", BuildDwq(DwqKind::kBmp, img));
  }
  ScratchDir dir_;
};

TEST_F(PartsToolTest, AButtonClickGivesItsCodesAndLooks) {
  dir_.Write("init/one.xtx", "buttonSizeX 10 buttonSizeY 6 buttonPrintX 20 buttonPrintY 20 buttonClickTime 3 "
                             "buttonClickSound 5 buttonFilename look\n");
  dir_.Write("in.txt", "2 move 22 22\n4 click left 22 22\n");
  int status = -1;
  const std::string out = RunTool(dir_.Path() + " one --input in.txt --frames 8 --codes --shot 1:n.png "
                                  "--shot 2:o.png --shot 4:p.png", &status);
  EXPECT_EQ(status, 0);
  // The pointer code FB comes only in the frame the pointer arrives. The click in frame 4 gives F8
  // with the sound as 0x80 + 5 = 85, then F9 follows until the click time of 3 is over, and from
  // frame 4 + 3 = 7 the final code stays.
  EXPECT_EQ(out, "1 -1\n2 FB000000\n3 -1\n4 F8008500\n5 F9000000\n6 F9000000\n7 F0000080\n8 F0000080\n");
  EXPECT_EQ(PixelOf("n.png", 22, 22), 0x00C80000u) << "normal";
  EXPECT_EQ(PixelOf("o.png", 22, 22), 0x0000C800u) << "pointer over";
  EXPECT_EQ(PixelOf("p.png", 22, 22), 0x000000C8u) << "pressed";
}

TEST_F(PartsToolTest, AMenuPanelOpensThenTakesInput) {
  dir_.Write("init/menu.xtx", "basicButtonNumber 2 menu1Button1SizeX 10 menu1Button1SizeY 6 menu1button1ClickTime 0 "
                              "menu1button1PrintX 4 menu1button1Filename look partsAnimeType 0 partsAnimeTime 4 "
                              "partsAnimeX 20 partsBackColorR 0 partsBackColorG 0 partsBackColorB 0\n");
  // (5, 7) lies on the second button, y 6 to 11. The first click falls into the opening and is
  // lost, but the pointer stays there.
  dir_.Write("in.txt", "1 click left 5 7\n7 click left 5 7\n");
  int status = -1;
  const std::string out = RunTool(dir_.Path() + " menu --input in.txt --codes --shot 3:a.png", &status);
  EXPECT_EQ(status, 0);
  // Opening counts 0 to 4 take frames 1 to 5, so frame 6 is the first to see the pointer and frame
  // 7 takes the click. Without --frames the run ends at the last frame in the input list.
  EXPECT_EQ(out, "1 -1\n2 -1\n3 -1\n4 -1\n5 -1\n6 FB000000\n7 F0000081\n") << "no input while it opens";
  // Frame 3 has count 2 of 4, so 10 of the 20 pixels remain.
  EXPECT_EQ(PixelOf("a.png", 4 + 10, 1), 0x00C80000u) << "half way in from 20 pixels right";
  EXPECT_EQ(PixelOf("a.png", 4, 1), 0u);
  // Bad arguments and a missing list.
  RunTool(dir_.Path() + " nolist", &status);
  // A list that can't be found gives 1, a missing list argument 2.
  EXPECT_EQ(status, 1);
  RunTool(dir_.Path(), &status);
  EXPECT_EQ(status, 2);
}

TEST_F(PartsToolTest, ASliderAndAPagePair) {
  dir_.Write("init/slider.xtx", "sliderSizeX 40 sliderSizeY 4 sliderPrintX 10 sliderPrintY 10 sliderSteps 4 "
                                "sliderBarFilename look\n");
  dir_.Write("drag.txt", "1 move 30 11\n1 down left\n2 move 50 30\n3 up left\n4 move 10 10\n");
  int status = -1;
  // 40 pixels over 4 steps: x = 30 gives (30 - 10) x 4 / 40 = 2, and x = 50 gives 4 although y =
  // 30 is off the bar, since the grab holds until release.
  EXPECT_EQ(RunTool(dir_.Path() + " slider --input drag.txt --codes", &status), "1 2\n2 4\n3 4\n4 -1\n")
      << "the value while grabbed, once more on release";
  EXPECT_EQ(status, 0);
  // The down button sets only its place and takes look and size from up, which is why it shows red
  // at (22, 2).
  dir_.Write("init/pages.xtx", "upFilename look upSizeX 10 upSizeY 6 upPrintMode 0 downPrintX 20 downPrintY 0 "
                               "upClickTime 0 partsPageCount 3\n");
  dir_.Write("pages.txt", "1 wheel -1\n2 click left 2 2\n3 click left 2 2\n");
  EXPECT_EQ(RunTool(dir_.Path() + " pages --input pages.txt --codes --shot 3:q.png", &status),
            "1 F0000082\n2 F0000081\n3 -1\n")
      << "page 1 by the wheel, back to page 0 by a click, then up is hidden";
  // This list names no back colour, so the place shows the default one.
  EXPECT_EQ(PixelOf("q.png", 2, 2), 0x00282C34u) << "the hidden button leaves nothing behind";
  EXPECT_EQ(PixelOf("q.png", 22, 2), 0x00C80000u);
}

}  // namespace
