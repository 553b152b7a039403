// zav-text end to end: a line and a message page become PNG files with text
// on them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/scratch.h"
#include "writers/png_io.h"

namespace {

// The shell parses args, hence the single quotes around texts in the cases. Callers only compare
// the result with 0, since on POSIX system() returns a wait status, not the plain exit code.
int RunTool(const std::string& args) {
  const std::string cmd = std::string(ZAV_BINARY_DIR) + "/bin/zav-text " + args + " >/dev/null 2>&1";
  return std::system(cmd.c_str());
}

// Pixels that are white (the text colour), and the picture's size.
int WhitePixels(const std::string& path, int* w, int* h) {
  std::vector<uint32_t> px;
  // The -1 for an unreadable picture fails the caller's "more than 20" check, so no separate test
  // is needed.
  if (!ReadPngXrgb(path, w, h, &px)) return -1;
  int n = 0;
  // Only full white counts; blended edge pixels do not.
  for (uint32_t p : px) n += p == 0xFFFFFF;
  return n;
}

}  // namespace

TEST(TextTool, RendersLinesAndPages) {
  ScratchDir dir;
  dir.Write("page.txt", std::string("#赤「こんにちは」#白\n漢字#［２かんじ］……――#心\nABC ｱｲｳ\n"));
  struct Case {
    std::string args;
    int minWidth, minHeight;
  } cases[] = {
      {"'日本語の行' line.png", 100, 24},
      {"--size 40 --pattern 2 --ruby '漢字#［２かんじ］' ruby.png", 80, 60},
      {"--demo-user-font --size 20 'ユーザー' user.png", 60, 20},
      {"--progress 500 --chars 2 '一文字ずつ' reveal.png", 40, 24},
      {"--single-byte 'plain #Rred' single.png", 100, 12},
      {"--ruby --message page.txt page.png", 150, 80},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(RunTool(c.args), 0) << c.args;
    // The output name is whatever follows the last space, so each case must end with it: "'日本語の行'
    // line.png" gives line.png.
    const std::string out = c.args.substr(c.args.rfind(' ') + 1);
    int w = 0, h = 0;
    EXPECT_GT(WhitePixels(out, &w, &h), 20) << c.args;
    EXPECT_GE(w, c.minWidth) << c.args;
    EXPECT_GE(h, c.minHeight) << c.args;
  }
  EXPECT_NE(RunTool("--size"), 0);
  EXPECT_NE(RunTool("--message missing.txt out.png"), 0);
}
