// The demo's change from black into the night scene after the story runs
// its script's wipe (pattern 1, the comb from the left, over 20 frames):
// consecutive headless screenshots show the night advancing across the
// screen from the left.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/demo_run.h"
#include "support/scratch.h"
#include "writers/png_io.h"

namespace {

const std::string kBuild = ZAV_BINARY_DIR;
const std::string kSource = ZAV_SOURCE_DIR;

// Pixels of a screen row that are not black, and the rightmost of them.
struct RowLight {
  int count = 0, rightmost = -1;
};

RowLight Light(const std::vector<uint32_t>& px, int w, int y) {
  RowLight l;
  for (int x = 0; x < w; ++x)
    if ((px[static_cast<size_t>(y) * w + x] & 0x00FFFFFF) > 0x00030303) {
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
  std::string shots;
  for (int f = kFirst; f <= kLast; f += kStep) shots += " --shot " + std::to_string(f) + ":s" + std::to_string(f) + ".png";
  const std::string run = kBuild + "/zav --headless --frames " + std::to_string(kLast) + " --input " + kSource +
                          "/demo/demo.input" + shots + " demo >/dev/null 2>&1";
  const int raw = std::system(run.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  // The row below the moon, above the message window.
  constexpr int kRow = 300;
  std::vector<RowLight> lights;
  for (int f = kFirst; f <= kLast; f += kStep) {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    ASSERT_TRUE(ReadPngXrgb("s" + std::to_string(f) + ".png", &w, &h, &px)) << f;
    lights.push_back(Light(px, w, kRow));
  }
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
