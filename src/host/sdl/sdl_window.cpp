/*
 * Carries the game's window calls to SDL and turns SDL's events into window messages. Create
 * builds the video subsystem, the window and the display in that order, and most calls do nothing
 * until it has succeeded. Pump and WaitEvent take events from SDL and pass them to OnEvent, which
 * posts messages or feeds queue_; exposed areas are repainted afterwards. width_ and height_ hold
 * the client size the game asked for, which may differ from the window's own size, so mouse points
 * are mapped through display_.
 */
#include "host/sdl/sdl_window.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "host/host_clock.h"
#include "host/host_text.h"
#include "host/sdl/sdl_dialog.h"
#include "host/sdl/sdl_keys.h"
#include "host/sdl/sdl_real_size.h"

CSdlWindow::~CSdlWindow() {
  // The display was built on the SDL window and must go before it. Left to the member's own
  // destructor, it would go after SDL_DestroyWindow.
  display_.reset();
  if (window_) HostSdlSetDialogParent(nullptr);
  if (window_) SDL_DestroyWindow(window_);
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool CSdlWindow::Create(const char* titleSjis, int x, int y, int width, int height) {
  if (window_) return false;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "zav: no video: %s\n", SDL_GetError());
    return false;
  }
  // Set as soon as the subsystem is up, so the destructor gives it back even when a later step
  // fails.
  video_ = true;
  const std::string title = HostSjisToUtf8(titleSjis ? titleSjis : "");
  window_ = SDL_CreateWindow(title.c_str(), x, y, width, height, SDL_WINDOW_HIDDEN);
  if (!window_) {
    std::fprintf(stderr, "zav: no window: %s\n", SDL_GetError());
    return false;
  }
  width_ = width;
  height_ = height;
  display_ = std::make_unique<CSdlDisplay>(window_, width, height);
  if (!display_->Ok()) {
    display_.reset();
    SDL_DestroyWindow(window_);
    // Back to null, so that the other methods and the destructor see no window.
    window_ = nullptr;
    return false;
  }
  queue_.SetClientOrigin(x, y);
  HostSdlSetDialogParent(window_);
  // SDL starts text input with the video; the game's keys stay keys until a
  // text field starts it.
  SDL_StopTextInput();
  // The thread that creates the window is the one taken to wait for events; Posted compares
  // against it.
  main_thread_ = std::this_thread::get_id();
  if (!wake_event_) {
    // SDL returns the highest Uint32 when it has no event numbers left. Zero then stands for no
    // wake event, and Posted pushes nothing.
    const Uint32 type = SDL_RegisterEvents(1);
    wake_event_ = type == static_cast<Uint32>(-1) ? 0 : type;
  }
  return true;
}

void CSdlWindow::StartTextInput() {
  CHostWindow::StartTextInput();
  if (window_) SDL_StartTextInput();
}

void CSdlWindow::StopTextInput() {
  CHostWindow::StopTextInput();
  if (window_) SDL_StopTextInput();
}

void CSdlWindow::SetTextInputSpot(int x, int y, int height) {
  CHostWindow::SetTextInputSpot(x, y, height);
  if (!window_) return;
  // The caller has mapped the caret through the window view already.
  SDL_Rect r{x, y, 1, height > 0 ? height : 1};
  SDL_SetTextInputRect(&r);
}

void CSdlWindow::SetTitle(const char* titleSjis) {
  if (window_) SDL_SetWindowTitle(window_, HostSjisToUtf8(titleSjis ? titleSjis : "").c_str());
}

void CSdlWindow::SetIcon(const uint32_t* argb, int width, int height) {
  if (!window_ || !argb || width <= 0 || height <= 0) return;
  // The surface borrows the caller's pixels, in rows without padding. SDL copies the icon when it
  // is set, so the surface can be freed right after.
  SDL_Surface* s = SDL_CreateRGBSurfaceFrom(const_cast<uint32_t*>(argb), width, height, 32, width * 4, 0x00FF0000,
                                            0x0000FF00, 0x000000FF, 0xFF000000);
  if (!s) return;
  SDL_SetWindowIcon(window_, s);
  SDL_FreeSurface(s);
}

