// The button's drawing: where its frames lie, the per-frame drawing with its
// cross-fade, the transitions, and the slider's bar.
#include <string>
#include <vector>

#include "parts/anime_picture.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/common_slider.h"
#include "parts/buttons/menu_button_panel.h"
#include "parts/buttons/menu_button_setup.h"
#include "parts/buttons/page_up_down.h"
#include "parts/floating_layer_back.h"
#include "parts_fixture.h"

namespace {

using DrawTest = PartsTest;

// A picture whose pixel tells where it came from: 0x00XXYY.
uint32_t Where(int x, int y) { return 0x00010000u + (uint32_t(x) << 8) + uint32_t(y); }

TEST_F(DrawTest, FramePositionsInThePicture) {
  CCommonButton b(nullptr, "b", nullptr);
  b.SetSize(40, 40);
  b.picture = Picture(80, 80, Where);
  b.picSrcX[0] = b.picSrcY[0] = 0;
  const CCommonButton::Point want[] = {{0, 0}, {0, 40}, {40, 0}, {40, 40}};
  for (int f = 0; f < 4; ++f) {
    EXPECT_EQ(b.GetPicSrc(0, f).x, want[f].x) << f;
    EXPECT_EQ(b.GetPicSrc(0, f).y, want[f].y) << f;
  }
  b.tateYoko = 1;
  b.picture = Picture(80, 120, Where);
  b.picSrcX[1] = 0;
  b.picSrcY[1] = 40;
  const CCommonButton::Point right[] = {{0, 40}, {40, 40}, {0, 80}};
  for (int f = 0; f < 3; ++f) {
    EXPECT_EQ(b.GetPicSrc(1, f).x, right[f].x) << f;
    EXPECT_EQ(b.GetPicSrc(1, f).y, right[f].y) << f;
  }
  // Default sources follow the layout flag the button has when sized.
  b.SetSize(10, 5);
  EXPECT_EQ(b.picSrcX[2], 0);
  EXPECT_EQ(b.picSrcY[2], 10);
}

TEST_F(DrawTest, PrintDrawsTheStateLookAndAdvances) {
  Fill(0x00555555);
  CCommonButton b(nullptr, "b", Picture(kW, kH, [](int, int) { return 0x00202020u; }, false));
  b.SetSize(4, 4);
  b.x = 8;
  b.y = 8;
  // Looks side by side: normal red, over green, pressed blue, inactive grey;
  // the second frame of each one row of looks further down.
  b.picture = Picture(16, 8, [](int x, int y) {
    const uint32_t looks[4] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0x00808080u};
    return y < 4 ? looks[x / 4] : looks[x / 4] / 2;
  });
  b.anime[0] = {2, 1, 1};
  b.Print();
  EXPECT_EQ(At(9, 9), 0x00FF0000u);
  b.Print();
  EXPECT_EQ(At(9, 9), 0x00FF0000u / 2) << "frame 1 of the normal look";
  EXPECT_EQ(At(7, 9), 0x00555555u) << "only the button's rectangle";
  b.state = CCommonButton::kInactive;
  b.Print();
  EXPECT_EQ(At(9, 9), 0x00808080u) << "the inactive look starts at its first frame";
  // Print mode 1 with a cross-fading type draws the shown frame only.
  b.state = CCommonButton::kOver;
  b.printMode = 1;
  b.anime[1] = {2, 2, 5};
  b.animeCount[1] = 1;
  b.Print();
  EXPECT_EQ(At(9, 9), 0x0000FF00u);
  EXPECT_EQ(b.animeCount[1], 2) << "and still advances";
  // Print mode 2 blends at 50 %.
  b.printMode = 2;
  b.animeCount[1] = 1;
  b.Print();
  EXPECT_NE(At(9, 9), 0x0000FF00u);
  EXPECT_NE(At(9, 9), 0x00007F00u);
  // No picture: nothing.
  b.picture = nullptr;
  Fill(0x00111111);
  b.Print();
  EXPECT_EQ(At(9, 9), 0x00111111u);
}

