// Menu panels: modes and their flags, input over the current mode, and the
// opening animations.
#include <vector>

#include "parts/buttons/button_setup.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/menu_button_panel.h"
#include "parts/buttons/menu_button_setup.h"
#include "parts/part_code.h"
#include "parts_fixture.h"

namespace {

using MenuTest = PartsTest;

// Keys count menus and buttons from 1, while the calls count from 0: menu2Button3 is mode 1, index
// 2. The three setups cover a plain menu, one with extra modes and buttons, and one with negative
// counts.
TEST_F(MenuTest, ModesAndFlags) {
  CNameList* plain = List("basicButtonNumber 5 menu1Button1SizeX 20 menu1Button1SizeY 6");
  CMenuButtonSetup s(plain, 3);
  EXPECT_EQ(s.ModeCount(), 1);
  EXPECT_EQ(s.perMode, 5);
  for (int b = 0; b < 5; ++b) {
    EXPECT_EQ(s.Exist(0, b), 1);
    EXPECT_EQ(s.Enable(0, b), 1);
    // Only button 1 has a size in the list, so the later buttons take it over and stack by it: 0,
    // 6, 12, 18, 24.
    EXPECT_EQ(s.Setup(0, b)->printY, 6 * b) << "one button height below the previous";
    EXPECT_EQ(s.Setup(0, b)->printX, 0);
  }
  CNameList* ext = List(
      "basicButtonNumber 5 extModeNumber 2 extButtonNumber 2 menu3Button3EnableFlag 1 menu2Button3EnableFlag 0 "
      "menu1Button7ExistFlag 1 menu2button1PrintX 50 extModeCheckVarName mode basicButtonSpecialMode2 7");
  CMenuButtonSetup e(ext, 0);
  // The basic mode counts too, so 2 extra modes make 3. Each mode holds 5 basic + 2 extra = 7
  // buttons, even where the extra ones are hidden.
  EXPECT_EQ(e.ModeCount(), 3);
  EXPECT_EQ(e.perMode, 7);
  EXPECT_EQ(e.Exist(0, 5), 0) << "mode 0 hides extra buttons";
  EXPECT_EQ(e.Exist(0, 6), 1) << "unless its key shows them";
  EXPECT_EQ(e.Exist(1, 5), 1) << "mode 1 shows both extra buttons";
  EXPECT_EQ(e.Enable(0, 2), 1);
  EXPECT_EQ(e.Enable(1, 2), 0);
  EXPECT_EQ(e.Enable(2, 2), 1) << "menu 3 enables it again";
  EXPECT_EQ(e.Setup(1, 0)->printX, 50);
  EXPECT_EQ(e.Setup(2, 0)->printX, 50) << "each mode starts from the previous one";
  // This list gives neither a size nor a step, so 16 is the built-in distance between two buttons.
  EXPECT_EQ(e.Setup(2, 1)->printY, 16);
  EXPECT_STREQ(e.checkVarName, "mode");
  // Key 2 is index 1. A basic button without a key gives -1, but index 5, past the five basic
  // buttons, gives 0.
  EXPECT_EQ(e.GetSpecialMode(1), 7);
  EXPECT_EQ(e.GetSpecialMode(0), -1);
  EXPECT_EQ(e.GetSpecialMode(5), 0);
  // Negative counts make no arrays of negative size.
  CMenuButtonSetup neg(List("basicButtonNumber -4 extModeNumber -1"), 0);
  EXPECT_EQ(neg.perMode, 0);
  CMenuButtonPanel none(&neg, nullptr);
  none.Init();
  EXPECT_EQ(none.Calcu(Frame(In{1, 1, 1})), -1);
  none.PrintAnime(5, 10, 13, 0, 0);
}

TEST_F(MenuTest, InputOverTheCurrentMode) {
  CNameList* list = List("basicButtonNumber 3 extModeNumber 1 extButtonNumber 1 menu1Button1SizeX 10 "
                         "menu1Button1SizeY 10 menu1button1PrintMode 0 menu1button1ClickTime 0 menuAnimeAdjustFlag 1 "
                         "menu1Button2EnableFlag 0");
  // Each mode has 3 + 1 buttons, 10 x 10 and stacked from y = 0, so y = 2, 22 and 32 point at
  // indexes 0, 2 and 3.
  CMenuButtonSetup s(list, 0);
  CMenuButtonPanel p(&s, nullptr);
  p.Init();
  EXPECT_EQ(p.ModeButton(3)->visible, 0);
  EXPECT_EQ(p.ModeButton(1)->state, CCommonButton::kInactive);
  // Moving from one button to the next restarts every animation.
  p.ModeButton(2)->animeCount[0] = 5;
  p.Calcu(Frame(In{2, 2}));
  // Set after the first frame, so only the move in the next frame can clear it.
  p.ModeButton(0)->animeCount[1] = 4;
  EXPECT_EQ(p.Calcu(Frame(In{2, 22})), Bytes(0xFB, 0, 0, 0));
  EXPECT_EQ(p.ModeButton(2)->animeCount[0], 0);
  EXPECT_EQ(p.ModeButton(0)->animeCount[1], 0);
  // The click time of 0 gives the final code in the frame of the click; its low byte is 0x80 plus
  // the button index.
  EXPECT_EQ(p.Calcu(Frame(In{2, 22, 1})), Bytes(0xF0, 0, 0, 0x82)) << "index 2 of the mode";
  EXPECT_EQ(p.Calcu(Frame(In{2, 2, 1})), Bytes(0xF0, 0, 0, 0x82)) << "held until Init";
  p.currentMode = 1;
  // Init drops the held code and applies the flags of the new mode, so the extra button 3 now
  // shows and answers.
  p.Init();
  EXPECT_EQ(p.ModeButton(3)->visible, 1);
  EXPECT_EQ(p.Calcu(Frame(In{2, 32, 1})), Bytes(0xF0, 0, 0, 0x83));
  // A mode from a game variable outside the menu has no buttons.
  p.currentMode = 9;
  p.Init();
  EXPECT_EQ(p.Calcu(Frame(In{2, 2, 1})), -1);
  p.Print();
  p.PrintAnime(1, 2, 1, 0, 0);
}

// Four white buttons of 10 x 4 at x = 4, y = 0, 6, 12 and 18, on a screen the tests fill with 0,
// so a nonzero pixel belongs to a button. Members are destroyed in reverse order: the panel goes
// before its setup, and both before the list and picture that the base fixture owns.
class MenuDrawTest : public PartsTest {
 protected:
  void SetUp() override {
    PartsTest::SetUp();
    list_ = List("basicButtonNumber 4 menu1Button1SizeX 10 menu1Button1SizeY 4 menu1button1PrintX 4 "
                 "menuNextY 6");
    setup_ = std::make_unique<CMenuButtonSetup>(list_, 0);
    panel_ = std::make_unique<CMenuButtonPanel>(setup_.get(), nullptr);
    look_ = Picture(40, 4, [](int, int) { return 0x00FFFFFFu; });
    for (int b = 0; b < 4; ++b) panel_->ModeButton(b)->picture = look_;
    panel_->Init();
  }
  // The number of lit pixels in button b's rectangle.
  int Lit(int b) const {
    int n = 0;
    for (int y = 6 * b; y < 6 * b + 4; ++y)
      for (int x = 4; x < 14; ++x) n += At(x, y) != 0;
    return n;
  }
  CNameList* list_ = nullptr;
  std::unique_ptr<CMenuButtonSetup> setup_;
  std::unique_ptr<CMenuButtonPanel> panel_;
  CPicture* look_ = nullptr;
};

TEST_F(MenuDrawTest, SlideAndFade) {
  Fill(0);
  panel_->PrintAnime(0, 10, 1, 20, 0);
  for (int b = 0; b < 4; ++b) EXPECT_EQ(Lit(b), 0) << "fade 0: nothing";
  panel_->PrintAnime(5, 10, 0, 20, 0);
  // The offset shrinks with time: 20 x (10 - 5) / 10 = 10, so the left edge is at x = 14 and x =
  // 13 stays dark.
  EXPECT_EQ(At(4 + 10, 1), 0x00FFFFFFu) << "half way: 10 pixels right, opaque without the fade bit";
  EXPECT_EQ(At(4 + 9, 1), 0u);
  Fill(0);
  panel_->PrintAnime(10, 10, 1, 20, 0);
  for (int b = 0; b < 4; ++b) EXPECT_EQ(Lit(b), 40) << "at the end every button at its place, opaque";
  EXPECT_EQ(At(4, 18), 0x00FFFFFFu);
}

TEST_F(MenuDrawTest, CircularZoomAndReveal) {
  Fill(0);
  panel_->PrintAnime(10, 10, 2, 30, 0);
  for (int b = 0; b < 4; ++b) EXPECT_EQ(Lit(b), 40) << "circular: in place at the end";
  Fill(0);
  panel_->PrintAnime(0, 10, 6, 0, 0);
  for (int b = 0; b < 4; ++b) EXPECT_EQ(Lit(b), 0) << "zoom 0: nothing";
  panel_->PrintAnime(5, 10, 8, 0, 0);
  EXPECT_EQ(Lit(0), 20) << "height-only zoom at 50 %: 2 of 4 rows";
  // Type 12 (reveal from the top) with four buttons: slot 1111, span 5556.
  Fill(0);
  // Button b starts at b x 1111 and needs 5556 to open. At 5000, button 3 has run 5000 - 3333 =
  // 1667, which is 30 %.
  panel_->PrintReveal(5000, 10000, 0);
  EXPECT_EQ(Lit(0), 40) << "button 0 at 89 %: 11 x 4 / 100 = 0 rows hidden";
  EXPECT_EQ(Lit(3), 20) << "button 3 at 30 %: 70 x 4 / 100 = 2 rows hidden";
  EXPECT_EQ(At(4, 20), 0u) << "the look comes down from the top: its lower rows are still empty";
  Fill(0);
  // The last button starts at 3 x 1111 = 3333 and ends at 3333 + 5556 = 8889, so the others are
  // open by then as well.
  panel_->PrintAnime(8889, 10000, 12, 0, 0);
  for (int b = 0; b < 4; ++b) EXPECT_EQ(Lit(b), 40) << "every button fully open at p = 8889";
}

}  // namespace
