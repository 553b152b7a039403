// The demo's voice gallery, played headless in two runs of one game folder:
// the first starts the story and reads the guide's first line, which marks
// her voice as heard; the second opens the gallery from the extras menu,
// where that line's row shows its text and the pointer's mark, and the
// unheard one its locked text.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/demo_run.h"
#include "support/scratch.h"

namespace {

TEST(DemoVoice, TheGuidesHeardLineUnlocksHerRowInTheGallery) {
  ScratchDir dir;
  ASSERT_TRUE(BuildDemo(dir));
  // The title's new game, a click to her voiced line, and the close box.
  dir.Write("story.input", std::string("130 click left 400 276\n300 click left 400 300\n420 close\n"));
  ASSERT_EQ(PlayDemo("story.input", 2000, {}).status, 0);
  // The title's extras button, the menu's voice gallery button, the
  // pointer on the first row, then on the second.
  dir.Write("voice.input", std::string("220 click left 400 468\n300 click left 400 450\n430 move 390 230\n"
                                       "470 move 420 280\n"));
  Shot first, second;
  const RunResult run = PlayDemo("voice.input", 510, {{460, &first}, {500, &second}});
  ASSERT_EQ(run.status, 3);
  ASSERT_TRUE(run.shotsRead);
  // Row 0 at (100, 200) holds her line, longer than the locked "？？？" of
  // row 1 at (130, 250).
  EXPECT_GT(WhiteIn(second, 100, 200, 400, 218), 3 * WhiteIn(second, 130, 250, 430, 268));
  EXPECT_GT(WhiteIn(second, 130, 250, 430, 268), 0);
  // Hovered, the unlocked row is marked green below its text, away from
  // the pointer; the locked one never is.
  const uint32_t mark = first.At(105, 238), bare = second.At(105, 238);
  EXPECT_GT(static_cast<int>(mark >> 8 & 255), static_cast<int>(bare >> 8 & 255) + 30);
  EXPECT_EQ(second.At(135, 288), first.At(135, 288));
}

}  // namespace
