// The demo's menus played headless with demo/menus.input: logo, title,
// story, system menu, configuration, back to the story, the end to the
// title and its quit; the text speed set in the configuration is in the
// system file and shows again in the configuration after a new start.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/demo_run.h"
#include "support/scratch.h"
#include "writers/png_io.h"

namespace {

const std::string kBuild = ZAV_BINARY_DIR;
const std::string kSource = ZAV_SOURCE_DIR;

int32_t SystemDataInt(const std::vector<char>& file, size_t body_offset) {
  int32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(file[96 + body_offset + static_cast<size_t>(i)]);
  return v;
}

int RunDemo(const std::string& args) {
  const int raw = std::system((kBuild + "/zav --headless --frames 20000 " + args + " demo >/dev/null 2>&1").c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(DemoMenus, TheWalkThroughTheMenusEndsAtTheTitlesQuitAndKeepsTheTextSpeed) {
  ScratchDir dir;
  ASSERT_TRUE(BuildDemo(dir));
  ASSERT_EQ(RunDemo("--input " + kSource + "/demo/menus.input --shot 420:config.png --shot 560:warning.png"), 0);

  std::ifstream in("demo/sav/sysfile.sav", std::ios::binary);
  const std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(file.size(), 138688u);
  EXPECT_EQ(SystemDataInt(file, 104), 4);   // the fastest text
  EXPECT_LT(SystemDataInt(file, 144), 90);  // the music turned down

  // Started again, the title's configuration button shows the slider full.
  dir.Write("again.input", "130 click left 400 404\n180 close\n");
  ASSERT_EQ(RunDemo("--input again.input --shot 170:again.png"), 0);
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  ASSERT_TRUE(ReadPngXrgb("again.png", &w, &h, &px));
  ASSERT_EQ(w, 800);
  // The fill's warm right end against the track's dark blue.
  const uint32_t end = px[static_cast<size_t>(159) * w + 630];
  EXPECT_GT(static_cast<int>(end >> 16 & 255), 150) << std::hex << end;
}

}  // namespace
