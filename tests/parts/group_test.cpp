// Groups, multi-state and radio buttons, the page pair with the back button
// and the slider, as frames of input -> codes.
#include <vector>

#include "parts/buttons/common_button.h"
#include "parts/buttons/common_button_group.h"
#include "parts/buttons/common_slider.h"
#include "parts/buttons/multi_state_button.h"
#include "parts/buttons/page_up_down.h"
#include "parts/part_code.h"
#include "parts_fixture.h"

namespace {

// Feeds parts one input frame at a time and checks the code each call returns, together with the
// state it leaves behind. A click first gives a pressed code, then busy codes until the click time
// has run out, and then a decided code; a click time of 0 decides in the same frame. The parts
// keep their state between calls, so the order of the frames in a test matters, and a later
// expectation often depends on an earlier one.
constexpr int kNone = -1;
// Returned in the frames between a press and its decision.
const int kBusy = Bytes(0xF9, 0, 0, 0);

using GroupTest = PartsTest;

TEST_F(GroupTest, MembersAreNamedAndChained) {
  CNameList* list = List("button1SizeX 10 button1SizeY 6 button1PrintMode 0 menu2PrintX 40");
  CCommonButtonGroup plain(list, 3, nullptr, nullptr, nullptr);
  // The third member is two steps from the first: 2 * 10 across and 2 * 6 down.
  EXPECT_EQ(plain.Button(2)->x, 20);
  EXPECT_EQ(plain.Button(2)->y, 12) << "each member one width right and one height down";
  CCommonButtonGroup prefixed(list, 2, nullptr, "menu", nullptr);
  EXPECT_EQ(prefixed.Button(1)->x, 40) << "menu2 reads its own key";
  const char* names[] = {"button1", "menu2"};
  CCommonButtonGroup named(list, 2, nullptr, nullptr, names);
  EXPECT_EQ(named.Button(0)->sizeX, 10);
  EXPECT_EQ(named.Button(1)->x, 40);
}

TEST_F(GroupTest, TheFirstPressedMemberHoldsTheGroup) {
  // The PrintY keys cancel the default step down, which would put each member 10 lower than the
  // one before.
  CNameList* list = List("button1SizeX 10 button1SizeY 10 button1PrintMode 0 button1ClickSound 2 "
                         "button2PrintY 0 button3PrintY 0");
  CCommonButtonGroup g(list, 3, nullptr, nullptr, nullptr);
  // Members at x 0, 10, 20 on one row.
  const In on1{15, 5}, click1{15, 5, 1}, on2{25, 5};
  std::vector<int> codes;
  codes.push_back(g.Calcu(Frame(on1)));
  codes.push_back(g.Calcu(Frame(click1)));
  for (int i = 0; i < 7; ++i) codes.push_back(g.Calcu(Frame(on2)));
  codes.push_back(g.Calcu(Frame(on2)));
  codes.push_back(g.Calcu(Frame(In{5, 5, 1})));
  // The pressed code carries click sound 2 and index 1, each with bit 7 set: 0x82 and 0x81. The
  // decision comes eight frames after the press although the pointer has moved to member 2. The
  // last entry is a click on member 0, which cannot replace the decision already made.
  const std::vector<int> want = {Bytes(0xFB, 0, 0, 0), Bytes(0xF8, 0, 0x82, 0x81), kBusy, kBusy, kBusy, kBusy,
                                 kBusy, kBusy, kBusy, Bytes(0xF0, 0, 0, 0x81), Bytes(0xF0, 0, 0, 0x81)};
  EXPECT_EQ(codes, want) << "pressed with index 1, busy, then decided with index 1 until Init";
  EXPECT_EQ(g.Button(2)->state, CCommonButton::kNormal) << "the others only idle";
  EXPECT_EQ(g.Button(0)->state, CCommonButton::kNormal);
  g.Init();
  EXPECT_EQ(g.Calcu(Frame(In{5, 5})), Bytes(0xFB, 0, 0, 0)) << "after Init the group answers again";
  // Leaving one member for another in one frame: the later member's code wins.
  EXPECT_EQ(g.Calcu(Frame(In{15, 5})), Bytes(0xFB, 0, 0, 0));
  g.enabled = 0;
  EXPECT_EQ(g.CalcuIfEnabled(Frame(click1)), kNone);
}

TEST_F(GroupTest, MultiStateAndCheckButtons) {
  // The second look has only an x of its own. Its size and click time come from the first, so it
  // covers x 30 to 37 and decides at once.
  CNameList* list = List("chk1SizeX 8 chk1SizeY 8 chk1PrintMode 0 chk1ClickTime 0 chk2PrintX 30");
  const int position[2] = {4, 4};
  CCommonCheckButton c(list, nullptr, "chk", position, nullptr, 0);
  EXPECT_EQ(c.buttons[0]->x, 4);
  EXPECT_EQ(c.buttons[1]->x, 30);
  EXPECT_EQ(c.buttons[1]->y, 4) << "the second look sits where the first does unless its keys say";
  c.buttons[0]->number = 0;
  c.buttons[1]->number = 0;
  c.SetState(1);
  c.Init();
  EXPECT_EQ(c.Calcu(Frame(In{32, 6, 1})), Bytes(0xF0, 0, 0, 0x81)) << "the state index 1 with bit 7";
  c.SetState(0);
  c.Init();
  // (32, 6) lies on the second look, while state 0 shows the first one at x 4 to 11.
  EXPECT_EQ(c.Calcu(Frame(In{32, 6, 1})), kNone) << "only the shown look answers";
  c.SetEnable(0);
  EXPECT_EQ(c.buttons[0]->state, CCommonButton::kInactive);
  c.visible = 0;
  EXPECT_EQ(c.Calcu(Frame(In{5, 5, 1})), kNone);
}

TEST_F(GroupTest, RadioGroup) {
  CNameList* list = List("r1Button1SizeX 8 r1Button1SizeY 8 r1Button1PrintMode 0 r1Button1ClickTime 0 "
                         "r1Button2PrintX 2");
  CCommonRadioButtonGroup g(list, "r", nullptr, 3);
  // Radio 1 starts at radio 0's second look's x plus its width.
  EXPECT_EQ(g.Radio(1)->buttons[0]->x, 10);
  EXPECT_EQ(g.Radio(1)->buttons[0]->y, 0);
  EXPECT_EQ(g.Radio(2)->buttons[0]->x, 18);
  g.SetSelect(2);
  EXPECT_EQ(g.Calcu(Frame(In{20, 4, 1})), kNone) << "clicking the selected radio does nothing";
  // Radio 0 is not selected and shows its first look, which starts at x 0; its second look starts
  // at 2 and would not be hit at x 1.
  const int c = g.Calcu(Frame(In{1, 4, 1}));
  EXPECT_EQ(PartCode::KindOf(c), PartCode::kDecided);
  EXPECT_EQ(c & 0xFF, 0x80) << "index 0";
  EXPECT_EQ(g.selected, 0);
  g.SetSelect(0);
  // The selected radio shows state 1 and the others state 0.
  EXPECT_EQ(g.Radio(0)->state, 1);
  EXPECT_EQ(g.Radio(2)->state, 0);
  EXPECT_EQ(g.Calcu(Frame(In{12, 4, 1})) & 0xFF, 0x81);
}

// Builds a page pair at x 40 and 50 and a back button at x 0, all 8 x 8, joined into one part.
// joined_ works through plain pointers to the other two and is declared last, so it is destroyed
// before them.
class PageTest : public PartsTest {
 protected:
  void Build(const char* extra, int click_time) {
    std::string keys = "upSizeX 8 upSizeY 8 upPrintMode 0 upPrintX 40 downPrintX 50 downPrintY 0 "
                       "backSizeX 8 backSizeY 8 backPrintMode 0 backPrintX 0 backClickTime 2 upClickTime " +
                       std::to_string(click_time) + " " + extra;
    // The down button has no click time of its own in these keys and takes the up button's, unless
    // extra gives it one.
    CNameList* list = List(keys);
    pages_ = std::make_unique<CPageUpDown>(list, nullptr);
    back_ = std::make_unique<CCommonBackButton>(list, "back", nullptr);
    // This lets a right click anywhere press the back button.
    back_->cancel = 1;
    joined_ = std::make_unique<CCommonUpdownBack>(back_.get(), pages_.get());
  }
  std::unique_ptr<CPageUpDown> pages_;
  std::unique_ptr<CCommonBackButton> back_;
  std::unique_ptr<CCommonUpdownBack> joined_;
};

TEST_F(PageTest, PagesMoveByClicksAndTheWheel) {
  Build("", 0);
  joined_->SetPageCount(1);
  EXPECT_EQ(joined_->Calcu(Frame(In{52, 4, 1, 0, -1})), kNone) << "one page: no page buttons";
  joined_->SetPageCount(3);
  // Index 0 belongs to the back button, so a page is reported as its number plus 1: page 1 gives
  // 2, with bit 7 0x82. A wheel value of -1 goes one page on.
  EXPECT_EQ(joined_->Calcu(Frame(In{-1, -1, 0, 0, -1})), Bytes(0xF0, 0, 0, 0x82)) << "page 1, plus 1";
  EXPECT_EQ(joined_->GetPage(), 1);
  EXPECT_EQ(joined_->Calcu(Frame(In{52, 4, 1})), Bytes(0xF0, 0, 0, 0x83));
  EXPECT_EQ(joined_->GetPage(), 2);
  EXPECT_EQ(joined_->Calcu(Frame(In{52, 4, 1})), kNone) << "the last page hides down";
  EXPECT_EQ(joined_->Calcu(Frame(In{42, 4, 1})), Bytes(0xF0, 0, 0, 0x82));
  joined_->SetPageCount(0);
  EXPECT_EQ(joined_->GetPage(), 0);
}

TEST_F(PageTest, TheBackButtonWinsAndHolds) {
  Build("", 0);
  joined_->SetPageCount(3);
  EXPECT_EQ(joined_->Calcu(Frame(In{60, 40, 0, 1})), Bytes(0xF8, 0, 0, 0)) << "a right click anywhere";
  EXPECT_EQ(joined_->Calcu(Frame(In{52, 4, 1})), kBusy) << "page buttons ignore clicks meanwhile";
  // The back button's click time is 2: one busy frame, then the decision in the second frame after
  // the press.
  EXPECT_EQ(joined_->Calcu(Frame(In{52, 4, 1})), Bytes(0xF0, 0, 0, 0x80)) << "index 0";
  EXPECT_EQ(joined_->GetPage(), 0);
}

TEST_F(PageTest, AHeldPageButtonWaitsForItsDecision) {
  Build("downClickTime 2", 0);
  joined_->SetPageCount(3);
  const int pressed = joined_->Calcu(Frame(In{52, 4, 1}));
  EXPECT_EQ(PartCode::KindOf(pressed), PartCode::kPressed);
  EXPECT_EQ(pressed & 0xFF, 0x81) << "the pair's own group form: button 1";
  EXPECT_EQ(joined_->HeldPart(), 2);
  EXPECT_EQ(joined_->Calcu(Frame(In{0, 0, 0, 1})), kBusy) << "the back button idles";
  // The press named the button within the pair, 0x81, but the decision names the new page 1 as
  // 0x82. The page changes only now, without a further click.
  EXPECT_EQ(joined_->Calcu(Frame(In{})), Bytes(0xF0, 0, 0, 0x82));
  EXPECT_EQ(joined_->HeldPart(), -1);
}

TEST(Slider, ValueFromThePointer) {
  CCommonSlider s;
  s.x = 10;
  s.width = 100;
  s.steps = 10;
  struct Row {
    int mode, dx, value;
  } rows[] = {{0, 4, 0}, {0, 5, 1}, {0, 100, 10}, {0, 150, 10}, {0, -20, 0},
              {1, 9, 0}, {1, 10, 1}, {1, 91, 10}, {1, 100, 10}};
  // Mode 0 rounds to the nearest of the steps, each 10 pixels wide, so +4 gives 0 and +5 gives 1.
  // Mode 1 fits eleven equal shares of about 9.1 pixels, one for each value 0 to 10: +9 is still
  // in the first and +91 is in the last. Positions outside the bar are held to the ends.
  for (const Row& r : rows) {
    s.valueMode = r.mode;
    EXPECT_EQ(s.GetValue(s.x + r.dx), r.value) << "mode " << r.mode << " at +" << r.dx;
  }
  // Divisors from the owner's settings: zero steps or width never divide by 0.
  s.steps = 0;
  s.width = 0;
  // The mode is still 1 here, left by the last row.
  EXPECT_EQ(s.GetValue(50), 1);
}

TEST_F(GroupTest, SliderGrabsAndFollowsUntilRelease) {
  CCommonSlider s;
  PlaceSlider(&s);
  struct Row {
    In in;
    int code;
  } rows[] = {
      {In{30, 11}, kNone},            // no click
      {In{50, 14, 1}, 4},             // one pixel right of and below the bar still grabs
      {In{20, 40, 0, 0, 0, 0, 1}, 1}, // held: follows horizontally off the bar
      {In{-5, 40, 0, 0, 1, 0, 1}, 0}, // the wheel does nothing; still held
      {In{90, 40, 0, 0, 0, 0, 0}, 4}, // released outside: the value once more
      {In{90, 40}, kNone},
      {In{51, 12, 1}, kNone},         // two pixels right misses
  };
  // All rows run on the same slider, so the grab made in the second row lasts through the held
  // ones until the release. The release reports the value once, and after that the pointer alone
  // does nothing.
  for (const Row& r : rows) EXPECT_EQ(s.Calcu(Frame(r.in)->mouse), r.code) << r.in.x << "," << r.in.y;
}

}  // namespace
