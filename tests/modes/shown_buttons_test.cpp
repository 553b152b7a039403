// The buttons a screen shows over a background that stays: a button lit or
// left is drawn again alone on the background kept under it, and whatever
// that would get wrong (an overlapping neighbour, another set of buttons, a
// new background) asks for a whole redraw instead.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "modes/system/shown_buttons.h"
#include "parts/buttons/common_button.h"
#include "parts/parts_fixture.h"

namespace {

class ShownButtonsTest : public PartsTest {
 public:
  void SetUp() override {
    PartsTest::SetUp();
    AlwaysFullUpdate = 0;
  }
  // A button of w x h at (x, y) whose four looks are four colours side by
  // side, the normal one first, half see-through: drawn over an old look it
  // shows otherwise than over the background.
  CCommonButton* Button(int x, int y, int w, int h) {
    buttons_.push_back(std::make_unique<CCommonButton>(nullptr, "", nullptr));
    CCommonButton* b = buttons_.back().get();
    b->picture = Picture(
        4 * w, h, [w](int px, int) { return 0x00403020u * static_cast<uint32_t>(px / w + 1); }, true,
        [](int, int) { return uint8_t{128}; });
    b->x = x, b->y = y;
    b->SetSize(w, h);
    for (int s = 0; s < CCommonButton::kStates; ++s) b->picSrcX[s] = s * w, b->picSrcY[s] = 0;
    b->visible = 1;
    return b;
  }
  // One frame of the screen: the list, the background (the pattern on a
  // whole redraw), then the buttons as CCommonButton::Print draws them.
  // True when the frame was drawn in place.
  bool Frame(uint32_t backgroundLook = 0) {
    CScreenBuffer::ClearDirtyRects();
    shown_->Begin({backgroundLook});
    for (const auto& b : buttons_) shown_->Add(b.get());
    const bool inPlace = shown_->InPlace();
    if (!inPlace) SetFullRedraw();
    if (IsFullUpdate()) FillPattern();
    shown_->AfterBackground(IsFullUpdate() != 0);
    for (const auto& b : buttons_)
      if (b->visible) b->Print();
    return inPlace && !IsFullUpdate();
  }
  // The same frame drawn whole: what the screen must show.
  std::vector<uint32_t> Whole() {
    const std::vector<uint32_t> now = Screen();
    const int32_t full = FullUpdate;
    FullUpdate = 1;
    FillPattern();
    for (const auto& b : buttons_)
      if (b->visible) b->Print();
    FullUpdate = full;
    std::vector<uint32_t> whole = Screen();
    std::copy(now.begin(), now.end(), ScreenPixels);
    return whole;
  }
  void Settle() {
    Frame();
    Frame();
  }

  std::unique_ptr<CShownButtons> shown_ = std::make_unique<CShownButtons>();
  std::vector<std::unique_ptr<CCommonButton>> buttons_;
};

TEST_F(ShownButtonsTest, ALitButtonIsDrawnAloneOnItsBackgroundAndLeftAsTheWholeScreenWouldBe) {
  CCommonButton* a = Button(4, 4, 20, 10);
  Button(4, 20, 20, 10);
  // Half off the right edge: only what lies on the screen is kept.
  CCommonButton* c = Button(54, 34, 20, 10);
  Settle();
  const std::vector<uint32_t> rest = Screen();
  EXPECT_TRUE(Frame());
  EXPECT_EQ(DirtyRectCount, 0) << "a frame at rest draws nothing";
  for (CCommonButton* lit : {a, c}) {
    lit->state = CCommonButton::kOver;
    ASSERT_TRUE(Frame());
    ASSERT_GE(DirtyRectCount, 1);
    for (int i = 0; i < DirtyRectCount; ++i) {
      EXPECT_EQ(DirtyRects[i].x, lit->x);
      EXPECT_EQ(DirtyRects[i].y, lit->y);
    }
    EXPECT_EQ(Screen(), Whole());
    lit->state = CCommonButton::kNormal;
    ASSERT_TRUE(Frame());
    EXPECT_EQ(Screen(), rest) << "left again, the button is as it was";
  }
}

TEST_F(ShownButtonsTest, WhatAButtonAloneWouldGetWrongIsDrawnWhole) {
  struct Case {
    const char* what;
    void (*change)(ShownButtonsTest&, CCommonButton* a, CCommonButton* b);
    uint32_t backgroundLook;
  };
  const Case cases[] = {
      {"a lit button overlapping its neighbour",
       [](ShownButtonsTest& t, CCommonButton* a, CCommonButton* b) {
         b->y = 10;
         t.Settle();
         a->state = CCommonButton::kOver;
       },
       0},
      {"a button hidden", [](ShownButtonsTest&, CCommonButton*, CCommonButton* b) { b->visible = 0; }, 0},
      {"a button moved", [](ShownButtonsTest&, CCommonButton* a, CCommonButton*) { a->x = 30; }, 0},
      {"another background", [](ShownButtonsTest&, CCommonButton*, CCommonButton*) {}, 1},
  };
  for (const Case& k : cases) {
    shown_ = std::make_unique<CShownButtons>();
    buttons_.clear();
    CCommonButton* a = Button(4, 4, 20, 10);
    CCommonButton* b = Button(4, 20, 20, 10);
    Settle();
    k.change(*this, a, b);
    EXPECT_FALSE(Frame(k.backgroundLook)) << k.what;
    EXPECT_EQ(Screen(), Whole()) << k.what;
  }
}

}  // namespace
