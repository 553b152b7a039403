// The demo's route chart played headless with demo/chart.input: the chart at
// the node reached on the way to the end, the epilogue, the epilogue's
// chart, the warning dialog for the seen node before it, then that node's
// chart again (the game brought back to it), the epilogue once more, its
// chart, the last line and the title. The seen table marks exactly the nodes
// reached.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch.h"
#include "writers/png_io.h"

namespace {

const std::string kBuild = ZAV_BINARY_DIR;
const std::string kSource = ZAV_SOURCE_DIR;

struct Shot {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

bool Near(uint32_t p, int r, int g, int b, int tolerance) {
  return std::abs(static_cast<int>(p >> 16 & 255) - r) <= tolerance &&
         std::abs(static_cast<int>(p >> 8 & 255) - g) <= tolerance &&
         std::abs(static_cast<int>(p & 255) - b) <= tolerance;
}

// The current node's plate, opaque: "おしまい" at chart y 220 (no scroll),
// "エピローグ" at chart y 360 (scrolled by 60 to mid-screen).
bool ChartAtEnd(const Shot& s) { return Near(s.At(440, 220), 176, 118, 89, 16); }
bool ChartAtEpilogue(const Shot& s) { return Near(s.At(440, 300), 183, 147, 82, 16); }
bool Dialog(const Shot& s) { return Near(s.At(300, 250), 34, 45, 87, 6); }
bool Message(const Shot& s) { return Near(s.At(100, 490), 27, 37, 83, 6); }
bool Title(const Shot& s) { return Near(s.At(300, 468), 63, 81, 131, 10); }

TEST(DemoChart, AJumpBackBringsTheGameBackToTheNode) {
  ScratchDir dir;
  setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
  const std::string build = kSource + "/scripts/build-demo " + kBuild + " " + dir.Path() + "/demo >build.log 2>&1";
  ASSERT_EQ(std::system(build.c_str()), 0);
  constexpr int kFirst = 700, kLast = 1200, kStep = 5;
  std::string shots;
  for (int f = kFirst; f <= kLast; f += kStep) shots += " --shot " + std::to_string(f) + ":s" + std::to_string(f) + ".png";
  const std::string run = kBuild + "/zav --headless --frames 20000 --input " + kSource + "/demo/chart.input" + shots +
                          " demo >/dev/null 2>errors.txt";
  const int raw = std::system(run.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  std::stringstream errors;
  errors << std::ifstream("errors.txt").rdbuf();
  EXPECT_EQ(WEXITSTATUS(raw), 0) << errors.str();
  EXPECT_EQ(errors.str().find('['), std::string::npos) << errors.str();

  std::vector<Shot> run_shots;
  for (int f = kFirst; f <= kLast; f += kStep) {
    Shot s;
    ASSERT_TRUE(ReadPngXrgb("s" + std::to_string(f) + ".png", &s.w, &s.h, &s.px)) << f;
    ASSERT_EQ(s.w, 800);
    run_shots.push_back(std::move(s));
  }
  struct Step {
    const char* what;
    bool (*seen)(const Shot&);
  };
  const Step steps[] = {
      {"the chart at the end node", ChartAtEnd},
      {"the epilogue", Message},
      {"the chart at the epilogue", ChartAtEpilogue},
      {"the warning dialog for the end node", Dialog},
      {"the chart at the end node again", ChartAtEnd},
      {"the epilogue again", Message},
      {"the chart at the epilogue again", ChartAtEpilogue},
      {"the last line", Message},
      {"the title", Title},
  };
  size_t at = 0;
  for (const Step& step : steps) {
    while (at < run_shots.size() && !step.seen(run_shots[at])) ++at;
    ASSERT_LT(at, run_shots.size()) << "not seen: " << step.what;
    ++at;
  }
  // Seen: the start (marked by the script), the end node, the epilogue and
  // the last node, one byte each.
  std::ifstream mita("demo/sav/mita.dat", std::ios::binary);
  const std::vector<char> seen((std::istreambuf_iterator<char>(mita)), std::istreambuf_iterator<char>());
  ASSERT_GE(seen.size(), 12u);
  EXPECT_EQ(std::vector<char>(seen.begin(), seen.begin() + 12), (std::vector<char>{0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0}));
  for (int node : {3, 5, 8}) EXPECT_TRUE(std::ifstream("demo/sav/chart1/slot" + std::to_string(node) + ".dat").good()) << node;
}

}  // namespace
