// The author's guide cannot go stale: its example game is built from its
// sources with the tools and played headless to its end, and its settings
// reference is the one the reader itself prints.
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

int Status(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1; }

TEST(Guide, TheSettingsReferenceIsWhatTheReaderPrints) {
  ScratchDir dir;
  ASSERT_EQ(Status(std::system((kBuild + "/bin/zav-settings --reference >settings.md").c_str())), 0);
  EXPECT_EQ(ReadTextFile("settings.md"), ReadTextFile(kSource + "/docs/settings.md"))
      << "docs/settings.md is stale: regenerate it with zav-settings --reference";
}

TEST(Guide, TheExampleGameIsBuiltAndPlayedToItsEnd) {
  ScratchDir dir;
  setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
  unsetenv("ZAV_DEBUG");
  ASSERT_EQ(Status(std::system((kSource + "/docs/example/build.sh " + kBuild + "/bin " + dir.Path() +
                                " >build.log 2>&1")
                                   .c_str())),
            0)
      << ReadTextFile("build.log");
  EXPECT_EQ(ReadTextFile("build.log"), "");
  // Two starts: the second finds the saves of the first.
  for (int run = 0; run < 2; ++run) {
    const std::string cmd = kBuild + "/zav --headless --frames 2000 --input " + kSource +
                            "/docs/example/play.input --shot 380:line.png game >out.txt 2>err.txt";
    EXPECT_EQ(Status(std::system(cmd.c_str())), 0) << "run " << run << ": " << ReadTextFile("err.txt");
    EXPECT_EQ(ReadTextFile("out.txt"), "") << run;
    EXPECT_EQ(ReadTextFile("err.txt"), "") << run;
  }
  // After the first answer: the garden, the window's body, the speaker's
  // name in her colour and her line in white.
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  ASSERT_TRUE(ReadPngXrgb("line.png", &w, &h, &px));
  ASSERT_EQ(w, 800);
  auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * w + x] & 0xFFFFFF; };
  EXPECT_EQ(at(700, 100), 0x96C8F0u);  // the sky
  EXPECT_EQ(at(700, 560), 0x141E46u);  // the window's body
  int name = 0, text = 0;
  for (int y = 440; y < 470; ++y)
    for (int x = 80; x < 130; ++x) name += at(x, y) == 0xFFC878u;
  for (int y = 478; y < 506; ++y)
    for (int x = 60; x < 260; ++x) text += at(x, y) == 0xFFFFFFu;
  EXPECT_GT(name, 20);
  EXPECT_GT(text, 100);
}

}  // namespace
