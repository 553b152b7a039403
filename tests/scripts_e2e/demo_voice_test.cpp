// The demo's voice gallery, played headless in two runs of one game folder:
// the first starts the story and reads the guide's first line, which marks
// her voice as heard; the second opens the gallery from the extras menu,
// where that line's row shows its text and the pointer's mark, and the
// unheard one its locked text.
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

int RunDemo(const std::string& input, const std::string& shots, int frames) {
  const std::string run = kBuild + "/zav --headless --frames " + std::to_string(frames) + " --input " + input + " " +
                          shots + " demo >/dev/null 2>&1";
  const int raw = std::system(run.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Pixels of text (near white) in a rectangle.
int Marks(const std::vector<uint32_t>& px, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint32_t c = px[static_cast<size_t>(y) * 800 + x];
      n += (c >> 16 & 255) > 200 && (c >> 8 & 255) > 200 && (c & 255) > 200;
    }
  return n;
}

TEST(DemoVoice, TheGuidesHeardLineUnlocksHerRowInTheGallery) {
  ScratchDir dir;
  ASSERT_TRUE(BuildDemo(dir));
  // The title's new game, a click to her voiced line, and the close box.
  dir.Write("story.input", std::string("130 click left 400 276\n300 click left 400 300\n420 close\n"));
  ASSERT_EQ(RunDemo("story.input", "", 2000), 0);
  // The title's extras button, the menu's voice gallery button, the
  // pointer on the first row, then on the second.
  dir.Write("voice.input", std::string("220 click left 400 468\n300 click left 400 450\n430 move 390 230\n"
                                       "470 move 420 280\n"));
  ASSERT_EQ(RunDemo("voice.input", "--shot 460:first.png --shot 500:second.png", 510), 3);
  int w = 0, h = 0;
  std::vector<uint32_t> first, second;
  ASSERT_TRUE(ReadPngXrgb("first.png", &w, &h, &first));
  ASSERT_TRUE(ReadPngXrgb("second.png", &w, &h, &second));
  ASSERT_EQ(w, 800);
  // Row 0 at (100, 200) holds her line, longer than the locked "？？？" of
  // row 1 at (130, 250).
  EXPECT_GT(Marks(second, 100, 200, 400, 218), 3 * Marks(second, 130, 250, 430, 268));
  EXPECT_GT(Marks(second, 130, 250, 430, 268), 0);
  // Hovered, the unlocked row is marked green below its text, away from
  // the pointer; the locked one never is.
  const uint32_t mark = first[238 * 800 + 105], bare = second[238 * 800 + 105];
  EXPECT_GT(static_cast<int>(mark >> 8 & 255), static_cast<int>(bare >> 8 & 255) + 30);
  EXPECT_EQ(second[288 * 800 + 135], first[288 * 800 + 135]);
}

}  // namespace
