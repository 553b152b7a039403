// The software way of the real window sends the window server only what
// changed: a still frame sends nothing, a blinking cursor its own rectangle
// (scaled outward when the window is scaled), and what the window shows is
// always the whole current picture, which at one to one is the only copy
// of the frame the display keeps. Runs on SDL's dummy video driver
// anywhere, and on the X display as well where there is one.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host/host_display.h"
#include "host/host_scaler.h"
#include "host/host_text.h"
#include "host/host_window.h"
#include "host/sdl/sdl_backend.h"
#include "host/sdl/sdl_window.h"
#include "host/sdl_test_support.h"

namespace {

constexpr int kW = 96, kH = 64;

void Pump(CHostWindow* window, std::vector<HostMessage>* seen = nullptr) {
  HostMessage m;
  while (window->PollEvent(&m))
    if (seen) seen->push_back(m);
}

// The window's picture as a whole draw of the frame would make it.
std::vector<uint32_t> Expected(const std::vector<uint32_t>& frame, int ow, int oh) {
  HostScaleGeometry g;
  g.clientWidth = kW;
  g.clientHeight = kH;
  g.FitInto(ow, oh);
  g.src = g.dst = HostRect{0, 0, kW, kH};
  g.frameWidth = kW;
  g.frameHeight = kH;
  CHostScaler s;
  s.Set(g);
  std::vector<uint32_t> out(static_cast<size_t>(ow) * oh, 0);
  s.Draw(frame.data(), kW, HostRect{0, 0, ow, oh}, out.data(), ow);
  return out;
}

std::string Text(const SDL_Rect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

// A test window shown on the renderer the driver names (null when it cannot
// be made), its first messages taken.
std::unique_ptr<CHostWindow> ShownWindow(const char* driver) {
  setenv("SDL_RENDER_DRIVER", driver, 1);
  HostUseSdl();
  std::unique_ptr<CHostWindow> window(HostCreateWindow());
  if (!window->Create(SjisLiteral("テスト"), 0, 0, kW, kH)) return nullptr;
  window->Show(true);
  Pump(window.get());
  return window;
}

void SendsOnlyWhatChanged() {
  // Whatever the machine, the software way.
  std::unique_ptr<CHostWindow> window = ShownWindow("software");
  ASSERT_TRUE(window);
  auto* display = dynamic_cast<CSdlDisplay*>(window->Display());
  ASSERT_TRUE(display);
  const CSdlWindowSurface* sent = display->WindowSurface();
  ASSERT_TRUE(sent) << display->RendererName();
  SDL_Window* handle = static_cast<CSdlWindow*>(window.get())->Handle();

  std::vector<uint32_t> px(kW * kH);
  for (int i = 0; i < kW * kH; ++i) px[i] = static_cast<uint32_t>(i * 2654435761u);
  const HostFrame frame{px.data(), kW * 4, kHostXrgb8888, kW, kH};
  const HostRect all{0, 0, kW, kH};
  const HostRect cursor{40, 50, 8, 6};
  ASSERT_TRUE(display->Present(frame, all, all, false));
  ASSERT_EQ(sent->LastSent().size(), 1u);
  EXPECT_EQ(Text(sent->LastSent()[0]), Text(SDL_Rect{0, 0, kW, kH}));

  struct Size {
    int w, h;
  } sizes[] = {{kW, kH}, {250, 150}, {240, 200}, {kW, kH}};
  for (const Size& size : sizes) {
    const std::string what = std::to_string(size.w) + "x" + std::to_string(size.h);
    int w = 0, h = 0;
    SDL_GetWindowSize(handle, &w, &h);
    if (w != size.w || h != size.h) {
      // As a player or a window manager resizes it: the client area keeps
      // the game's size and is scaled into the window.
      SDL_SetWindowSize(handle, size.w, size.h);
      for (int i = 0; i < 100; ++i) {
        Pump(window.get());
        SDL_Surface* s = SDL_GetWindowSurface(handle);
        if (s && s->w == size.w && s->h == size.h) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      Pump(window.get());
    }
    std::vector<uint32_t> shown;
    ASSERT_TRUE(display->ReadFrame(&shown, &w, &h)) << what;
    ASSERT_EQ(std::to_string(w) + "x" + std::to_string(h), what);
    // The resized window is drawn again from the kept frame, with no present.
    ASSERT_EQ(shown, Expected(px, w, h)) << what << ": the resized window is not the picture";
    // One to one, the window's picture is the only copy of the frame kept;
    // scaled, the display keeps its own to draw it from.
    const bool one_to_one = w == kW && h == kH;
    EXPECT_EQ(display->KeepsOwnCopy(), !one_to_one) << what;

    // At rest: 200 frames, presented whole or as changed with nothing in
    // them, send nothing.
    const int64_t before = sent->PixelsSent();
    const int presents = display->PresentCount();
    for (int i = 0; i < 100; ++i) {
      ASSERT_TRUE(display->Present(frame, all, all, false));
      EXPECT_TRUE(sent->LastSent().empty());
      ASSERT_TRUE(display->PresentChanged(frame, all, all, nullptr, 0, false));
    }
    EXPECT_EQ(sent->PixelsSent(), before) << what;
    EXPECT_EQ(display->PresentCount(), presents) << what;
    // Uncovered at rest, the window is sent whole again with no present.
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.windowID = SDL_GetWindowID(handle);
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    Pump(window.get());
    ASSERT_EQ(sent->LastSent().size(), 1u) << what;
    EXPECT_EQ(Text(sent->LastSent()[0]), Text(SDL_Rect{0, 0, w, h})) << what;

    // The cursor blinks, shown as a changed rectangle (as the frame step
    // does it) and as a whole frame (as a screen that draws everything).
    const HostRect v = HostLetterbox(w, h, kW, kH);
    for (int blink = 0; blink < 4; ++blink) {
      for (int y = cursor.y; y < cursor.y + cursor.h; ++y)
        for (int x = cursor.x; x < cursor.x + cursor.w; ++x) px[y * kW + x] ^= 0x00FFFFFF;
      if (blink % 2 == 0)
        ASSERT_TRUE(display->PresentChanged(frame, all, all, &cursor, 1, false));
      else
        ASSERT_TRUE(display->Present(frame, all, all, false));
      ASSERT_EQ(sent->LastSent().size(), 1u) << what;
      const SDL_Rect r = sent->LastSent()[0];
      if (w == kW && h == kH) {
        EXPECT_EQ(Text(r), Text(SDL_Rect{cursor.x, cursor.y, cursor.w, cursor.h})) << what;
      } else {
        // The cursor's own window pixels and at most the neighbours its
        // edge pixels blend into.
        const int x0 = v.x + cursor.x * v.w / kW, x1 = v.x + ((cursor.x + cursor.w) * v.w + kW - 1) / kW;
        const int y0 = v.y + cursor.y * v.h / kH, y1 = v.y + ((cursor.y + cursor.h) * v.h + kH - 1) / kH;
        EXPECT_TRUE(r.x <= x0 && r.y <= y0 && r.x + r.w >= x1 && r.y + r.h >= y1) << what << ": " << Text(r);
        EXPECT_TRUE(r.x >= x0 - 3 && r.y >= y0 - 3 && r.x + r.w <= x1 + 3 && r.y + r.h <= y1 + 3) << what << ": " << Text(r);
      }
      ASSERT_TRUE(display->ReadFrame(&shown, &w, &h));
      ASSERT_EQ(shown, Expected(px, w, h)) << what << ", blink " << blink << ": a stale pixel";
    }
    EXPECT_EQ(display->KeepsOwnCopy(), !one_to_one) << what;

    // A pointer at the middle of the window is at the middle of the client
    // area.
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(handle);
    e.motion.x = v.x + v.w / 2;
    e.motion.y = v.y + v.h / 2;
    SDL_PushEvent(&e);
    std::vector<HostMessage> seen;
    Pump(window.get(), &seen);
    bool moved = false;
    for (const HostMessage& m : seen)
      if (m.message == WM_MOUSEMOVE) {
        moved = true;
        EXPECT_NEAR(static_cast<int16_t>(m.lParam & 0xFFFF), kW / 2, 1) << what;
        EXPECT_NEAR(static_cast<int16_t>((m.lParam >> 16) & 0xFFFF), kH / 2, 1) << what;
      }
    EXPECT_TRUE(moved) << what;
  }
  window->Destroy();
}

// An accelerated renderer (Mesa's OpenGL on the X display) takes only the
// changed rectangle into its texture; it draws the whole window from it.
void TheTextureTakesOnlyWhatChanged() {
  std::unique_ptr<CHostWindow> window = ShownWindow("opengl");
  ASSERT_TRUE(window);
  auto* display = dynamic_cast<CSdlDisplay*>(window->Display());
  ASSERT_TRUE(display);
  // No OpenGL here: the software way took over, tested above.
  if (display->WindowSurface()) return;
  std::vector<uint32_t> px(kW * kH);
  for (int i = 0; i < kW * kH; ++i) px[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
  const HostFrame frame{px.data(), kW * 4, kHostXrgb8888, kW, kH};
  const HostRect all{0, 0, kW, kH};
  const HostRect cursor{40, 50, 8, 6};
  ASSERT_TRUE(display->Present(frame, all, all, false));
  for (int blink = 0; blink < 2; ++blink) {
    const int64_t before = display->PixelsUploaded();
    for (int y = cursor.y; y < cursor.y + cursor.h; ++y)
      for (int x = cursor.x; x < cursor.x + cursor.w; ++x) px[y * kW + x] ^= 0x00FFFFFF;
    ASSERT_TRUE(display->PresentChanged(frame, all, all, &cursor, 1, false));
    EXPECT_EQ(Text(display->LastUpload()), Text(SDL_Rect{cursor.x, cursor.y, cursor.w, cursor.h}));
    EXPECT_EQ(display->PixelsUploaded() - before, cursor.w * cursor.h);
    std::vector<uint32_t> shown;
    int w = 0, h = 0;
    ASSERT_TRUE(display->ReadFrame(&shown, &w, &h));
    ASSERT_EQ(shown, px) << "blink " << blink;
  }
  const int presents = display->PresentCount();
  ASSERT_TRUE(display->PresentChanged(frame, all, all, nullptr, 0, false));
  ASSERT_TRUE(display->Present(frame, all, all, false));
  EXPECT_EQ(display->PresentCount(), presents);
  window->Destroy();
}

TEST(SdlPresent, TheDummyWindowSendsOnlyWhatChanged) {
  IN_CHILD_PROCESS({
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SendsOnlyWhatChanged();
  });
}

TEST(SdlPresent, TheXWindowSendsOnlyWhatChanged) { IN_CHILD(SendsOnlyWhatChanged()); }
TEST(SdlPresent, TheRenderersTextureTakesOnlyWhatChanged) { IN_CHILD(TheTextureTakesOnlyWhatChanged()); }

}  // namespace
