// Mouse and key status as the frame rolls them over.
#include <gtest/gtest.h>

#include <memory>

#include "base/input/input_status.h"
#include "base/input/mouse_status.h"
#include "base/input/my_key_status.h"
#include "host/headless/headless_backend.h"
#include "host/host_window.h"

namespace {

// A headless window whose input list holds the buttons down or up.
struct Buttons {
  explicit Buttons(const char* list) {
    HostHeadlessOptions opt;
    std::vector<std::string> errors;
    opt.input = HostParseInputList(list, &errors);
    HostUseHeadless(opt);
    window.reset(HostCreateWindow());
    window->Create("", 0, 0, 8, 8);
  }
  void NextFrame() {
    HostMessage m;
    while (window->PollEvent(&m)) {
    }
    window->FrameDone();
  }
  std::unique_ptr<CHostWindow> window;
};

TEST(MouseStatus, HeldFlagsFollowTheButtonsAndPressesLastOneFrame) {
  Buttons b("1 down left\n3 up left\n");
  CMouseStatus m;
  b.NextFrame();  // frame 1: the window procedure saw the press
  m.button[kMouseLeft] = 1, m.trig[kMouseLeft] = 1;
  EXPECT_EQ(m.GetButton(0), 1);
  m.Calcu();
  EXPECT_EQ(m.oldButton[kMouseLeft], 1);
  EXPECT_EQ(m.button[kMouseLeft], 1);  // still down
  EXPECT_EQ(m.GetButton(0), 0);
  b.NextFrame();  // frame 2: still down
  m.Calcu();
  EXPECT_EQ(m.button[kMouseLeft], 1);
  b.NextFrame();  // frame 3: up
  m.Calcu();
  EXPECT_EQ(m.oldButton[kMouseLeft], 1);
  EXPECT_EQ(m.button[kMouseLeft], 0);
  m.Calcu();
  EXPECT_EQ(m.oldButton[kMouseLeft], 0);
  for (int t : {-1, 3, 99}) EXPECT_EQ(m.GetButton(t), 0);
}

TEST(MouseStatus, ClearKeepsAHeldButtonFromCountingAsNew) {
  Buttons b("1 down right\n");
  b.NextFrame();
  CMouseStatus m;
  m.x = 5, m.y = 6, m.button[kMouseRight] = 1, m.trig[kMouseRight] = 1, m.extra[2] = 1;
  m.Clear(0);
  EXPECT_EQ(m.trig[kMouseRight], 0);
  EXPECT_EQ(m.oldButton[kMouseLeft], 1);
  EXPECT_EQ(m.button[kMouseRight], 1);
  EXPECT_EQ(m.x, 5);
  m.Calcu();  // next frame: still down, no new press
  EXPECT_EQ(m.GetButton(kMouseRight), 0);
  EXPECT_EQ(m.button[kMouseRight], 1);
  m.Clear(1);
  EXPECT_EQ(m.button[kMouseRight], 0);
  EXPECT_EQ(m.extra[2], 0);
  EXPECT_EQ(m.x, 0);
  EXPECT_EQ(m.y, 0);
  EXPECT_EQ(m.oldButton[kMouseMiddle], 1);
}

TEST(MouseStatus, SwappedButtonsAskTheOtherButton) {
  Buttons b("1 down right\n");
  b.NextFrame();
  CMouseStatus m(1);
  m.button[kMouseLeft] = 1, m.button[kMouseRight] = 1;
  m.Calcu();
  EXPECT_EQ(m.button[kMouseLeft], 1);  // the left flag follows the right button
  EXPECT_EQ(m.button[kMouseRight], 0);
}

TEST(KeyStatus, WordsAndBounds) {
  CMyKeyStatus k;
  k.SetKey(0x1B, 3);
  k.SetKey(256, 3);
  k.SetKey(-1, 3);
  EXPECT_EQ(k.GetKey(0x1B), 3u);
  EXPECT_EQ(k.GetKey(256), 0u);
  EXPECT_EQ(k.GetKey(-1), 0u);
  k.Clear();
  EXPECT_EQ(k.GetKey(0x1B), 0u);
  CMouseStatus m;
  CInputStatus in(&m, &k);
  EXPECT_EQ(in.mouse, &m);
  EXPECT_EQ(in.key, &k);
}

}  // namespace
