// The demo's change from black into the night scene after the story runs
// its script's wipe (pattern 1, the comb from the left, over 20 frames):
// consecutive headless screenshots show the night advancing across the
// screen from the left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/demo_run.h"
#include "support/scratch.h"

namespace {

// Pixels of a screen row that are not black, and the rightmost of them.
struct RowLight {
  int count = 0, rightmost = -1;
};

RowLight Light(const Shot& s, int y) {
  RowLight l;
  for (int x = 0; x < s.w; ++x)
    if ((s.At(x, y) & 0x00FFFFFF) > 0x00030303) {
      ++l.count;
      l.rightmost = x;
    }
  return l;
}

TEST(DemoWipe, NightComesInFromTheLeft) {
  ScratchDir dir;
  ASSERT_TRUE(BuildDemo(dir));
  // The story starts 137 frames in, after the logo and a click on the title.
  constexpr int kFirst = 597, kLast = 717, kStep = 2;
  const RunResult run = RunDemo("--input " + DemoInput("demo.input") + ShotArgs(kFirst, kLast, kStep), kLast);
  ASSERT_NE(run.status, -1);
  const std::vector<Shot> shots = ReadShots(kFirst, kLast, kStep);
  ASSERT_FALSE(shots.empty());
  // The row below the moon, above the message window.
  constexpr int kRow = 300;
  std::vector<RowLight> lights;
  for (const Shot& s : shots) lights.push_back(Light(s, kRow));
  // A black screen (the fade before leaves a few dark pixels), then shots with a growing lit part that ends further
  // right each time, then the whole row lit.
  bool seen = false;
  for (size_t i = 0; i + 1 < lights.size() && !seen; ++i) {
    if (lights[i].count > 40) continue;  // black, or nearly, at the end of the fade
    size_t j = i + 1;
    int steps = 0;
    while (j < lights.size() && lights[j].count > lights[j - 1].count && lights[j].count < 800 &&
           lights[j].rightmost > lights[j - 1].rightmost) {
      ++steps;
      ++j;
    }
    seen = steps >= 3 && j < lights.size() && lights[j].count == 800;
  }
  std::string counts;
  for (const RowLight& l : lights) counts += " " + std::to_string(l.count);
  EXPECT_TRUE(seen) << "no wipe from black into the night was seen:" << counts;
}

}  // namespace
