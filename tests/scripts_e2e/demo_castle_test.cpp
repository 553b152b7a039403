// The demo's castle visit played headless with demo/castle.input: the
// heroine carousel shows the first lady at the front, a turn brings the
// third to the front, the script names the lady chosen, the gift choice is
// decided by the tag beside her favourite and the script says so; the run
// ends on the title without an error.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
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

bool Near(uint32_t p, int r, int g, int b, int tolerance = 12) {
  return std::abs(static_cast<int>(p >> 16 & 255) - r) <= tolerance &&
         std::abs(static_cast<int>(p >> 8 & 255) - g) <= tolerance &&
         std::abs(static_cast<int>(p & 255) - b) <= tolerance;
}

// The hall's wall; the dress of the lady at the front; the gift screen's
// wall and its sweets button.
bool Hall(const Shot& s) { return Near(s.At(5, 40), 67, 62, 80); }
bool AlisaInFront(const Shot& s) { return Hall(s) && Near(s.At(400, 420), 208, 106, 132, 16); }
bool KanonInFront(const Shot& s) { return Hall(s) && Near(s.At(400, 420), 115, 174, 115, 16); }
bool Gifts(const Shot& s) { return Near(s.At(5, 40), 42, 31, 45) && Near(s.At(540, 262), 153, 125, 76, 24); }
// White text of the message window's first line past x 575: only the
// lines for カノン (the other ladies' lines are shorter) and for the gift
// she likes (the thanks for another gift is shorter) reach there.
bool LongLine(const Shot& s) {
  int n = 0;
  for (int y = 478; y < 500; ++y)
    for (int x = 575; x < 700; ++x) n += Near(s.At(x, y), 255, 255, 255, 20);
  return !Hall(s) && n > 20;
}

TEST(DemoCastle, TheCarouselTurnsAndTheTagChoosesTheGift) {
  ScratchDir dir;
  setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
  const std::string build = kSource + "/scripts/build-demo " + kBuild + " " + dir.Path() + "/demo >build.log 2>&1";
  ASSERT_EQ(std::system(build.c_str()), 0);
  std::string shots;
  constexpr int kFirst = 1380, kLast = 1720;
  for (int f = kFirst; f <= kLast; f += 10) shots += " --shot " + std::to_string(f) + ":s" + std::to_string(f) + ".png";
  const std::string run = kBuild + "/zav --headless --frames 20000 --input " + kSource + "/demo/castle.input" +
                          shots + " demo >/dev/null 2>errors.txt";
  const int raw = std::system(run.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  std::stringstream errors;
  errors << std::ifstream("errors.txt").rdbuf();
  EXPECT_EQ(WEXITSTATUS(raw), 0) << errors.str();
  EXPECT_EQ(errors.str().find('['), std::string::npos) << errors.str();

  std::vector<Shot> run_shots;
  for (int f = kFirst; f <= kLast; f += 10) {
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
      {"the first lady at the front of the carousel", AlisaInFront},
      {"the third lady at the front after one turn", KanonInFront},
      {"the line naming カノン", LongLine},
      {"the gift choice", Gifts},
      {"the line for her favourite gift", LongLine},
  };
  size_t at = 0;
  for (const Step& step : steps) {
    while (at < run_shots.size() && !step.seen(run_shots[at])) ++at;
    ASSERT_LT(at, run_shots.size()) << "not seen: " << step.what;
  }
}

}  // namespace
