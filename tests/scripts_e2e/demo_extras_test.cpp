// The demo's extras played headless with demo/extras.input: the title's
// extras button, the all-on button, a background opened full screen from
// the picture gallery, the guide's scene replayed from the scene list (the
// story's own background) and the list again afterwards, and the title.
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
const std::string kSource = ZAV_SOURCE_DIR;

int Red(uint32_t c) { return static_cast<int>(c >> 16 & 255); }
int Blue(uint32_t c) { return static_cast<int>(c & 255); }

TEST(DemoExtras, GalleriesViewerAndSceneReplayFromTheTitle) {
  ScratchDir dir;
  ASSERT_TRUE(BuildDemo(dir));
  const std::string run = kBuild + "/zav --headless --frames 1640 --input " + kSource +
                          "/demo/extras.input --shot 250:menu.png --shot 355:grid.png --shot 395:viewer.png "
                          "--shot 900:replay.png --shot 1450:list.png --shot 1635:title.png demo >/dev/null 2>&1";
  const int raw = std::system(run.c_str());
  // 3: the run stopped at its frame limit.
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 3);
  Shot menu, grid, viewer, replay, list, title;
  for (auto [name, shot] : {std::pair{"menu.png", &menu}, {"grid.png", &grid}, {"viewer.png", &viewer},
                            {"replay.png", &replay}, {"list.png", &list}, {"title.png", &title}}) {
    ASSERT_TRUE(ReadPngXrgb(name, &shot->w, &shot->h, &shot->px)) << name;
    ASSERT_EQ(shot->w, 800) << name;
  }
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
