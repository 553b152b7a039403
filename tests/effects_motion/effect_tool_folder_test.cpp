// zav-effect run as the game runs in its folder: the background animation
// loads its pictures from there, and only when the folder's "game" list
// switches the animation cache on.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/scratch.h"
#include "writers/dwq_writer.h"
#include "writers/png_io.h"

namespace {

int RunTool(const std::string& args) {
  const std::string cmd = std::string(ZAV_BINARY_DIR) + "/bin/zav-effect " + args + " 2>/dev/null";
  const int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

uint32_t PixelOf(const std::string& path, int x, int y) {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  EXPECT_TRUE(ReadPngXrgb(path, &w, &h, &px)) << path;
  return px.empty() ? 0xFFFFFFFF : px[static_cast<size_t>(y) * w + x];
}

TEST(EffectToolFolder, TheGameListOfTheFolderSwitchesTheAnimationCacheOn) {
  ScratchDir dir;
  for (int n = 0; n < 2; ++n) {
    DwqImage img;
    img.w = 8;
    img.h = 4;
    img.px.assign(32, n == 0 ? 0x00AA0000u : 0x0000BB00u);
    dir.Write("dwq/bg/bganime" + std::to_string(n) + ".dwq", BuildDwq(DwqKind::kBmp, img));
  }
  ASSERT_EQ(RunTool("--size 8x4 --effect 0:137:20,2 --frames 2 off"), 0);
  EXPECT_EQ(PixelOf("off0001.png", 1, 1), 0u) << "no game list: no cache, nothing drawn";
  dir.Write("init/game.xtx", std::string("animeEffectEnable 1\r\nanimeBufferMax 4\r\n"));
  ASSERT_EQ(RunTool("--size 8x4 --effect 0:137:20,2 --frames 2 on"), 0);
  EXPECT_EQ(PixelOf("on0000.png", 1, 1), 0x00AA0000u);
  EXPECT_EQ(PixelOf("on0001.png", 1, 1), 0x0000BB00u);
}

}  // namespace
