// The achievements page run headless from the boot list: the game's own
// screen for mode 42 reads the achievement values of the saved system file,
// shows a complete and an open achievement with their numbers, and its back
// button leads to the extras menu.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "saves/common_system_file.h"
#include "support/scratch.h"
#include "writers/dwq_writer.h"
#include "writers/list_writer.h"
#include "writers/png_io.h"

namespace {

const std::string kBuild = ZAV_BINARY_DIR;

constexpr uint32_t kGround = 0x203050, kOk = 0xE0B040, kNot = 0x505060, kDigit = 0xF0F0F0, kBack = 0x605040,
                   kMenu = 0x603070;

std::vector<uint8_t> Picture(int w, int h, uint32_t c, bool (*shape)(int, int)) {
  return BuildDwq(DwqKind::kBmp, PaintedDwqImage(
                                    w, h, [c](int, int) { return c; },
                                    [shape](int x, int y) -> uint8_t { return shape(x, y) ? 255 : 0; }));
}

bool Whole(int, int) { return true; }
// Digit strip cells of 10 x 14: digit d is d + 1 pixel columns wide, so the
// digits can be told apart by their width.
bool DigitShape(int x, int) { return x % 10 <= x / 10; }

struct Shot {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x] & 0xFFFFFFu; }
  // Digit pixels in row y from x over n columns.
  int Ink(int x, int y, int n) const {
    int k = 0;
    for (int i = 0; i < n; ++i) k += At(x + i, y) == kDigit;
    return k;
  }
};

TEST(AchievementRun, TheSavedValuesPickThePicturesAndTheNumbersAndBackLeadsToTheMenu) {
  ScratchDir dir;
  setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
  const std::string g = dir.Path() + "/game/";
  ASSERT_TRUE(WriteListFile(g + "init/mainControl.xtx", "windowTitle ach mutexName zav-ach\n", false));
  ASSERT_TRUE(
      WriteListFile(g + "init/game.xtx", "windowSizeX 800 windowSizeY 600 printachievementIsDefault 1\n", false));
  ASSERT_TRUE(WriteListFile(g + "init/nothing.xtx", "nextMode printachievement\n", false));
  // Achievement 1 "ending" over values 3 and 4, achievement 2 the range
  // 10..13; the numbers 100 x 2 right of each picture's corner.
  ASSERT_TRUE(WriteListFile(g + "init/PrintAchievement.xtx",
                            "filenameBG ach_bg\nachievementNumber 2\n"
                            "achievementType1 ending\nachievementParamNumber1 2\nachievement1Param1 3\n"
                            "achievement1Param2 4\n"
                            "achievementType2 ENDINGRANGE\nachievementParamNumber2 2\nachievement2Param1 10\n"
                            "achievement2Param2 13\n"
                            "filenameachievement1ok ach_ok\nachievement1okSizeX 300\nachievement1okSizeY 80\n"
                            "achievement1okPrintX 250\nachievement1okPrintY 100\n"
                            "filenameachievement1not ach_not\nachievement1notSizeX 300\nachievement1notSizeY 80\n"
                            "achievement1notPrintX 250\nachievement1notPrintY 100\n"
                            "filenameachievement2ok ach_ok\nachievement2okSizeX 300\nachievement2okSizeY 80\n"
                            "achievement2okPrintX 250\nachievement2okPrintY 200\n"
                            "filenameachievement2not ach_not\nachievement2notSizeX 300\nachievement2notSizeY 80\n"
                            "achievement2notPrintX 250\nachievement2notPrintY 200\n"
                            "percentPrintFlag 1\npercentPrintX 100\npercentPrintY 10\n"
                            "filenamesuuji ach_digits\nsuujiFontSizeX 10\nsuujiFontSizeY 14\n"
                            "backPrintX 660\nbackPrintY 540\nbackSizeX 120\nbackSizeY 40\nBackFileName ach_back\n",
                            false));
  ASSERT_TRUE(WriteListFile(g + "init/omake.xtx", "filenameBG ach_menu\nbasicButtonNumber 0\n", false));
  auto sys = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
    dir.Write("game/dwq/sys/" + name + ".dwq", bytes);
  };
  sys("ach_bg", Picture(800, 600, kGround, Whole));
  sys("ach_ok", Picture(300, 80, kOk, Whole));
  sys("ach_not", Picture(300, 80, kNot, Whole));
  sys("ach_digits", Picture(100, 14, kDigit, DigitShape));
  sys("ach_back", Picture(480, 40, kBack, Whole));
  sys("ach_menu", Picture(800, 600, kMenu, Whole));
  CCommonSystemFile system(2, 2);
  system.SetAchievementValue(3, 100);
  system.SetAchievementValue(4, 100);
  for (int i = 10; i <= 13; ++i) system.SetAchievementValue(i, i == 10 ? 100 : 10);
  const uint8_t* image = system.Image();
  dir.Write("game/sav/sysfile.sav", std::vector<uint8_t>(image, image + CCommonSystemFile::kFileBytes));
  dir.Write("in.txt", std::string("60 click left 720 560\n"));
  const std::string cmd = kBuild + "/zav --headless --frames 120 --input in.txt --shot 40:page.png "
                          "--shot 110:menu.png game >/dev/null 2>errors.txt";
  const int raw = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 3);
  Shot page, menu;
  ASSERT_TRUE(ReadPngXrgb("page.png", &page.w, &page.h, &page.px));
  ASSERT_TRUE(ReadPngXrgb("menu.png", &menu.w, &menu.h, &menu.px));
  ASSERT_EQ(page.w, 800);
  EXPECT_EQ(page.At(20, 20), kGround);
  EXPECT_EQ(page.At(260, 110), kOk);
  EXPECT_EQ(page.At(260, 210), kNot);
  // "100" at (250 + 200, 100 + 20): widths 2, 1, 1 of its three digits.
  EXPECT_EQ(page.Ink(450, 125, 10), 2);
  EXPECT_EQ(page.Ink(460, 125, 10), 1);
  EXPECT_EQ(page.Ink(470, 125, 10), 1);
  // " 32" ((100 + 10 + 10 + 10) / 4) below it: no hundreds, then 4 and 3.
  EXPECT_EQ(page.Ink(450, 225, 10), 0);
  EXPECT_EQ(page.Ink(460, 225, 10), 4);
  EXPECT_EQ(page.Ink(470, 225, 10), 3);
  // The back button leads to the extras menu.
  EXPECT_EQ(menu.At(260, 110), kMenu);
}

}  // namespace
