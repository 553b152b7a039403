// zav-effect end to end: pictures in, frames and a contact sheet out.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/scratch.h"
#include "writers/png_io.h"

namespace {

// Runs the built zav-effect as a separate process and judges it by its exit code and the PNG files
// it writes. Each rendering test writes solid input pictures, runs the tool on them and reads
// single pixels back. Paths are relative, so the test and the tool must share a working directory.
int RunTool(const std::string& args) {
  const std::string cmd = std::string(ZAV_BINARY_DIR) + "/bin/zav-effect " + args + " 2>/dev/null";
  const int rc = std::system(cmd.c_str());
  // system returns a wait status, not the exit code. A run ended by a signal gives -1, which
  // matches no expected code.
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

void WriteSolid(const std::string& path, int w, int h, uint32_t colour) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h, colour);
  ASSERT_TRUE(WritePngXrgb(path, w, h, px.data(), w));
}

uint32_t PixelOf(const std::string& path, int x, int y, int* w = nullptr) {
  int pw = 0, ph = 0;
  std::vector<uint32_t> px;
  EXPECT_TRUE(ReadPngXrgb(path, &pw, &ph, &px)) << path;
  if (w) *w = pw;
  // The top byte is set here and clear in all expected colours, so an unreadable file cannot pass
  // as a match.
  if (px.empty()) return 0xFFFFFFFF;
  return px[static_cast<size_t>(y) * pw + x];
}

TEST(EffectTool, RendersFramesAndASheet) {
  ScratchDir dir;
  WriteSolid("a.png", 8, 4, 0x00C80000);
  WriteSolid("b.png", 8, 4, 0x000000C8);
  // Fade in from white, then a crossfade on top of it.
  ASSERT_EQ(RunTool("--size 8x4 --layer 0:a.png --effect 0:10:4,255 --frames 6 f"), 0);
  EXPECT_EQ(PixelOf("f0000.png", 3, 2), 0x00FEFEFEu) << "all white: 255 x 32767 x 2 >> 16";
  EXPECT_EQ(PixelOf("f0003.png", 3, 2), 0x00D43F3Fu) << "frame 3: 75 % picture (149), 25 % white (63)";
  EXPECT_EQ(PixelOf("f0005.png", 3, 2), 0x00C80000u) << "ended: the plain picture";
  ASSERT_EQ(RunTool("--size 8x4 --layer 0:a.png:mask --layer 1:b.png:mask --effect 1:66 --effect 0:40:4,1 "
                "--frames 6 --sheet --columns 3 c.png"),
            0);
  int w = 0;
  EXPECT_EQ(PixelOf("c.png", 2, 2, &w), 0x00C80000u) << "first cell: this picture";
  // Three cells of 8 pixels with a 2 pixel gap before, between and after them make 32.
  EXPECT_EQ(w, 3 * 8 + 4 * 2);
  // Six frames in three columns fill two rows; cells step by 10 across and 6 down, so (22, 8) is
  // the last cell's corner.
  EXPECT_EQ(PixelOf("c.png", 2 + 2 * 10, 2 + 6), 0x000000C8u) << "last cell: the other picture";
  // An effect that starts later, and one that is refused, still render.
  ASSERT_EQ(RunTool("--size 8x4 --layer 0:a.png --effect 0:0 --effect 3:54:1,0,255@2 --effect 0:3 --frames 3 g"), 0);
  EXPECT_EQ(PixelOf("g0001.png", 0, 0), 0x00C80000u);
  // From frame 2 the fill covers the picture: red 0, green 255, and blue, not given, comes out as
  // 255 too.
  EXPECT_EQ(PixelOf("g0002.png", 0, 0), 0x0000FFFFu);
}

TEST(EffectTool, BadArgumentsGiveTheUsage) {
  ScratchDir dir;
  for (const char* args : {"", "--frames 3", "--frames 0 x", "--effect 40:0 --frames 1 x", "--effect 0:999 --frames 1 x",
                           "--size 0x4 --frames 1 x", "--layer 0 --frames 1 x", "--bogus --frames 1 x",
                           "--effect 0:10:1,a --frames 1 x"}) {
    EXPECT_EQ(RunTool(args), 2) << args;
  }
  // Well-formed arguments naming a file that does not exist give 1, distinct from the usage code
  // 2.
  EXPECT_EQ(RunTool("--layer 0:missing.png --frames 1 x"), 1);
}

}  // namespace
