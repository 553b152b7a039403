// The demo's message window as a player sees it. The system menu's
// window-off: at the story's first line the M key opens the menu, its
// "ウィンドウを消す" hides the message window and its text once the menu
// has closed, and the next click brings both back on the same page, without
// going on. The wipe into the next scene after the story shows the window
// empty: the story's last line does not come back over it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/demo_run.h"
#include "support/scratch.h"

namespace {

// The window's dark blue body, against the green of the hills behind it.
bool WindowAt(const Shot& s, int x, int y) {
  const uint32_t c = s.At(x, y);
  const int green = static_cast<int>(c >> 8 & 255), blue = static_cast<int>(c & 255);
  return blue > green + 10 && green < 90;
}

TEST(DemoWindow, TheMenusWindowOffHidesTheWindowUntilAClick) {
  ScratchDir dir;
  ASSERT_TRUE(BuildDemo(dir));
  // The title's new game, the menu at the first line, its fourth option,
  // then a click on the story.
  dir.Write("off.input", "130 click left 400 276\n300 key M\n340 click left 660 255\n400 click left 400 320\n");
  Shot before, off, back;
  const RunResult run = PlayDemo("off.input", 440, {{295, &before}, {380, &off}, {430, &back}});
  ASSERT_NE(run.status, -1) << run.errors;
  ASSERT_TRUE(run.shotsRead);
  // The first line in its window before the menu.
  ASSERT_TRUE(WindowAt(before, 400, 540));
  const int line = WhiteIn(before, 60, 478, 700, 510);
  ASSERT_GT(line, 200);
  // Hidden: the hills where the window was, no text.
  EXPECT_FALSE(WindowAt(off, 400, 540));
  EXPECT_EQ(WhiteIn(off, 60, 478, 700, 510), 0);
  // Back after the click, with the same line: the click did not go on.
  EXPECT_TRUE(WindowAt(back, 400, 540));
  EXPECT_EQ(WhiteIn(back, 60, 478, 700, 510), line);
}

TEST(DemoWindow, TheStorysLastLineDoesNotComeBackOverTheNextScenesWipe) {
  ScratchDir dir;
  ASSERT_TRUE(BuildDemo(dir));
  // The story read as demo.input reads it; its end fades to black and the
  // control script wipes in the night for its own first line.
  std::vector<Shot> wipe(4);
  Shot next;
  const RunResult run = PlayDemo(DemoInput("demo.input"), 665,
                                 {{638, &wipe[0]}, {642, &wipe[1]}, {646, &wipe[2]}, {650, &wipe[3]}, {660, &next}});
  ASSERT_NE(run.status, -1) << run.errors;
  ASSERT_TRUE(run.shotsRead);
  for (const Shot& s : wipe) {
    EXPECT_TRUE(WindowAt(s, 400, 540)) << "frame " << s.frame;
    EXPECT_EQ(WhiteIn(s, 60, 478, 700, 510), 0) << "frame " << s.frame;
  }
  // After the wipe the control script's line is written in it.
  EXPECT_GT(WhiteIn(next, 60, 478, 700, 510), 100);
}

}  // namespace
