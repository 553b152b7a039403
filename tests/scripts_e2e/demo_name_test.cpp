// The demo's name entry played headless with demo/name.input: the choice's
// third answer opens it, the family and given names are typed with text
// events and confirmed, the greeting shows them in the message window, and
// after the window is closed the system file holds them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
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

struct PageShot {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  bool White(int x, int y) const {
    const uint32_t p = px[static_cast<size_t>(y) * w + x];
    return (p >> 16 & 255) > 235 && (p >> 8 & 255) > 235 && (p & 255) > 235;
  }
  int WhiteIn(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += White(x, y);
    return n;
  }
};

PageShot Read(const std::string& name) {
  PageShot s;
  EXPECT_TRUE(ReadPngXrgb(name, &s.w, &s.h, &s.px)) << name;
  if (s.px.empty()) s.w = s.h = 0;
  return s;
}

TEST(DemoName, TheTypedNameShowsInTheBoxAndTheGreetingAndIsKept) {
  ScratchDir dir;
  ASSERT_TRUE(BuildDemo(dir));
  const std::string run = kBuild + "/zav --headless --frames 20000 --input " + kSource +
                          "/demo/name.input --shot 790:empty.png --shot 820:family.png --shot 880:given.png"
                          " --shot 1090:greeting.png demo >/dev/null 2>errors.txt";
  const int raw = std::system(run.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 0);

  // The family name's box (the dialog at (200, 170), the box 40..190 x
  // 80..120 inside it): empty before the text event, the name after it.
  const PageShot empty = Read("empty.png"), family = Read("family.png"), given = Read("given.png");
  ASSERT_EQ(family.w, 800);
  EXPECT_EQ(empty.WhiteIn(240, 250, 390, 290), 0);
  EXPECT_GT(family.WhiteIn(240, 250, 390, 290), 40);
  // The given name typed in its own box.
  EXPECT_GT(given.WhiteIn(410, 250, 560, 290), 40);
  // The dialog opens over the story's page: nothing of the answered
  // choice stays behind it, not even the piece of its green time bar that
  // lay under the pointer.
  int bar = 0;
  for (int y = 0; y < empty.h; ++y)
    for (int x = 0; x < empty.w; ++x) {
      const uint32_t p = empty.px[static_cast<size_t>(y) * static_cast<size_t>(empty.w) + static_cast<size_t>(x)];
      bar += (p >> 16 & 255) < 100 && (p >> 8 & 255) > 160 && (p & 255) < 60;
    }
  EXPECT_EQ(bar, 0);

  // The greeting "よろしくお願いします、山田花子さん。" is 18 characters: its
  // text ends well inside the window, where the name marks' own texts
  // would have run on past it.
  const PageShot greeting = Read("greeting.png");
  ASSERT_EQ(greeting.w, 800);
  int right = 0;
  for (int y = 470; y < 510; ++y)
    for (int x = 40; x < 780; ++x)
      if (greeting.White(x, y)) right = std::max(right, x);
  EXPECT_GT(right, 440);
  EXPECT_LT(right, 560);

  std::ifstream in("demo/sav/sysfile.sav", std::ios::binary);
  const std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(file.size(), 138688u);
  // The names' fields of SYSTEM DATA, 16 bytes each.
  EXPECT_EQ(std::string(&file[96 + 192]), "\x8E\x52\x93\x63");  // 山田
  EXPECT_EQ(std::string(&file[96 + 208]), "\x89\xD4\x8E\x71");  // 花子
}

}  // namespace