// Columns (or rows) of the button's rectangle that the call changed.
int Changed(int x, int y, int w, int h, bool columns) {
  int n = 0;
  for (int i = 0; i < (columns ? w : h); ++i) {
    bool any = false;
    for (int j = 0; j < (columns ? h : w); ++j) {
      const int px = columns ? x + i : x + j, py = columns ? y + j : y + i;
      if (ScreenPixels[py * ScreenWidth + px] != 0) any = true;
    }
    n += any;
  }
  return n;
}

TEST_F(DrawTest, ZoomAndReveals) {
  CCommonButton b(nullptr, "b", nullptr);
  b.picture = Picture(31, 8, [](int, int) { return 0x00FFFFFFu; });
  b.SetSize(31, 8);
  b.x = 4;
  b.y = 4;
  struct Row {
    void (CCommonButton::*reveal)(int);
    bool columns;
    int shown;
    int first;
    int atZero;  // an opening of an odd size keeps its middle line
  } rows[] = {
      {&CCommonButton::PrintSlideFromRight, true, 16, 4 + 15, 0},
      {&CCommonButton::PrintSlideFromLeft, true, 16, 4, 0},
      {&CCommonButton::PrintOpenHorizontal, true, 17, 4 + 7, 1},
      {&CCommonButton::PrintSlideFromBottom, false, 4, 4 + 4, 0},
      {&CCommonButton::PrintOpenVertical, false, 4, 4 + 2, 0},
  };
  for (const Row& r : rows) {
    Fill(0);
    (b.*r.reveal)(50);
    EXPECT_EQ(Changed(4, 4, 31, 8, r.columns), r.shown);
    EXPECT_NE(At(r.columns ? r.first : 5, r.columns ? 5 : r.first), 0u);
    Fill(0);
    (b.*r.reveal)(0);
    EXPECT_EQ(Changed(4, 4, 31, 8, r.columns), r.atZero) << "nothing at 0 %";
  }
  // Zoom 100 % covers the rectangle, one pixel narrower for the odd width.
  Fill(0);
  b.PrintZoom(100, 100, 100, 0, 0);
  EXPECT_EQ(Changed(0, 0, kW, kH, true), 30);
  EXPECT_EQ(Changed(0, 0, kW, kH, false), 8);
  EXPECT_EQ(At(4, 4), 0x00FFFFFFu);
  Fill(0);
  b.PrintZoom(50, 100, 100, 0, 0);
  EXPECT_EQ(Changed(0, 0, kW, kH, true), 14) << "grows from the centre";
  EXPECT_EQ(At(4 + 8, 6), 0x00FFFFFFu);
  // The translucent transition blends at its percent.
  Fill(0);
  b.PrintPercent(50, 1, 0);
  EXPECT_EQ(At(5, 5), 0x007F7F7Fu);
  EXPECT_EQ(At(4, 5), 0u) << "moved one pixel right";
}

TEST_F(DrawTest, SliderBarKnobAndBackground) {
  Fill(0);
  CCommonSlider s;
  s.backgroundPicture = Picture(kW, kH, [](int, int) { return 0x00101010u; }, false);
  s.barPicture = Picture(40, 4, [](int, int) { return 0x00C80000u; });
  s.knobPicture = Picture(4, 6, [](int, int) { return 0x0000C800u; });
  PlaceSlider(&s);
  s.knob = 1;
  s.knobOffsetX = -2;
  s.knobOffsetY = -1;
  s.knobWidth = 4;
  s.knobHeight = 6;
  s.value = 2;
  s.Print(0);
  EXPECT_EQ(At(12, 11), 0x00C80000u) << "the bar up to the value";
  EXPECT_EQ(At(36, 11), 0x00101010u) << "the background past it";
  EXPECT_EQ(At(29, 9), 0x0000C800u) << "the knob at x + 20 - 2";
  s.Print(1);
  EXPECT_EQ(At(12, 11), 0x006C0808u) << "disabled: the bar at half opacity";
  EXPECT_EQ(At(29, 9), 0x0000C800u) << "the knob drawn normally";
  s.valueMode = 1;
  s.value = 0;
  s.previousValue = 2;
  s.Print(0);
  EXPECT_EQ(At(14, 11), 0x00C80000u) << "mode 1 fills one share at value 0";
  EXPECT_EQ(At(18, 11), 0x00101010u);
  EXPECT_EQ(At(29, 9), 0x00101010u) << "the old knob is covered by the background";
}

