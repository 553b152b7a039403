// The real window's full screen: borderless at the desktop's size with the
// game picture letterboxed, and back to the window at its size and place.
// Needs an X display (CI runs it under Xvfb); skipped without one. The body
// runs in a child process, as the other window tests do, so that the
// display libraries' allocations kept to the end of a process are not
// counted as leaks.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "base/graphics/direct_draw_screen.h"
#include "base/graphics/pixel_converter.h"
#include "host/host_display.h"
#include "host/host_text.h"
#include "host/host_window.h"
#include "host/sdl_test_support.h"
#include "host/sdl/sdl_backend.h"

namespace {

constexpr int kW = 96, kH = 64;

void Pump(CHostWindow* w) {
  HostMessage m;
  while (w->PollEvent(&m)) {
  }
}

// Presents one frame of a single colour.
void Present(CHostWindow* window, CDirectDrawScreen* screen, uint32_t color) {
  std::vector<uint32_t> back(kW * kH, color);
  ConvertInto(screen, back.data(), kW, kH);
  ASSERT_EQ(screen->BltRect(0, 0, kW, kH, 0, 0, kW, kH, 0), 1);
  Pump(window);
}

void FullScreenAndBack() {
  HostUseSdl();
  std::unique_ptr<CHostWindow> window(HostCreateWindow());
  ASSERT_TRUE(window->Create(SjisLiteral("テスト"), 40, 30, kW, kH));
  window->Show(true);
  Pump(window.get());
  int x0 = 0, y0 = 0;
  window->GetPosition(&x0, &y0);
  std::unique_ptr<CDirectDrawScreen> screen(CDirectDrawScreen::Create(window.get(), kW, kH, 0, 0, 0));
  ASSERT_TRUE(screen);

  window->SetFullScreen(true);
  screen->fullScreen = 1;
  screen->GetWindowArea();
  EXPECT_TRUE(window->IsFullScreen());
  Present(window.get(), screen.get(), 0xFF3060C0u);
  // The game's own size stays the client size; the picture fills the
  // fitted part of the desktop.
  int w = 0, h = 0;
  window->GetClientSize(&w, &h);
  EXPECT_EQ(w, kW);
  EXPECT_EQ(h, kH);
  std::vector<uint32_t> shown;
  int fw = 0, fh = 0;
  ASSERT_TRUE(window->Display()->ReadFrame(&shown, &fw, &fh));
  ASSERT_GT(fw, 0);
  EXPECT_EQ(shown[static_cast<size_t>(fh / 2) * fw + fw / 2], 0x3060C0u);

  window->SetFullScreen(false);
  screen->fullScreen = 0;
  screen->GetWindowArea();
  Pump(window.get());
  EXPECT_FALSE(window->IsFullScreen());
  window->GetClientSize(&w, &h);
  EXPECT_EQ(w, kW);
  EXPECT_EQ(h, kH);
  Present(window.get(), screen.get(), 0xFF802010u);
  ASSERT_TRUE(window->Display()->ReadFrame(&shown, &fw, &fh));
  EXPECT_EQ(fw, kW);
  EXPECT_EQ(fh, kH);
  EXPECT_EQ(shown[static_cast<size_t>(kH / 2) * kW + kW / 2], 0x802010u);
  screen.reset();
  window->Destroy();
}

TEST(SdlScreenMode, FullScreenAndBackToTheWindow) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
  std::fflush(nullptr);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    FullScreenAndBack();
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = -1;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the window test failed in its process";
}

}  // namespace