void CSdlWindow::Show(bool show) {
  if (!window_) return;
  if (show)
    SDL_ShowWindow(window_);
  else
    SDL_HideWindow(window_);
}

void CSdlWindow::Focus() {
  if (window_) SDL_RaiseWindow(window_);
}

void CSdlWindow::Move(int x, int y) {
  if (window_ && !full_screen_) SDL_SetWindowPosition(window_, x, y);
}

void CSdlWindow::GetPosition(int* x, int* y) const {
  *x = 0;
  *y = 0;
  if (window_) SDL_GetWindowPosition(window_, x, y);
}

// In full screen the window keeps its size and just the client size changes; SetFullScreen gives
// the window the stored size on the way back.
void CSdlWindow::Resize(int width, int height) {
  if (!window_ || width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  if (!full_screen_) SDL_SetWindowSize(window_, width, height);
  display_->SetClientSize(width, height);
}

void CSdlWindow::GetClientSize(int* width, int* height) const {
  *width = width_;
  *height = height_;
}

void CSdlWindow::SetFullScreen(bool on) {
  if (!window_ || on == full_screen_) return;
  // The desktop kind of full screen keeps the monitor's mode, so the window takes the desktop's
  // size while width_ and height_ stay as they are.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    std::fprintf(stderr, "zav: full screen %s failed: %s\n", on ? "on" : "off", SDL_GetError());
    return;
  }
  full_screen_ = on;
  if (!on) {
    // Restored first, so that the size set next is the one the window ends with. That size may
    // have been changed by Resize during full screen.
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(window_);
    SDL_SetWindowSize(window_, width_, height_);
  }
  FollowRealSize();
  display_->SetClientSize(width_, height_);
}

void CSdlWindow::FollowRealSize() {
  // SDL draws at the size it asked for. Without a window manager nobody
  // grants a full-screen request: the window would keep its old size and
  // show a cut piece of the picture, with clicks landing beside what they
  // aim at. The server is then asked for the size itself.
  int want_w = 0, want_h = 0, real_w = 0, real_h = 0;
  SDL_GetWindowSize(window_, &want_w, &want_h);
  // Nothing to do when the server cannot be asked or agrees with SDL. If SDL says 1920x1080 and
  // the server still says 640x480, the code goes on and asks for 1920x1080.
  if (!HostSdlRealWindowSize(window_, &real_w, &real_h) || (real_w == want_w && real_h == want_h)) return;
  int x = 0, y = 0;
  if (full_screen_) {
    SDL_Rect b;
    // A display index of -1, SDL's error value, becomes display 0. The bounds matter with several
    // monitors: one to the right of a 1920 wide screen may start at x 1920.
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &b) == 0) x = b.x, y = b.y;
  } else {
    SDL_GetWindowPosition(window_, &x, &y);
  }
  HostSdlForceWindowRect(window_, x, y, want_w, want_h);
}

bool CSdlWindow::IsActive() const {
  return window_ && !destroyed_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void CSdlWindow::SetCursorVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void CSdlWindow::WarpCursor(int x, int y) {
  if (!window_) return;
  int wx = x, wy = y;
  display_->ClientToWindow(x, y, &wx, &wy);
  SDL_WarpMouseInWindow(window_, wx, wy);
}

void CSdlWindow::Destroy() {
  // A second call does nothing, so WM_DESTROY is posted once. From the first call on IsActive is
  // false, though window_ stays set.
  if (destroyed_) return;
  destroyed_ = true;
  // The window stays until the object goes, so that a late present finds
  // its display; it is only hidden here.
  if (window_) SDL_HideWindow(window_);
  PostMessage(WM_DESTROY);
}

void CSdlWindow::OnWindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_MOVED:
      queue_.SetClientOrigin(e.data1, e.data2);
      PostMessage(WM_MOVE, 0, HostMakeLParam(e.data1, e.data2));
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      display_->MarkExposed();
      PostMessage(WM_PAINT);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The window's picture is made again at the new size, empty.
      display_->MarkResized();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      PostMessage(WM_ACTIVATEAPP, 1, 0);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      PostMessage(WM_ACTIVATEAPP, 0, 0);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      PostMessage(WM_CLOSE);
      break;
    case SDL_WINDOWEVENT_LEAVE:
      // The game stops drawing its own cursor at the edge it left by.
      queue_.PointerLeft();
      break;
    case SDL_WINDOWEVENT_MAXIMIZED:
      // The message carries the client size, which maximizing leaves alone, not the window's new
      // size.
      PostMessage(WM_SIZE, SIZE_MAXIMIZED, HostMakeLParam(width_, height_));
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      PostMessage(WM_SIZE, SIZE_MINIMIZED, 0);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      PostMessage(WM_SIZE, SIZE_RESTORED, HostMakeLParam(width_, height_));
      break;
    default:
      break;
  }
}