// Sizes and counts from a damaged list: nothing is drawn past the screen or
// the picture, and nothing crashes.
TEST_F(DrawTest, BadSizesDrawNothingHarmful) {
  Fill(0);
  CNameList* list = List("bSizeX -8 bSizeY 0 bPrintX -3 bPrintY 60 bAnimePattern1 -2 bAnimeSpeed1 0 bAnimeType1 99");
  CCommonButton b(list, "b", nullptr);
  b.picture = Picture(8, 8, [](int, int) { return 0x00FFFFFFu; });
  b.Print();
  b.PrintZoom(100, 100, 100, 0, 0);
  b.PrintPercent(50, 0, 0);
  b.PrintSlideFromLeft(50);
  b.PrintOpenVertical(50);
  b.SetSize(9, 9);
  b.x = -4;
  b.y = kH - 3;
  b.anime[0] = {3, 1, 1};
  for (int i = 0; i < 4; ++i) b.Print();
  EXPECT_EQ(At(0, kH - 1), 0x00FFFFFFu) << "clipped at the screen's edges";
  b.picSrcX[0] = 1000;
  b.picSrcY[0] = -1000;
  b.Print();
  CAnimePicture a;
  a.LoadSetup("none", List("nonePattern 0 noneSizeX -1"));
  a.Print(0, 0);
  a.Advance();
  EXPECT_EQ(a.sizeX, 1);
}

// Values at the ends of the int range in every field a list or an owner
// sets: the arithmetic stays defined and nothing is drawn outside.
TEST_F(DrawTest, ExtremeValuesStayDefined) {
  const std::string big = "2147483647", small = "-2147483648";
  CNameList* list = List("bSizeX " + big + " bSizeY " + big + " bPrintX " + small + " bPrintY " + big +
                         " bAnimePattern1 " + big + " bAnimeSpeed1 " + big + " bAnimeType1 7 bcheckDeltaX " + small +
                         " basicButtonNumber 3 menu1Button1SizeX " + big + " menuNextX " + big + " menuNextY " + big +
                         " menu1button1PrintX " + big);
  CCommonButton b(list, "b", nullptr);
  b.picture = Picture(8, 8, [](int, int) { return 0x00FFFFFFu; });
  b.animeCount[0] = 2147483000;
  b.Print();
  b.PrintZoom(100, 100, 100, 2147483647, -2147483647);
  b.PrintPercent(50, 2147483647, 2147483647);
  for (int p : {-2147483647, 0, 50, 2147483647}) {
    b.PrintSlideFromRight(p);
    b.PrintSlideFromLeft(p);
    b.PrintSlideFromTop(p);
    b.PrintSlideFromBottom(p);
    b.PrintOpenVertical(p);
    b.PrintOpenHorizontal(p);
  }
  EXPECT_EQ(b.CheckPoint(0, 0), 0);
  CMenuButtonSetup setup(list, 0);
  CMenuButtonPanel panel(&setup, nullptr);
  for (int i = 0; i < panel.ButtonCount(); ++i) panel.ModeButton(i)->picture = b.picture;
  panel.Init();
  for (int type = 0; type < 24; ++type) panel.PrintAnime(-2147483647, 2147483647, type, 2147483647, -2147483647);
  CCommonSlider s;
  s.x = s.y = 2147483647;
  s.width = s.steps = 2147483647;
  s.knob = 1;
  s.knobOffsetX = s.knobOffsetY = 2147483647;
  s.value = 2147483647;
  s.barPicture = s.knobPicture = b.picture;
  s.Print(0);
  EXPECT_EQ(s.GetValue(-2147483647), 0);
  CPageUpDown pages(list, nullptr);
  CCommonUpdownBack joined(nullptr, &pages);
  joined.SetPageCount(-2147483647 - 1);
  pages.Init();
  pages.MovePage(0);
  EXPECT_EQ(joined.GetPage(), 0);
  CFloatingLayerBack store;
  store.GetBuffer(1, 8, 8);
  EXPECT_EQ(store.SaveBack(1, -2147483647 - 1, 2147483647), 1);
  store.RestoreAll();
  const AnimeFrame f = AnimeFrameAt({2147483647, 2147483647, 8}, 2147483647);
  EXPECT_GE(f.shown, 0);
  EXPECT_LE(f.percent, 100);
}

}  // namespace
