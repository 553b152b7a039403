// Frames of a screen at rest draw, convert and show nothing; a part that
// moves (the click-wait cursor) is shown in its own rectangle alone. The
// pixels are counted where they go: the presenter's conversion and the
// headless display, which takes a whole client area for a whole present and
// only the changed pixels otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/graphics/direct_draw_screen.h"
#include "base/graphics/pixel_converter.h"
#include "host/headless/headless_window.h"
#include "host/host_input_list.h"
#include "writers/idle_game.h"

namespace {

const std::string kBuild = ZAV_BINARY_DIR;
const std::string kSource = ZAV_SOURCE_DIR;

struct Counts {
  int64_t converted = 0;
  int64_t taken = 0;
  int presents = 0;
};

Counts Take(IdleHeadlessGame& g) {
  Counts c;
  c.converted = g.game->PixelConverter()->pixelsConverted;
  auto* display = static_cast<CHeadlessDisplay*>(g.window->Display());
  c.taken = display->PixelsTaken();
  c.presents = display->PresentCount();
  return c;
}

// Runs n frames and gives what they converted and showed.
Counts RunFrames(IdleHeadlessGame& g, int n) {
  const Counts before = Take(g);
  for (int i = 0; i < n; ++i) g.Frame();
  const Counts after = Take(g);
  return Counts{after.converted - before.converted, after.taken - before.taken, after.presents - before.presents};
}

// The demo built into a fresh folder, played with an input list.
std::string BuildDemo() {
  char tmpl[] = "/tmp/zav-still-XXXXXX";
  const std::string dir = mkdtemp(tmpl);
  const std::string cmd = kSource + "/scripts/build-demo " + kBuild + " " + dir + "/demo >/dev/null 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  return dir + "/demo";
}

HostHeadlessOptions WithInput(const char* list) {
  HostHeadlessOptions o;
  o.input = HostParseInputList(list, nullptr);
  return o;
}

TEST(StillFrames, ATitleAtRestDrawsConvertsAndShowsNothing) {
  IdleHeadlessGame g;
  for (int i = 0; i < 100 && g.game->CurrentMode() != 4; ++i) g.Frame();
  ASSERT_EQ(g.game->CurrentMode(), 4);
  for (int i = 0; i < 10; ++i) g.Frame();
  const Counts c = RunFrames(g, 200);
  EXPECT_EQ(c.converted, 0);
  EXPECT_EQ(c.taken, 0);
  EXPECT_EQ(c.presents, 0);
}

TEST(StillFrames, ADemoPageWaitingForAClickShowsOnlyItsCursor) {
  // The title's first button starts the story; by frame 400 the first page
  // is written out and waits for a click with its blinking cursor.
  IdleHeadlessGame g(BuildDemo(), 800, 600, WithInput("130 click left 400 276\n"));
  for (int i = 0; i < 400; ++i) g.Frame();
  ASSERT_EQ(g.game->CurrentMode(), 10);
  std::vector<uint32_t> first, now;
  int w = 0, h = 0;
  ASSERT_TRUE(g.window->Display()->ReadFrame(&first, &w, &h));
  // Where the picture changes from frame to frame: the box around all of it.
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  const Counts before = Take(g);
  for (int i = 0; i < 200; ++i) {
    g.Frame();
    ASSERT_TRUE(g.window->Display()->ReadFrame(&now, &w, &h));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (now[static_cast<size_t>(y) * w + x] == first[static_cast<size_t>(y) * w + x]) continue;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  }
  const Counts after = Take(g);
  EXPECT_EQ(g.game->CurrentMode(), 10);
  // The cursor blinks at the window's foot, in a box of at most 64 x 64...
  ASSERT_GE(x1, x0) << "the cursor never moved";
  EXPECT_LE(x1 - x0, 64);
  EXPECT_LE(y1 - y0, 64);
  EXPECT_GE(y0, 480);
  // ...and nothing else is converted or shown: no whole screen, and at most
  // such a box a frame.
  const int64_t box = 64 * 64 * 200;
  EXPECT_LE(after.converted - before.converted, box);
  EXPECT_LE(after.taken - before.taken, box);
}

}  // namespace