void CSdlWindow::Pump() {
  if (!window_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) OnEvent(e);
  // Exposes are just marked while events are taken, so the repaint comes once, after the last of
  // them.
  display_->RepaintExposed();
}

void CSdlWindow::WaitEvent(uint32_t ms) {
  // A message posted from this thread pushes no wake event, so sleeping with one in the queue
  // would delay it.
  if (!queue_.Empty()) return;
  if (!window_) {
    HostSleep(ms);
    return;
  }
  // Sleeps in the display connection until something happens: the loop
  // wakes for input or for its next frame, not every millisecond.
  SDL_Event e;
  // SDL takes the timeout as an int and reads a negative one as no limit: 0xFFFFFFFF would become
  // -1 and wait for good. One event is handled here; others stay for Pump.
  if (SDL_WaitEventTimeout(&e, static_cast<int>(std::min<uint32_t>(ms, 0x7FFFFFFF)))) OnEvent(e);
  display_->RepaintExposed();
}

void CSdlWindow::Posted() {
  // The main thread looks at the queue before it waits; another thread's
  // message must wake the wait.
  if (wake_event_ != 0 && std::this_thread::get_id() != main_thread_) {
    SDL_Event e{};
    // OnEvent has no case for this type, so the event does nothing but end the wait. SDL allows
    // pushing events from any thread.
    e.type = wake_event_;
    SDL_PushEvent(&e);
  }
}

void CSdlWindow::OnEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      PostMessage(WM_CLOSE);
      break;
    case SDL_WINDOWEVENT:
      // Window events of other SDL windows are dropped here, so closing one of those does not post
      // WM_CLOSE to the game.
      if (e.window.windowID == SDL_GetWindowID(window_)) OnWindowEvent(e.window);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A key without a virtual key code gives 0 and is dropped.
      if (const int vk = HostSdlKeyToVk(e.key.keysym)) queue_.Key(vk, e.type == SDL_KEYDOWN, e.key.repeat != 0);
      break;
    case SDL_TEXTINPUT:
      queue_.Text(e.text.text);
      break;
    case SDL_MOUSEMOTION: {
      int x = e.motion.x, y = e.motion.y;
      display_->WindowToClient(&x, &y);
      queue_.MouseMove(x, y);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int cx, cy, x = e.button.x, y = e.button.y;
      display_->WindowToClient(&x, &y);
      queue_.CursorPos(&cx, &cy);
      // A click can arrive at a place no motion event has reported. The queue is moved there
      // first, so that the button goes down or up at the right spot.
      if (cx != x || cy != y) queue_.MouseMove(x, y);
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (e.button.button == SDL_BUTTON_LEFT) queue_.MouseButton(CHostMessageQueue::kLeft, down);
      if (e.button.button == SDL_BUTTON_RIGHT) queue_.MouseButton(CHostMessageQueue::kRight, down);
      if (e.button.button == SDL_BUTTON_MIDDLE) queue_.MouseButton(CHostMessageQueue::kMiddle, down);
      break;
    }
    case SDL_MOUSEWHEEL: {
      int steps = e.wheel.y;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      // A step counts 120, as in WM_MOUSEWHEEL: two steps reported flipped as -2 are turned to 2
      // and give 240.
      queue_.MouseWheel(steps * 120);
      break;
    }
    case SDL_RENDER_TARGETS_RESET:
      // After a target reset the textures live on without their drawn contents; after a device
      // reset they must be made again. The flag tells the two apart.
      display_->MarkLost(false);
      break;
    case SDL_RENDER_DEVICE_RESET:
      display_->MarkLost(true);
      break;
    default:
      break;
  }
}
