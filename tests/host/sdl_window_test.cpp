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

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/graphics/direct_draw_screen.h"
#include "base/graphics/pixel_converter.h"
#include "host/headless/headless_backend.h"
#include "host/host_display.h"
#include "host/host_text.h"
#include "host/host_window.h"
#include "host/sdl_test_support.h"
#include "host/sdl/sdl_backend.h"
#include "host/sdl/sdl_dialog.h"
#include "host/sdl/sdl_real_size.h"
#include "host/sdl/sdl_render_choice.h"
#include "host/sdl/sdl_window.h"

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
  void ARepeatedFrameIsNotShownAgain();
  void SoftwareRendererWhereOpenGlIsSoftware();
  void AMessageFromAnotherThreadEndsTheWait();
  void FullScreenTakesTheSizeItDrawsAt();

  void Pump() {
    HostMessage m;
    while (window_->PollEvent(&m)) {
    }
  }

  static constexpr int kW = 96, kH = 64;
  std::unique_ptr<CHostWindow> window_;
};

TEST_F(SdlWindow, ShowsWhatTheBackBufferHolds) { IN_CHILD(ShowsWhatTheBackBufferHolds()); }
TEST_F(SdlWindow, EveryFrameFormatUploadsExactly) { IN_CHILD(EveryFrameFormatUploadsExactly()); }
TEST_F(SdlWindow, WindowCalls) { IN_CHILD(WindowCalls()); }
TEST_F(SdlWindow, ARepeatedFrameIsNotShownAgain) { IN_CHILD(ARepeatedFrameIsNotShownAgain()); }
TEST_F(SdlWindow, SoftwareRendererWhereOpenGlIsSoftware) { IN_CHILD(SoftwareRendererWhereOpenGlIsSoftware()); }
TEST_F(SdlWindow, AMessageFromAnotherThreadEndsTheWait) { IN_CHILD(AMessageFromAnotherThreadEndsTheWait()); }
TEST_F(SdlWindow, FullScreenTakesTheSizeItDrawsAt) { IN_CHILD(FullScreenTakesTheSizeItDrawsAt()); }

