// The demo's extras played headless with demo/extras.input: the title's
// extras button, the all-on button, a background opened full screen from
// the picture gallery, the guide's scene replayed from the scene list (the
// story's own background) and the list again afterwards, and the title.
#include <gtest/gtest.h>

#include <cstdint>

#include "support/demo_run.h"
#include "support/scratch.h"

namespace {

int Red(uint32_t c) { return static_cast<int>(c >> 16 & 255); }
int Blue(uint32_t c) { return static_cast<int>(c & 255); }

TEST(DemoExtras, GalleriesViewerAndSceneReplayFromTheTitle) {
  ScratchDir dir;
  ASSERT_TRUE(BuildDemo(dir));
  Shot menu, grid, viewer, replay, list, title;
  const RunResult run = PlayDemo(DemoInput("extras.input"), 1640,
                                 {{250, &menu}, {355, &grid}, {395, &viewer}, {900, &replay}, {1450, &list},
                                  {1635, &title}});
  // 3: the run stopped at its frame limit.
  ASSERT_EQ(run.status, 3);
  ASSERT_TRUE(run.shotsRead);
  // The extras menu's purple ground between its buttons.
  EXPECT_GT(Red(menu.At(100, 300)), Blue(menu.At(100, 300)) - 40);
  // The grid's first cell shows the day's thumbnail: its sky, not the
  // screen's dark blue ground.
  EXPECT_GT(Blue(grid.At(200, 210)), 180) << std::hex << grid.At(200, 210);
  EXPECT_GT(Red(grid.At(200, 210)), 60) << std::hex << grid.At(200, 210);
  // The viewer: the day background over the whole screen.
  EXPECT_GT(Blue(viewer.At(100, 30)), 180) << std::hex << viewer.At(100, 30);
  EXPECT_GT(Red(viewer.At(100, 30)), 60) << std::hex << viewer.At(100, 30);
  // The replay shows the story's own background.
  EXPECT_GT(Blue(replay.At(50, 30)), 180) << std::hex << replay.At(50, 30);
  // After the scene: the list again, its thumbnail in the first cell.
  EXPECT_NE(list.At(246, 250), list.At(100, 300));
  // And the title at the end: the night of its back script.
  EXPECT_LT(Red(title.At(50, 300)), 80) << std::hex << title.At(50, 300);
}

}  // namespace
