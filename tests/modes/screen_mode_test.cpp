// Window and full-screen switching through the game object over the
// headless window: the toggle both ways, the no-op, maximizing, the
// configuration screen's buttons following, and the "wmlog.txt" notes only
// with the debug texts on.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "base/graphics/screen_buffer.h"
#include "host/host_diag_file.h"
#include "host/host_messages.h"
#include "host/host_window.h"
#include "modes/mode_fixture.h"
#include "modes/system/common_config.h"
#include "parts/buttons/multi_state_button.h"
#include "saves/common_system_file.h"
#include "support/scratch.h"

namespace {

// The tests switch the screen by direct calls or by window messages sent to WindowProc, then
// compare the window's own state with what the game keeps: system parameter 4 (0 in the window, 1
// in the full screen) and the wheel lock count. Each test builds its own game, which starts in the
// window, so the first toggle goes to the full screen and the second comes back.
TEST(ScreenMode, ToggleTwiceComesBackToTheWindowAtItsPlace) {
  GameFixture fx("", true);
  TestGame& g = *fx.game;
  fx.window->Move(30, 20);
  // The saved position matches the real one, so (30, 20) is the right answer whichever of the two
  // the way back uses.
  g.SystemFile()->windowX = 30;
  g.SystemFile()->windowY = 20;
  g.ToggleScreenMode(1);
  EXPECT_TRUE(fx.window->IsFullScreen());
  EXPECT_EQ(g.GetSystemParam(4), 1);
  EXPECT_EQ(g.FrameState().wheelLockFrames, 2);
  // A second switch to the full screen changes nothing and says it is on.
  EXPECT_EQ(g.ChangeToFullScreen(1), 1);
  // Had the repeated call above flipped the state, this toggle would end in the full screen and
  // the next check would fail.
  g.ToggleScreenMode(1);
  EXPECT_FALSE(fx.window->IsFullScreen());
  EXPECT_EQ(g.GetSystemParam(4), 0);
  int x = 0, y = 0;
  fx.window->GetPosition(&x, &y);
  EXPECT_EQ(x, 30);
  EXPECT_EQ(y, 20);
}

// F12 and Alt+Return switch, and F11 too unless the game gave it a use.
TEST(ScreenMode, TheKeysThatSwitch) {
  {
    GameFixture fx("", true);
    TestGame& g = *fx.game;
    // 0x7A is F11, 0x7B is F12 and 0x0D is Return, which arrives as WM_SYSKEYDOWN when Alt is
    // held. Each key flips the state the last one left: full, window, full.
    g.WindowProc(fx.window.get(), WM_KEYDOWN, 0x7A, 0);
    EXPECT_TRUE(fx.window->IsFullScreen());
    g.WindowProc(fx.window.get(), WM_KEYDOWN, 0x7B, 0);
    EXPECT_FALSE(fx.window->IsFullScreen());
    g.WindowProc(fx.window.get(), WM_SYSKEYDOWN, 0x0D, 0);
    EXPECT_TRUE(fx.window->IsFullScreen());
  }
  {
    // Key 122 is 0x7A, so F11 now belongs to quick save and must not switch, while F12 still does.
    GameFixture fx("quickSaveEnable 1\nquickSaveKey 122\n", true);
    TestGame& g = *fx.game;
    g.WindowProc(fx.window.get(), WM_KEYDOWN, 0x7A, 0);
    EXPECT_FALSE(fx.window->IsFullScreen());
    g.WindowProc(fx.window.get(), WM_KEYDOWN, 0x7B, 0);
    EXPECT_TRUE(fx.window->IsFullScreen());
  }
}

TEST(ScreenMode, ToTheWindowWhileInTheWindowDoesNothing) {
  GameFixture fx("", true);
  TestGame& g = *fx.game;
  // Cleared first because a real switch sets it to 2, as the toggle test shows; staying 0 proves
  // that nothing ran.
  g.FrameState().wheelLockFrames = 0;
  EXPECT_EQ(g.ChangeToWindow(1), 0);
  EXPECT_EQ(g.FrameState().wheelLockFrames, 0);
  EXPECT_FALSE(fx.window->IsFullScreen());
}

TEST(ScreenMode, MaximizingTheWindowEntersTheFullScreen) {
  GameFixture fx("", true);
  TestGame& g = *fx.game;
  // The size in the last argument is 0, so SIZE_MAXIMIZED alone has to cause the switch.
  g.WindowProc(fx.window.get(), WM_SIZE, SIZE_MAXIMIZED, 0);
  EXPECT_TRUE(fx.window->IsFullScreen());
  EXPECT_EQ(g.GetSystemParam(4), 1);
}

TEST(ScreenMode, TheConfigurationsScreenButtonsFollowTheSwitch) {
  GameFixture fx("", true);
  TestGame& g = *fx.game;
  fx.WriteList("Config", "volumeNumber 0");
  auto* config = new CCommonConfig(&g);
  g.Replace(12, config);
  g.SetCurrentMode(12);
  config->ClassInit();
  ASSERT_NE(config->ModeGroupAt(CCommonConfig::kScreenGroup), nullptr);
  EXPECT_EQ(config->ModeGroupAt(CCommonConfig::kScreenGroup)->selected, 0);
  // No frame is run between the toggle and the check, so the switch itself has to update the
  // button group.
  g.ToggleScreenMode(1);
  EXPECT_EQ(config->ModeGroupAt(CCommonConfig::kScreenGroup)->selected, 1);
  g.ToggleScreenMode(1);
  EXPECT_EQ(config->ModeGroupAt(CCommonConfig::kScreenGroup)->selected, 0);
}

TEST(ScreenMode, WindowNotesOnlyWithTheDebugTexts) {
  GameFixture fx("", true);
  TestGame& g = *fx.game;
  const std::string path = HostDiagnosticPath("wmlog.txt");
  // The file is compared as a whole below, so notes left by an earlier run would spoil the result.
  std::remove(path.c_str());
  g.SetDebugDisplays(0);
  g.ToggleScreenMode(1);
  g.ToggleScreenMode(1);
  g.WindowProc(fx.window.get(), WM_MOVE, 0, HostMakeLParam(5, 6));
  EXPECT_TRUE(ReadTextFile(path).empty());
  g.SetDebugDisplays(1);
  // The x of -2 is packed into 16 bits and noted unsigned, as 65536 - 2 = 65534.
  g.WindowProc(fx.window.get(), WM_MOVE, 0, HostMakeLParam(-2, 6));
  g.WindowProc(fx.window.get(), WM_SIZE, 0, HostMakeLParam(640, 480));
  g.ToggleScreenMode(1);
  g.ToggleScreenMode(1);
  // Of the two toggles only the one back to the window leaves notes. Each note begins with its
  // line break, so the text has none at the end.
  EXPECT_EQ(ReadTextFile(path),
            "\r\nMOVE:65534 6\r\nSIZE 640 480\r\nToWindowScreen Start\r\nToWindowScreen Mid 1\r\n"
            "ToWindowScreen Mid 4\r\nToWindowScreen End");
  std::remove(path.c_str());
}

}  // namespace
