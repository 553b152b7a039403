// The frame-rate and load meters: the cells they show and where.
#include <vector>

#include "base/graphics/system_picture_list.h"
#include "parts/window/fps_print.h"
#include "window_fixture.h"

namespace {

class MetersTest : public WindowTest {
 protected:
  // Row 0 marks (cell c colour 0x80 + c), row 1 digits (0x10 + d); 2 x 2
  // cells.
  void WriteFont() const {
    WritePicture("nekofont", 24, 4, [](int x, int y) { return (y < 2 ? 0x80u : 0x10u) + static_cast<uint32_t>(x / 2); });
  }
  // What stands at x, x + 16 and x + 32 of row y: the digit, 'm' for mark
  // 11, '.' for nothing.
  std::string Cells(int x, int y) const {
    std::string s;
    for (int i = 0; i < 3; ++i) {
      const uint32_t v = At(x + 16 * i, y);
      s += v == 0 ? '.' : v == 0x8Bu ? 'm' : static_cast<char>('0' + (v - 0x10));
    }
    return s;
  }
};

TEST_F(MetersTest, FrameRateShowsTheFramesOfTheLastSecond) {
  WriteFont();
  CNameList* game = List("fpsFontSizeX 2 fpsFuntSizeY 2 FpsPrintX 1");
  CSystemPictureList pictures;
  CFpsPrint fps(game, &pictures, kH, 5000);
  EXPECT_EQ(fps.y, kH - 4);
  struct Case {
    int frames;
    std::string shown;
  } cases[] = {{60, ".60"}, {120, "120"}, {5, ".05"}};
  int64_t now = 5000;
  for (const Case& c : cases) {
    // c.frames frames of which the last comes a second after the update.
    for (int i = 1; i < c.frames; ++i) fps.Calcu(now + 10);
    now += 1000;
    Fill(0);
    fps.Calcu(now);
    EXPECT_EQ(Cells(1, fps.y), c.shown) << c.frames;
  }
}

TEST_F(MetersTest, LoadShowsTheMarkAndTwoDigitsHeldTo1To99) {
  WriteFont();
  CNameList* game = List("fukaFontSizeX 2 fukaFuntSizeY 2 fukaPrintY 3");
  CSystemPictureList pictures;
  CFukaPrint load(game, &pictures, kH);
  struct Case {
    int ms;
    std::string shown;
  } cases[] = {{0, "m01"}, {250, "m99"}, {16, "m16"}};
  for (const Case& c : cases) {
    Fill(0);
    load.load = c.ms;
    load.Print();
    EXPECT_EQ(Cells(0, 3), c.shown) << c.ms;
  }
}

}  // namespace
