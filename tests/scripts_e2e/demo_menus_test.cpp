// The demo's menus played headless with demo/menus.input: logo, title,
// story, system menu, configuration, back to the story, the end to the
// title and its quit; the text speed set in the configuration is in the
// system file and shows again in the configuration after a new start.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/demo_run.h"
#include "support/scratch.h"

namespace {

int32_t SystemDataInt(const std::string& file, size_t body_offset) {
  int32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(file[96 + body_offset + static_cast<size_t>(i)]);
  return v;
}

TEST(DemoMenus, TheWalkThroughTheMenusEndsAtTheTitlesQuitAndKeepsTheTextSpeed) {
  ScratchDir dir;
  ASSERT_TRUE(BuildDemo(dir));
  ASSERT_EQ(PlayDemo(DemoInput("menus.input"), 20000, {}).status, 0);

  const std::string file = ReadTextFile("demo/sav/sysfile.sav");
  ASSERT_EQ(file.size(), 138688u);
  EXPECT_EQ(SystemDataInt(file, 104), 4);   // the fastest text
  EXPECT_LT(SystemDataInt(file, 144), 90);  // the music turned down

  // Started again, the title's configuration button shows the slider full.
  dir.Write("again.input", "130 click left 400 404\n180 close\n");
  Shot again;
  const RunResult run = PlayDemo("again.input", 20000, {{170, &again}});
  ASSERT_EQ(run.status, 0);
  ASSERT_TRUE(run.shotsRead);
  // The fill's warm right end against the track's dark blue.
  const uint32_t end = again.At(630, 159);
  EXPECT_GT(static_cast<int>(end >> 16 & 255), 150) << std::hex << end;
}

}  // namespace
