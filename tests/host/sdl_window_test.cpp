// The real window: frames go through the presenter and the SDL renderer, and
// what the renderer holds afterwards is what the back buffer held. Needs an
// X display (CI runs it under Xvfb); skipped without one.
//
// Each test runs in a child process that ends with _exit: the display
// libraries keep allocations to the end of a process, which the leak checker
// of the sanitizer build would count against us. Memory errors still fail.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "base/graphics/direct_draw_screen.h"
#include "base/graphics/pixel_converter.h"
#include "host/headless/headless_backend.h"
#include "host/host_display.h"
#include "host/host_text.h"
#include "host/host_window.h"
#include "host/sdl/sdl_backend.h"

namespace {

class SdlWindow : public testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
  }

  void Open() {
    HostUseSdl();
    HostPixelFormat f;
    HostRect desk;
    HostGetDesktop(&f, &desk);
    EXPECT_EQ(f.bits, 32);
    EXPECT_GE(desk.w, kW);
    EXPECT_GE(desk.h, kH);
    window_.reset(HostCreateWindow());
    ASSERT_TRUE(window_->Create(SjisLiteral("テスト"), 40, 30, kW, kH));
    window_->Show(true);
  }

  void ShowsWhatTheBackBufferHolds();
  void EveryFrameFormatUploadsExactly();
  void WindowCalls();

  void Pump() {
    HostMessage m;
    while (window_->PollEvent(&m)) {
    }
  }

  static constexpr int kW = 96, kH = 64;
  std::unique_ptr<CHostWindow> window_;
};

// Runs body in a child that prints its own failures; the test passes when
// the child saw none.
#define IN_CHILD(body)                                                       \
  do {                                                                       \
    std::fflush(nullptr);                                                    \
    const pid_t pid = fork();                                                \
    ASSERT_GE(pid, 0);                                                       \
    if (pid == 0) {                                                          \
      body;                                                                  \
      std::fflush(nullptr);                                                  \
      _exit(testing::Test::HasFailure() ? 1 : 0);                            \
    }                                                                        \
    int status = -1;                                                         \
    ASSERT_EQ(waitpid(pid, &status, 0), pid);                                \
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the window test failed in its process"; \
  } while (0)

TEST_F(SdlWindow, ShowsWhatTheBackBufferHolds) { IN_CHILD(ShowsWhatTheBackBufferHolds()); }
TEST_F(SdlWindow, EveryFrameFormatUploadsExactly) { IN_CHILD(EveryFrameFormatUploadsExactly()); }
TEST_F(SdlWindow, WindowCalls) { IN_CHILD(WindowCalls()); }

void SdlWindow::ShowsWhatTheBackBufferHolds() {
  Open();
  CHostDisplay* display = window_->Display();
  ASSERT_TRUE(display);
  EXPECT_EQ(display->DesktopFormat().bits, 32);
  std::unique_ptr<CDirectDrawScreen> screen(CDirectDrawScreen::Create(window_.get(), kW, kH, 10, 20, 30));
  ASSERT_EQ(screen->bitCount, 32);
  std::vector<uint32_t> back(kW * kH);
  for (int frame = 0; frame < 3; ++frame) {
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        back[y * kW + x] = 0xFF000000u | static_cast<uint32_t>((x * 2 + frame * 40) << 16 | (y * 3) << 8 | (x ^ y));
    CPixelConverter conv;
    conv.order32 = screen->order32;
    conv.dstWidth = kW;
    conv.dstHeight = kH;
    ASSERT_EQ(screen->Lock(), 1);
    conv.srcPixels = back.data();
    conv.srcStride = kW * 4;
    conv.srcWidth = kW;
    conv.srcHeight = kH;
    conv.dstBits = screen->lockedBits;
    conv.dstPitch = screen->lockedPitch;
    conv.Convert(32, 0, 0, kW, kH);
    screen->Unlock();
    screen->fullScreen = 1;  // client coordinates as they are, whatever the window manager did
    ASSERT_EQ(screen->BltRect(0, 0, kW, kH, 0, 0, kW, kH, 0), 1);
    Pump();
    std::vector<uint32_t> shown;
    int w = 0, h = 0;
    ASSERT_TRUE(display->ReadFrame(&shown, &w, &h));
    ASSERT_EQ(w, kW);
    ASSERT_EQ(h, kH);
    for (int i = 0; i < kW * kH; ++i) ASSERT_EQ(shown[i], back[i] & 0xFFFFFF) << "frame " << frame << " pixel " << i;
  }
}

void SdlWindow::EveryFrameFormatUploadsExactly() {
  Open();
  CHostDisplay* display = window_->Display();
  ASSERT_TRUE(display);
  display->SetFillColor(1, 2, 3);
  const EHostPixelFormat formats[] = {kHostXrgb8888, kHostXbgr8888, kHostBgr888, kHostRgb888, kHostRgb565, kHostRgb555};
  for (EHostPixelFormat f : formats) {
    const int bpp = HostBytesPerPixel(f);
    const int pitch = kW * bpp + 4;
    std::vector<uint8_t> px(static_cast<size_t>(pitch) * kH);
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>(i * 7 + i / 97);
    HostFrame frame{px.data(), pitch, f, kW, kH};
    // A part of the frame shown 1:1 at another place; the rest is fill.
    const HostRect src{5, 3, 40, 30}, dst{20, 10, 40, 30};
    ASSERT_TRUE(display->Present(frame, src, dst, false));
    std::vector<uint32_t> shown, want;
    int w = 0, h = 0;
    ASSERT_TRUE(display->ReadFrame(&shown, &w, &h));
    ASSERT_EQ(w, kW);
    ASSERT_EQ(h, kH);
    HostComposeFrame(frame, src, dst, 0x010203, kW, kH, &want);
    for (int i = 0; i < kW * kH; ++i) ASSERT_EQ(shown[i], want[i]) << "format " << f << " pixel " << i;
  }
}

void SdlWindow::WindowCalls() {
  Open();
  window_->Move(60, 50);
  window_->Resize(kW, kH);
  window_->SetCursorVisible(false);
  window_->SetCursorVisible(true);
  std::vector<uint32_t> icon(16 * 16, 0xFF336699u);
  window_->SetIcon(icon.data(), 16, 16);
  window_->SetTitle(SjisLiteral("題名"));
  int w = 0, h = 0;
  window_->GetClientSize(&w, &h);
  EXPECT_EQ(w, kW);
  EXPECT_EQ(h, kH);
  window_->PostMessage(WM_APP + 1, 7, 9);
  HostMessage m;
  bool seen = false;
  while (window_->PollEvent(&m))
    if (m.message == WM_APP + 1 && m.wParam == 7 && m.lParam == 9) seen = true;
  EXPECT_TRUE(seen);
  window_->Destroy();
  seen = false;
  while (window_->PollEvent(&m))
    if (m.message == WM_DESTROY) seen = true;
  EXPECT_TRUE(seen);
}

}  // namespace
