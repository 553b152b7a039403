// The demo's message window as a player sees it. The system menu's
// window-off: at the story's first line the M key opens the menu, its
// "ウィンドウを消す" hides the message window and its text once the menu
// has closed, and the next click brings both back on the same page, without
// going on. The wipe into the next scene after the story shows the window
// empty: the story's last line does not come back over it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/demo_run.h"
#include "support/scratch.h"
#include "writers/png_io.h"

namespace {

const std::string kBuild = ZAV_BINARY_DIR;

// Near-white pixels (the text) in a rectangle of an 800-wide picture.
int Marks(const std::vector<uint32_t>& px, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint32_t c = px[static_cast<size_t>(y) * 800 + x];
      n += (c >> 16 & 255) > 200 && (c >> 8 & 255) > 200 && (c & 255) > 200;
    }
  return n;
}

// The window's dark blue body, against the green of the hills behind it.
bool WindowAt(const std::vector<uint32_t>& px, int x, int y) {
  const uint32_t c = px[static_cast<size_t>(y) * 800 + x];
  const int green = static_cast<int>(c >> 8 & 255), blue = static_cast<int>(c & 255);
  return blue > green + 10 && green < 90;
}

TEST(DemoWindow, TheMenusWindowOffHidesTheWindowUntilAClick) {
  ScratchDir dir;
  ASSERT_TRUE(BuildDemo(dir));
  // The title's new game, the menu at the first line, its fourth option,
  // then a click on the story.
  dir.Write("off.input", "130 click left 400 276\n300 key M\n340 click left 660 255\n400 click left 400 320\n");
  const std::string run = kBuild + "/zav --headless --frames 440 --input off.input --shot 295:before.png " +
                          "--shot 380:off.png --shot 430:back.png demo >run.log 2>&1";
  const int raw = std::system(run.c_str());
  ASSERT_TRUE(WIFEXITED(raw)) << raw;
  std::vector<uint32_t> before, off, back;
  int w = 0, h = 0;
  ASSERT_TRUE(ReadPngXrgb("before.png", &w, &h, &before));
  ASSERT_TRUE(ReadPngXrgb("off.png", &w, &h, &off));
  ASSERT_TRUE(ReadPngXrgb("back.png", &w, &h, &back));
  ASSERT_EQ(w, 800);
  // The first line in its window before the menu.
  ASSERT_TRUE(WindowAt(before, 400, 540));
  const int line = Marks(before, 60, 478, 700, 510);
  ASSERT_GT(line, 200);
  // Hidden: the hills where the window was, no text.
  EXPECT_FALSE(WindowAt(off, 400, 540));
  EXPECT_EQ(Marks(off, 60, 478, 700, 510), 0);
  // Back after the click, with the same line: the click did not go on.
  EXPECT_TRUE(WindowAt(back, 400, 540));
  EXPECT_EQ(Marks(back, 60, 478, 700, 510), line);
}

TEST(DemoWindow, TheStorysLastLineDoesNotComeBackOverTheNextScenesWipe) {
  ScratchDir dir;
  ASSERT_TRUE(BuildDemo(dir));
  // The story read as demo.input reads it; its end fades to black and the
  // control script wipes in the night for its own first line.
  std::string shots;
  for (int f : {638, 642, 646, 650}) shots += " --shot " + std::to_string(f) + ":wipe" + std::to_string(f) + ".png";
  const std::string run = kBuild + "/zav --headless --frames 665 --input " + DemoInput("demo.input") + shots +
                          " --shot 660:next.png demo >run.log 2>&1";
  const int raw = std::system(run.c_str());
  ASSERT_TRUE(WIFEXITED(raw)) << raw;
  std::vector<uint32_t> px;
  int w = 0, h = 0;
  for (int f : {638, 642, 646, 650}) {
    ASSERT_TRUE(ReadPngXrgb("wipe" + std::to_string(f) + ".png", &w, &h, &px));
    ASSERT_EQ(w, 800);
    EXPECT_TRUE(WindowAt(px, 400, 540)) << "frame " << f;
    EXPECT_EQ(Marks(px, 60, 478, 700, 510), 0) << "frame " << f;
  }
  // After the wipe the control script's line is written in it.
  ASSERT_TRUE(ReadPngXrgb("next.png", &w, &h, &px));
  EXPECT_GT(Marks(px, 60, 478, 700, 510), 100);
}

}  // namespace
