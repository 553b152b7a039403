// zav-effect runs the effects in the folder it is started in, as the game
// does: the snow sheet comes from that folder's data. --pick keeps only the
// listed frames on the contact sheet.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <string>
#include <vector>

#include "support/scratch.h"
#include "writers/dwq_writer.h"
#include "writers/png_io.h"

namespace {

int RunTool(const std::string& args) {
  const std::string cmd = std::string(ZAV_BINARY_DIR) + "/bin/zav-effect " + args + " >/dev/null 2>&1";
  const int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

int WhitePixels(const std::string& path, int* width) {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  EXPECT_TRUE(ReadPngXrgb(path, &w, &h, &px)) << path;
  *width = w;
  int n = 0;
  for (uint32_t p : px) n += (p & 0xFFFFFF) == 0xFFFFFF;
  return n;
}

TEST(ParticleSheets, SnowFromTheFolderAndPickedFrames) {
  ScratchDir dir;
  const std::string run = "--size 64x48 --effect 8:57:100,-1,-1 --frames 5 --sheet --pick 0,4 out.png";
  ASSERT_EQ(RunTool(run), 0);
  int w = 0;
  EXPECT_EQ(WhitePixels("out.png", &w), 0) << "no sheet in this folder: no flakes";
  EXPECT_EQ(w, 2 * 64 + 3 * 2) << "two frames kept";
  DwqImage img;
  img.w = 256;
  img.h = 192;
  img.px.assign(static_cast<size_t>(img.w) * img.h, 0x00FFFFFF);
  img.mask.assign(img.px.size(), 255);
  dir.Write("dwq/sys/ta_eff_snow.dwq", BuildDwq(DwqKind::kBmp, img));
  ASSERT_EQ(RunTool(run), 0);
  EXPECT_GT(WhitePixels("out.png", &w), 50) << "flakes from dwq\\sys\\ta_eff_snow";
}

}  // namespace
