// Debug mode's displays: the twenty debug text lines, the variable
// overlay's keys (only with the overlay on, but for numpad +), and its
// texts drawn on the picture shown but never left in the back buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/graphics/screen_buffer.h"
#include "core/print_debug_param.h"
#include "host/headless/headless_window.h"
#include "host/host_messages.h"
#include "modes/mode_fixture.h"

namespace {

TEST(DebugTexts, TwentyLinesOfAtMost254Bytes) {
  GameFixture fx;
  TestGame& g = *fx.game;
  g.AddDebugText(nullptr);
  EXPECT_EQ(g.DebugTextCount(), 0);
  for (int i = 1; i <= 25; ++i) g.AddDebugText(std::to_string(i).c_str());
  ASSERT_EQ(g.DebugTextCount(), 20);
  EXPECT_STREQ(g.DebugTextLine(0), "6");
  EXPECT_STREQ(g.DebugTextLine(19), "25");
  EXPECT_EQ(g.DebugTextLine(20), nullptr);
  const std::string longText(300, 'x');
  g.AddDebugText(longText.c_str());
  EXPECT_EQ(std::string(g.DebugTextLine(19)), std::string(254, 'x'));
}

void Key(TestGame& g, int key) { g.WindowProc(nullptr, WM_KEYDOWN, static_cast<uintptr_t>(key), 0); }

TEST(DebugOverlay, KeysMoveTheMarkAndChangeTheVariable) {
  GameFixture fx;
  TestGame& g = *fx.game;
  g.SetDebugDisplays(1);
  CPrintDebugParam* p = g.DebugParam();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->index, 300);
  Key(g, VK_UP);  // wraps inside the page
  EXPECT_EQ(p->index, 319);
  Key(g, VK_DOWN);
  EXPECT_EQ(p->index, 300);
  p->index = 990;
  Key(g, VK_NEXT);  // variables 0 to 19
  EXPECT_EQ(p->index, 10);
  Key(g, VK_INSERT);
  EXPECT_EQ(p->index, 990);
  p->index = 500;
  g.SetVar(500, 1);
  Key(g, VK_SHIFT);
  Key(g, VK_CONTROL);
  Key(g, VK_RIGHT);
  EXPECT_EQ(g.GetVar(500), 110);
  g.WindowProc(nullptr, WM_KEYUP, VK_SHIFT, 0);
  g.WindowProc(nullptr, WM_KEYUP, VK_CONTROL, 0);
  Key(g, VK_LEFT);
  EXPECT_EQ(g.GetVar(500), 109);
}

TEST(DebugOverlay, WithoutDebugModeOnlyTheBoxKeyActs) {
  GameFixture fx;
  TestGame& g = *fx.game;
  g.SetDebugDisplays(0);
  CPrintDebugParam* p = g.DebugParam();
  g.SetVar(300, 4);
  for (int key : {VK_UP, VK_NEXT, VK_RIGHT}) Key(g, key);
  EXPECT_EQ(p->index, 300);
  EXPECT_EQ(g.GetVar(300), 4);
  // The box's opacity steps by 25 and the box goes off past 100.
  std::vector<int> alphas, boxes;
  for (int i = 0; i < 7; ++i) {
    Key(g, VK_ADD);
    alphas.push_back(p->boxAlpha);
    boxes.push_back(p->box);
  }
  EXPECT_EQ(alphas, (std::vector<int>{100, 0, 25, 50, 75, 100, 0}));
  EXPECT_EQ(boxes, (std::vector<int>{1, 0, 1, 1, 1, 1, 0}));
}

TEST(DebugOverlay, TheTextsAreOnThePictureShownButNotInTheBackBuffer) {
  GameFixture fx("noScriptFlag 1", true);
  TestGame& g = *fx.game;
  auto* display = static_cast<CHeadlessDisplay*>(fx.window->Display());
  CurrentRecordingScreen(&g, 0x000040);
  g.AddDebugText("debug");
  for (int debug : {0, 1}) {
    SCOPED_TRACE(debug);
    g.SetDebugDisplays(debug);
    g.GameFrame(50);
    std::vector<uint32_t> shown;
    int w = 0, h = 0;
    ASSERT_TRUE(display->ReadFrame(&shown, &w, &h));
    // The line's green field at (16, 32) on the window only.
    EXPECT_EQ(shown[static_cast<size_t>(33) * w + 17] == 0x008000u, debug == 1);
    EXPECT_EQ(ScreenPixels[33 * ScreenWidth + 17] & 0xFFFFFF, 0x000040u);
  }
}

}  // namespace
