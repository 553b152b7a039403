// The demo's menu panel and button through zav-parts, as the README shows
// them: the codes of a hover and a click, and the looks on the screens.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/scratch.h"
#include "writers/png_io.h"

namespace {

// Drives the zav-parts tool as a separate process on a demo that the fixture builds once into a
// scratch directory. Each test runs one part with a recorded input file, reads one code line per
// frame from standard output and loads the screens saved by --shot as PNG files. The codes are
// checked first, since they show in which state a screen was taken. The screens are then compared
// with each other by counting differing pixels, so no reference pictures are needed.
const std::string kBuild = ZAV_BINARY_DIR;
const std::string kSource = ZAV_SOURCE_DIR;

// Yields no lines when popen fails, so the callers' size checks stop the test. fgets takes at most
// 255 characters at a time, and a longer line would come back as several entries. A non-zero exit
// status is recorded as a failure, but the lines are still returned.
std::vector<std::string> Lines(const std::string& cmd) {
  std::vector<std::string> out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[256];
  while (std::fgets(buf, sizeof buf, p)) {
    std::string s = buf;
    if (!s.empty() && s.back() == '\n') s.pop_back();
    out.push_back(s);
  }
  EXPECT_EQ(pclose(p), 0) << cmd;
  return out;
}

struct Shot {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  explicit Shot(const std::string& path) { EXPECT_TRUE(ReadPngXrgb(path, &w, &h, &px)) << path; }
  uint32_t At(int x, int y) const { return px.empty() ? 0 : px[static_cast<size_t>(y) * w + x]; }
  // Pixels of a rectangle that differ from another shot's.
  int Differ(const Shot& o, int x, int y, int rw, int rh) const {
    int n = 0;
    // Nothing is clipped here, so the rectangle must lie inside both shots.
    for (int j = y; j < y + rh; ++j)
      for (int i = x; i < x + rw; ++i) n += At(i, j) != o.At(i, j);
    return n;
  }
};

class DemoParts : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new ScratchDir;
    // The tool's output goes to build.log in the working directory. A failed build only clears
    // built_, which every test asserts before it runs the tool.
    const std::string build = kSource + "/scripts/build-demo " + kBuild + " " + dir_->Path() + "/demo >build.log 2>&1";
    built_ = std::system(build.c_str()) == 0;
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  std::string Tool(const std::string& args) const {
    return kBuild + "/bin/zav-parts " + dir_->Path() + "/demo " + args + " 2>/dev/null";
  }
  static ScratchDir* dir_;
  static bool built_;
};
ScratchDir* DemoParts::dir_ = nullptr;
bool DemoParts::built_ = false;

// The buttons' rectangles: 220 x 52 from (290, 250), one every 64 pixels.
constexpr int kX = 290, kY = 250, kW = 220, kH = 52, kStep = 64;

TEST_F(DemoParts, TheMenuPanelOpensAndAnswersAHoverAndAClick) {
  ASSERT_TRUE(built_);
  const std::string d = dir_->Path() + "/";
  const std::vector<std::string> codes =
      Lines(Tool("demoMenu --input " + kSource + "/demo/menu.input --frames 55 --codes --shot 8:" + d + "m8.png --shot 19:" + d +
                 "m19.png --shot 25:" + d + "m25.png --shot 48:" + d + "m48.png"));
  ASSERT_EQ(codes.size(), 55u);
  std::vector<std::string> answered;
  // A frame without an answer prints -1; dropping those leaves just the frames where something
  // happened.
  for (const std::string& line : codes)
    if (line.find(" -1") == std::string::npos) answered.push_back(line);
  std::vector<std::string> want = {"20 FB008100", "30 FC000000", "36 FB008100", "46 F8008200"};
  // The press in frame 46 is followed by seven busy frames and decided in frame 54, eight frames
  // later. The low byte 82 is bit 7 plus index 2, the third button.
  for (int f = 47; f <= 53; ++f) want.push_back(std::to_string(f) + " F9000000");
  want.push_back("54 F0000082");
  want.push_back("55 F0000082");
  EXPECT_EQ(answered, want) << "over the first, across the inactive second, the third pressed and decided";
  const Shot opening(d + "m8.png"), open(d + "m19.png"), hover(d + "m25.png"), pressed(d + "m48.png");
  EXPECT_GT(opening.Differ(open, kX, kY, kW, 4 * kStep), 1000) << "half way through the opening";
  EXPECT_GT(hover.Differ(open, kX, kY, kW, kH), 500) << "the first button in its pointer-over look";
  // The third button starts at y 250 + 2 * 64 = 378 and must not react to a pointer on the first.
  EXPECT_EQ(hover.Differ(open, kX, kY + 2 * kStep, kW, kH), 0);
  EXPECT_GT(pressed.Differ(open, kX, kY + 2 * kStep, kW, kH), 500) << "the third button pressed";
  EXPECT_EQ(pressed.Differ(open, kX, kY, kW, kH), 0) << "the first back to normal";
  EXPECT_NE(open.At(kX + 150, kY + kStep + 26), open.At(kX + 150, kY + 26)) << "the second inactive";
}

TEST_F(DemoParts, TheButtonShowsItsThreeLooks) {
  ASSERT_TRUE(built_);
  const std::string d = dir_->Path() + "/";
  const std::vector<std::string> codes = Lines(Tool("demoButton --input " + kSource + "/demo/button.input --frames 20 --codes "
                                                    "--shot 4:" + d + "b4.png --shot 6:" + d + "b6.png --shot 12:" + d +
                                                    "b12.png"));
  ASSERT_EQ(codes.size(), 20u);
  // Frames count from 1 and the vector from 0, so codes[4] is frame 5.
  EXPECT_EQ(codes[4], "5 FB008100");
  EXPECT_EQ(codes[9], "10 F8008200");
  EXPECT_EQ(codes[16], "17 F9000000") << "the default click time of 8";
  EXPECT_EQ(codes[17], "18 F0000080");
  const Shot normal(d + "b4.png"), hover(d + "b6.png"), pressed(d + "b12.png");
  const int y = 274;
  EXPECT_GT(hover.Differ(normal, kX, y, kW, kH), 500);
  EXPECT_GT(pressed.Differ(normal, kX, y, kW, kH), 500);
  EXPECT_GT(pressed.Differ(hover, kX, y, kW, kH), 500);
  EXPECT_EQ(hover.Differ(normal, 0, 0, 200, 200), 0) << "only the button changes";
}

}  // namespace
