// The demo's name entry played headless with demo/name.input: the choice's
// third answer opens it, the family and given names are typed with text
// events and confirmed, the greeting shows them in the message window, and
// after the window is closed the system file holds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "support/demo_run.h"
#include "support/scratch.h"

namespace {

// Text brighter than 235 in every channel (255 - 19 = 236).
bool Bright(const Shot& s, int x, int y) { return Near(s.At(x, y), 255, 255, 255, 19); }
int BrightIn(const Shot& s, int x0, int y0, int x1, int y1) { return CountNear(s, x0, y0, x1, y1, 255, 255, 255, 19); }

TEST(DemoName, TheTypedNameShowsInTheBoxAndTheGreetingAndIsKept) {
  ScratchDir dir;
  ASSERT_TRUE(BuildDemo(dir));
  Shot empty, family, given, greeting;
  const RunResult run =
      PlayDemo(DemoInput("name.input"), 20000, {{790, &empty}, {820, &family}, {880, &given}, {1090, &greeting}});
  ASSERT_NE(run.status, -1);
  EXPECT_EQ(run.status, 0) << run.errors;
  ASSERT_TRUE(run.shotsRead);

  // The family name's box (the dialog at (200, 170), the box 40..190 x
  // 80..120 inside it): empty before the text event, the name after it.
  EXPECT_EQ(BrightIn(empty, 240, 250, 390, 290), 0);
  EXPECT_GT(BrightIn(family, 240, 250, 390, 290), 40);
  // The given name typed in its own box.
  EXPECT_GT(BrightIn(given, 410, 250, 560, 290), 40);
  // The dialog opens over the story's page: nothing of the answered
  // choice stays behind it, not even the piece of its green time bar that
  // lay under the pointer.
  int bar = 0;
  for (int y = 0; y < empty.h; ++y)
    for (int x = 0; x < empty.w; ++x) {
      const uint32_t p = empty.At(x, y);
      bar += (p >> 16 & 255) < 100 && (p >> 8 & 255) > 160 && (p & 255) < 60;
    }
  EXPECT_EQ(bar, 0);

  // The greeting "よろしくお願いします、山田花子さん。" is 18 characters: its
  // text ends well inside the window, where the name marks' own texts
  // would have run on past it.
  int right = 0;
  for (int y = 470; y < 510; ++y)
    for (int x = 40; x < 780; ++x)
      if (Bright(greeting, x, y)) right = std::max(right, x);
  EXPECT_GT(right, 440);
  EXPECT_LT(right, 560);

  const std::string file = ReadTextFile("demo/sav/sysfile.sav");
  ASSERT_EQ(file.size(), 138688u);
  // The names' fields of SYSTEM DATA, 16 bytes each.
  EXPECT_EQ(std::string(&file[96 + 192]), "\x8E\x52\x93\x63");  // 山田
  EXPECT_EQ(std::string(&file[96 + 208]), "\x89\xD4\x8E\x71");  // 花子
}

}  // namespace