TEST(RenderChoice, SoftwareOpenGlIsToldFromTheMachine) {
  struct Case {
    HostGlFacts facts;
    bool software;
  } cases[] = {
      {{false, true, true, true}, false},   // X server with direct rendering and a GPU
      {{true, true, true, true}, true},     // LIBGL_ALWAYS_SOFTWARE
      {{false, true, false, true}, true},   // Xvfb on a machine with a GPU
      {{false, true, true, false}, true},   // no render node: nothing but the processor
      {{false, false, false, true}, false}, // not X (Wayland): the device decides
      {{false, false, false, false}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HostGlIsSoftware(c.facts), c.software)
        << c.facts.forcedSoftware << c.facts.x11 << c.facts.serverDirect << c.facts.deviceNode;
}

TEST(RenderChoice, TheSoftwareWayDrawsIntoTheWindowWhoeverPicksIt) {
  struct Case {
    const char* render;
    const char* framebuffer;
    bool softwareGl;
    bool software;
    bool plain;
  } cases[] = {
      {nullptr, nullptr, true, true, true},       // our pick
      {nullptr, nullptr, false, false, false},    // accelerated OpenGL
      {"software", nullptr, false, true, true},   // the user's pick, on any machine
      {"SOFTWARE", nullptr, true, true, true},
      {"software", "1", false, true, false},      // the user's framebuffer choice stands
      {"opengl", nullptr, true, false, false},    // the user's accelerated pick
      {"opengles2", nullptr, false, false, false},
      {"", nullptr, true, true, true},            // an empty hint is no choice
  };
  for (const Case& c : cases) {
    const HostRenderHints h = HostChooseRenderHints(c.render, c.framebuffer, c.softwareGl);
    const std::string what = std::string(c.render ? c.render : "-") + "/" + (c.framebuffer ? c.framebuffer : "-");
    EXPECT_EQ(h.software, c.software) << what;
    EXPECT_EQ(h.plainFramebuffer, c.plain) << what;
  }
}

TEST(SdlDialog, ABoxGoesOverAnX11WindowOrToStandardError) {
  // Never to SDL's parentless box, which tries a helper program first.
  EXPECT_EQ(HostSdlBoxRoute(true, ":0"), kSdlBoxOverWindow);
  EXPECT_EQ(HostSdlBoxRoute(true, nullptr), kSdlBoxOverWindow);
  EXPECT_EQ(HostSdlBoxRoute(false, ":0"), kSdlBoxOverHidden);
  EXPECT_EQ(HostSdlBoxRoute(false, ""), kSdlBoxStderr);
  EXPECT_EQ(HostSdlBoxRoute(false, nullptr), kSdlBoxStderr);
}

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
    ConvertInto(screen.get(), back.data(), kW, kH);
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

void SdlWindow::ARepeatedFrameIsNotShownAgain() {
  Open();
  CSdlDisplay* display = dynamic_cast<CSdlDisplay*>(window_->Display());
  ASSERT_TRUE(display);
  Pump();
  std::vector<uint32_t> px(kW * kH);
  for (int i = 0; i < kW * kH; ++i) px[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
  HostFrame frame{px.data(), kW * 4, kHostXrgb8888, kW, kH};
  const HostRect all{0, 0, kW, kH};
  ASSERT_TRUE(display->Present(frame, all, all, false));
  const int shown = display->PresentCount();
  EXPECT_EQ(display->LastUpload().w, kW);
  EXPECT_EQ(display->LastUpload().h, kH);
  // The same frame again: nothing is uploaded and nothing presented.
  ASSERT_TRUE(display->Present(frame, all, all, false));
  EXPECT_EQ(display->PresentCount(), shown);
  EXPECT_EQ(display->LastUpload().w, 0);
  // Two changed pixels: only the rectangle around them goes to the texture.
  px[9 * kW + 17] ^= 0xFFFFFF;
  px[12 * kW + 30] ^= 0x00FF00;
  ASSERT_TRUE(display->Present(frame, all, all, false));
  EXPECT_EQ(display->PresentCount(), shown + 1);
  const SDL_Rect up = display->LastUpload();
  EXPECT_EQ(up.x, 17);
  EXPECT_EQ(up.y, 9);
  EXPECT_EQ(up.w, 14);
  EXPECT_EQ(up.h, 4);
  std::vector<uint32_t> read;
  int w = 0, h = 0;
  ASSERT_TRUE(display->ReadFrame(&read, &w, &h));
  ASSERT_EQ(read.size(), px.size());
  for (int i = 0; i < kW * kH; ++i) ASSERT_EQ(read[i], px[i]) << i;
  // One pixel past the first block of words a row is looked at in, and one
  // at each end of a row.
  const struct {
    int x, y;
  } alone[] = {{90, 20}, {0, 3}, {kW - 1, kH - 1}};
  for (const auto& p : alone) {
    px[p.y * kW + p.x] ^= 0x0000FF;
    ASSERT_TRUE(display->Present(frame, all, all, false));
    const SDL_Rect one = display->LastUpload();
    EXPECT_TRUE(one.x == p.x && one.y == p.y && one.w == 1 && one.h == 1)
        << p.x << "," << p.y << ": " << one.x << "," << one.y << " " << one.w << "x" << one.h;
  }
  const int shown_now = display->PresentCount();
  EXPECT_EQ(shown_now, shown + 4);
  // The same pixels at another place, a new fill colour and an uncovered
  // window each show the picture again, without an upload.
  const HostRect moved{4, 2, kW - 8, kH - 4};
  ASSERT_TRUE(display->Present(frame, all, moved, false));
  EXPECT_EQ(display->PresentCount(), shown_now + 1);
  EXPECT_EQ(display->LastUpload().w, 0);
  display->SetFillColor(9, 9, 9);
  ASSERT_TRUE(display->Present(frame, all, moved, false));
  EXPECT_EQ(display->PresentCount(), shown_now + 2);
  display->MarkExposed();
  ASSERT_TRUE(display->Present(frame, all, moved, false));
  EXPECT_EQ(display->PresentCount(), shown_now + 3);
  ASSERT_TRUE(display->Present(frame, all, moved, false));
  EXPECT_EQ(display->PresentCount(), shown_now + 3);
  // A frame in another format is compared after widening: the same picture
  // as 5-6-5 words is one upload, then nothing.
  std::vector<uint16_t> px16(kW * kH, 0xF81F);
  HostFrame f16{px16.data(), kW * 2, kHostRgb565, kW, kH};
  ASSERT_TRUE(display->Present(f16, all, all, false));
  EXPECT_EQ(display->LastUpload().w, kW);
  ASSERT_TRUE(display->Present(f16, all, all, false));
  EXPECT_EQ(display->LastUpload().w, 0);
  EXPECT_EQ(display->PresentCount(), shown_now + 4);
}

void SdlWindow::SoftwareRendererWhereOpenGlIsSoftware() {
  if (std::getenv("SDL_RENDER_DRIVER")) GTEST_SKIP() << "the renderer is chosen by SDL_RENDER_DRIVER";
  Open();
  CSdlDisplay* display = dynamic_cast<CSdlDisplay*>(window_->Display());
  ASSERT_TRUE(display);
  const bool software = HostGlIsSoftware(HostSdlGlFacts(static_cast<CSdlWindow*>(window_.get())->Handle()));
  EXPECT_EQ(std::string(display->RendererName()) == "software", software) << display->RendererName();
}

void SdlWindow::AMessageFromAnotherThreadEndsTheWait() {
  Open();
  Pump();
  // A wait far longer than the test may take ends when the worker posts.
  std::thread worker([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    window_->PostMessage(WM_APP + 1, 5, 0);
  });
  const auto start = std::chrono::steady_clock::now();
  window_->WaitEvent(60000);
  const auto waited = std::chrono::steady_clock::now() - start;
  worker.join();
  EXPECT_LT(waited, std::chrono::seconds(30));
  HostMessage m;
  bool seen = false;
  while (window_->PollEvent(&m))
    if (m.message == WM_APP + 1 && m.wParam == 5) seen = true;
  EXPECT_TRUE(seen);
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

// Under an X server with no window manager (as the tests run) nobody
// grants a full-screen window its size: the window must get the size of the
// picture drawn into it, and its own size back after the switch back.
void SdlWindow::FullScreenTakesTheSizeItDrawsAt() {
  Open();
  SDL_Window* handle = static_cast<CSdlWindow*>(window_.get())->Handle();
  SDL_Rect bounds;
  ASSERT_EQ(SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(handle), 0), &bounds), 0);
  const auto real = [&](int want_w, int want_h) {
    int w = 0, h = 0;
    // A window manager answers in its own time.
    for (int i = 0; i < 100; ++i) {
      Pump();
      if (!HostSdlRealWindowSize(handle, &w, &h)) return std::string("no X11 window");
      if (w == want_w && h == want_h) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::to_string(w) + "x" + std::to_string(h);
  };
  const std::string full = std::to_string(bounds.w) + "x" + std::to_string(bounds.h);
  if (real(kW, kH) == "no X11 window") GTEST_SKIP() << "not an X11 window";
  for (int round = 0; round < 2; ++round) {
    window_->SetFullScreen(true);
    ASSERT_TRUE(window_->IsFullScreen());
    EXPECT_EQ(real(bounds.w, bounds.h), full) << round;
    int w = 0, h = 0;
    SDL_GetWindowSize(handle, &w, &h);
    EXPECT_EQ(std::to_string(w) + "x" + std::to_string(h), full) << "SDL draws at another size";
    window_->SetFullScreen(false);
    EXPECT_EQ(real(kW, kH), std::to_string(kW) + "x" + std::to_string(kH)) << round;
  }
}

}  // namespace
