// The demo saved from the story in one run (demo/save.input) and loaded from
// the title in a second run of the same folder (demo/load.input): the story
// comes back as it was when it was saved, pixel for pixel, pointer included.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/scratch.h"
#include "writers/png_io.h"

namespace {

const std::string kBuild = ZAV_BINARY_DIR;
const std::string kSource = ZAV_SOURCE_DIR;

int RunDemo(const std::string& args) {
  const int raw = std::system((kBuild + "/zav --headless --frames 20000 " + args + " demo >/dev/null 2>&1").c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

struct Shot {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
};

Shot Read(const std::string& path) {
  Shot s;
  EXPECT_TRUE(ReadPngXrgb(path, &s.w, &s.h, &s.px)) << path;
  return s;
}

// The number of pixels that differ and the box around them.
std::string Difference(const Shot& a, const Shot& b) {
  if (a.w != b.w || a.h != b.h) return "sizes differ";
  int n = 0, x0 = a.w, y0 = a.h, x1 = -1, y1 = -1;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(a.w) + static_cast<size_t>(x);
      if ((a.px[i] & 0xFFFFFF) == (b.px[i] & 0xFFFFFF)) continue;
      ++n;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  if (n == 0) return "";
  return std::to_string(n) + " pixels in " + std::to_string(x0) + "," + std::to_string(y0) + " - " +
         std::to_string(x1) + "," + std::to_string(y1);
}

TEST(DemoLoadSave, TheStoryLoadedInASecondRunIsTheStoryAsSaved) {
  ScratchDir dir;
  setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
  const std::string build = kSource + "/scripts/build-demo " + kBuild + " " + dir.Path() + "/demo >build.log 2>&1";
  ASSERT_EQ(std::system(build.c_str()), 0);
  ASSERT_EQ(RunDemo("--input " + kSource + "/demo/save.input --shot 419:saved.png"), 0);
  struct stat st {};
  ASSERT_EQ(stat("demo/sav/data0.sav", &st), 0) << "the first slot is file 0";
  ASSERT_EQ(RunDemo("--input " + kSource + "/demo/load.input --shot 330:loaded.png"), 0);
  const Shot saved = Read("saved.png"), loaded = Read("loaded.png");
  EXPECT_EQ(Difference(saved, loaded), "");
}

}  // namespace
