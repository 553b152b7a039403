#include "host/sdl/sdl_window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/host_clock.h"
#include "host/host_text.h"
#include "host/sdl/sdl_dialog.h"
#include "host/sdl/sdl_keys.h"
#include "host/sdl/sdl_real_size.h"
#include "host/sdl/sdl_render_choice.h"


CSdlDisplay::CSdlDisplay(SDL_Window* window, int width, int height) {
  renderer_ = HostSdlCreateRenderer(window);
  if (!renderer_) {
    std::fprintf(stderr, "zav: no renderer for the window: %s\n", SDL_GetError());
    return;
  }
  SetClientSize(width, height);
}

CSdlDisplay::~CSdlDisplay() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

HostPixelFormat CSdlDisplay::DesktopFormat() const {
  // Every frame goes to a 32-bit texture, so the desktop counts as 32 bits.
  return HostPixelFormat();
}

HostRect CSdlDisplay::DesktopRect() const { return HostSdlDesktopRect(); }

HostRect HostSdlDesktopRect() {
  HostRect all;
  const int n = SDL_GetNumVideoDisplays();
  bool first = true;
  for (int i = 0; i < n; ++i) {
    SDL_Rect b;
    if (SDL_GetDisplayBounds(i, &b) != 0) continue;
    if (first) {
      all = HostRect{b.x, b.y, b.w, b.h};
      first = false;
      continue;
    }
    const int x0 = std::min(all.x, b.x), y0 = std::min(all.y, b.y);
    const int x1 = std::max(all.x + all.w, b.x + b.w), y1 = std::max(all.y + all.h, b.y + b.h);
    all = HostRect{x0, y0, x1 - x0, y1 - y0};
  }
  return all;
}

void CSdlDisplay::SetFillColor(int r, int g, int b) {
  const uint8_t nr = static_cast<uint8_t>(r), ng = static_cast<uint8_t>(g), nb = static_cast<uint8_t>(b);
  if (nr != fill_r_ || ng != fill_g_ || nb != fill_b_) redraw_ = true;
  fill_r_ = nr;
  fill_g_ = ng;
  fill_b_ = nb;
}

void CSdlDisplay::SetClientSize(int width, int height) {
  if (renderer_ && width > 0 && height > 0) SDL_RenderSetLogicalSize(renderer_, width, height);
  redraw_ = true;
}

void CSdlDisplay::MarkLost(bool device) {
  lost_ = true;
  redraw_ = true;
  shown_valid_ = false;
  if (device && texture_) {
    // The textures of a reset device are gone; the next present makes one.
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    have_picture_ = false;
  }
}

const char* CSdlDisplay::RendererName() const {
  SDL_RendererInfo info;
  if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "";
  return info.name;
}

bool CSdlDisplay::TakeContentsLost() {
  const bool lost = lost_;
  lost_ = false;
  return lost;
}

void CSdlDisplay::ClientToWindow(int x, int y, int* wx, int* wy) const {
  float fx = static_cast<float>(x), fy = static_cast<float>(y);
  int ix = x, iy = y;
  if (renderer_) {
    SDL_RenderLogicalToWindow(renderer_, fx, fy, &ix, &iy);
  }
  *wx = ix;
  *wy = iy;
}

bool CSdlDisplay::MakeTexture(int width, int height) {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
  texture_w_ = texture_ ? width : 0;
  texture_h_ = texture_ ? height : 0;
  shown_valid_ = false;
  if (!texture_) {
    shown_.clear();
    std::fprintf(stderr, "zav: no texture of %dx%d: %s\n", width, height, SDL_GetError());
    return false;
  }
  shown_.assign(static_cast<size_t>(width) * height, 0);
  return true;
}

bool CSdlDisplay::Upload(const HostFrame& frame, const SDL_Rect& r) {
  // Rows are compared with what the texture holds; the rectangle around the
  // words that differ is all that is written to the texture.
  int x0 = r.x + r.w, x1 = r.x, y0 = r.y + r.h, y1 = r.y;
  const int bpp = HostBytesPerPixel(frame.format);
  const size_t n = static_cast<size_t>(r.w);
  row_.resize(n);
  for (int y = r.y; y < r.y + r.h; ++y) {
    const uint8_t* in = static_cast<const uint8_t*>(frame.pixels) + static_cast<ptrdiff_t>(y) * frame.pitch +
                        static_cast<ptrdiff_t>(r.x) * bpp;
    // A 32-bit row is compared and taken as it lies in the frame; other
    // formats are widened first, the same way as the headless display does
    // it, so that both show the same picture.
    const uint8_t* words = in;
    if (frame.format != kHostXrgb8888) {
      for (int x = 0; x < r.w; ++x) row_[static_cast<size_t>(x)] = HostFramePixel(frame, r.x + x, y);
      words = reinterpret_cast<const uint8_t*>(row_.data());
    }
    uint32_t* shown = shown_.data() + static_cast<size_t>(y) * texture_w_ + r.x;
    if (shown_valid_ && std::memcmp(shown, words, n * 4) == 0) continue;
    size_t first = 0, last = n;
    if (shown_valid_) {
      while (std::memcmp(shown + first, words + 4 * first, 4) == 0) ++first;
      while (std::memcmp(shown + last - 1, words + 4 * (last - 1), 4) == 0) --last;
    }
    std::memcpy(shown + first, words + 4 * first, (last - first) * 4);
    x0 = std::min(x0, r.x + static_cast<int>(first));
    x1 = std::max(x1, r.x + static_cast<int>(last));
    y0 = std::min(y0, y);
    y1 = y + 1;
  }
  shown_valid_ = true;
  last_upload_ = SDL_Rect{0, 0, 0, 0};
  if (x1 <= x0 || y1 <= y0) return true;
  last_upload_ = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
  pixels_uploaded_ += static_cast<int64_t>(last_upload_.w) * last_upload_.h;
  const uint32_t* from = shown_.data() + static_cast<size_t>(y0) * texture_w_ + x0;
  if (SDL_UpdateTexture(texture_, &last_upload_, from, texture_w_ * 4) != 0) {
    shown_valid_ = false;
    return false;
  }
  return true;
}

void CSdlDisplay::SetVSync(bool waitVBlank) {
  const int want_vsync = waitVBlank ? 1 : 0;
  if (vsync_ != want_vsync) {
    SDL_RenderSetVSync(renderer_, want_vsync);
    vsync_ = want_vsync;
  }
}

bool CSdlDisplay::Place(const HostFrame& frame, const HostRect& src, const HostRect& dst, SDL_Rect* r,
                        SDL_FRect* d) const {
  const int sx0 = std::max(src.x, 0), sy0 = std::max(src.y, 0);
  const int sx1 = std::min(src.x + src.w, frame.width), sy1 = std::min(src.y + src.h, frame.height);
  *r = SDL_Rect{};
  *d = SDL_FRect{};
  if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0 || sx1 <= sx0 || sy1 <= sy0) return false;
  *r = SDL_Rect{sx0, sy0, sx1 - sx0, sy1 - sy0};
  const float kx = static_cast<float>(dst.w) / static_cast<float>(src.w);
  const float ky = static_cast<float>(dst.h) / static_cast<float>(src.h);
  *d = SDL_FRect{dst.x + (sx0 - src.x) * kx, dst.y + (sy0 - src.y) * ky, r->w * kx, r->h * ky};
  return true;
}

bool CSdlDisplay::Present(const HostFrame& frame, const HostRect& src, const HostRect& dst, bool waitVBlank) {
  if (!renderer_ || !frame.pixels || frame.width <= 0 || frame.height <= 0) return false;
  ++frames_;
  SetVSync(waitVBlank);
  if ((!texture_ || texture_w_ != frame.width || texture_h_ != frame.height) && !MakeTexture(frame.width, frame.height))
    return false;
  SDL_Rect r{};
  SDL_FRect d{};
  const bool picture = Place(frame, src, dst, &r, &d);
  last_upload_ = SDL_Rect{0, 0, 0, 0};
  if (picture && !Upload(frame, r)) return false;
  // The window shows this picture already: nothing to draw or present.
  const bool same_place = picture == have_picture_ &&
                          (!picture || (std::memcmp(&r, &src_, sizeof r) == 0 && std::memcmp(&d, &dst_, sizeof d) == 0));
  if (!redraw_ && same_place && last_upload_.w == 0) return true;
  have_picture_ = picture;
  src_ = r;
  dst_ = d;
  Draw();
  SDL_RenderPresent(renderer_);
  redraw_ = false;
  ++presents_;
  return true;
}

bool CSdlDisplay::UploadChanged(const HostFrame& frame, const SDL_Rect& r) {
  const int bpp = HostBytesPerPixel(frame.format);
  for (int y = r.y; y < r.y + r.h; ++y) {
    uint32_t* shown = shown_.data() + static_cast<size_t>(y) * texture_w_ + r.x;
    if (frame.format == kHostXrgb8888) {
      std::memcpy(shown, static_cast<const uint8_t*>(frame.pixels) + static_cast<ptrdiff_t>(y) * frame.pitch +
                             static_cast<ptrdiff_t>(r.x) * bpp,
                  static_cast<size_t>(r.w) * 4);
    } else {
      for (int x = 0; x < r.w; ++x) shown[x] = HostFramePixel(frame, r.x + x, y);
    }
  }
  last_upload_ = r;
  pixels_uploaded_ += static_cast<int64_t>(r.w) * r.h;
  const uint32_t* from = shown_.data() + static_cast<size_t>(r.y) * texture_w_ + r.x;
  if (SDL_UpdateTexture(texture_, &r, from, texture_w_ * 4) != 0) {
    shown_valid_ = false;
    return false;
  }
  return true;
}

bool CSdlDisplay::PresentChanged(const HostFrame& frame, const HostRect& src, const HostRect& dst,
                                 const HostRect* changed, int count, bool waitVBlank) {
  if (!renderer_ || !frame.pixels || frame.width <= 0 || frame.height <= 0) return false;
  SDL_Rect r{};
  SDL_FRect d{};
  const bool picture = Place(frame, src, dst, &r, &d);
  // Anything but the picture shown now, in the same place, is shown whole.
  const bool same = picture && have_picture_ && texture_ && shown_valid_ && texture_w_ == frame.width &&
                    texture_h_ == frame.height && std::memcmp(&r, &src_, sizeof r) == 0 &&
                    std::memcmp(&d, &dst_, sizeof d) == 0;
  if (!same) return Present(frame, src, dst, waitVBlank);
  ++frames_;
  SetVSync(waitVBlank);
  bool any = false;
  for (int i = 0; i < count; ++i) {
    // The changed part of what the window shows.
    const int x0 = std::max(changed[i].x, r.x), y0 = std::max(changed[i].y, r.y);
    const int x1 = std::min(changed[i].x + changed[i].w, r.x + r.w), y1 = std::min(changed[i].y + changed[i].h, r.y + r.h);
    if (x1 <= x0 || y1 <= y0) continue;
    if (!UploadChanged(frame, SDL_Rect{x0, y0, x1 - x0, y1 - y0})) return false;
    any = true;
  }
  if (!any && !redraw_) return true;
  Draw();
  SDL_RenderPresent(renderer_);
  redraw_ = false;
  ++presents_;
  return true;
}

void CSdlDisplay::Draw() {
  SDL_SetRenderDrawColor(renderer_, fill_r_, fill_g_, fill_b_, 255);
  SDL_RenderClear(renderer_);
  if (have_picture_ && texture_) SDL_RenderCopyF(renderer_, texture_, &src_, &dst_);
}

bool CSdlDisplay::ReadFrame(std::vector<uint32_t>* pixels, int* width, int* height) {
  if (!renderer_) return false;
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return false;
  // Reads the area the client picture covers, never more than the output.
  SDL_Rect vp;
  float sx = 1, sy = 1;
  SDL_RenderGetViewport(renderer_, &vp);
  SDL_RenderGetScale(renderer_, &sx, &sy);
  const int w = std::min(ow, static_cast<int>(std::floor(vp.w * sx)));
  const int h = std::min(oh, static_cast<int>(std::floor(vp.h * sy)));
  std::vector<uint32_t> buf(static_cast<size_t>(ow) * oh);
  Draw();
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, buf.data(), ow * 4) != 0) return false;
  pixels->resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) (*pixels)[static_cast<size_t>(y) * w + x] = buf[static_cast<size_t>(y) * ow + x] & 0xFFFFFF;
  *width = w;
  *height = h;
  return true;
}

CSdlWindow::~CSdlWindow() {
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
    window_ = nullptr;
    return false;
  }
  queue_.SetClientOrigin(x, y);
  HostSdlSetDialogParent(window_);
  // SDL starts text input with the video; the game's keys stay keys until a
  // text field starts it.
  SDL_StopTextInput();
  main_thread_ = std::this_thread::get_id();
  if (!wake_event_) {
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
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    std::fprintf(stderr, "zav: full screen %s failed: %s\n", on ? "on" : "off", SDL_GetError());
    return;
  }
  full_screen_ = on;
  if (!on) {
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
  if (!HostSdlRealWindowSize(window_, &real_w, &real_h) || (real_w == want_w && real_h == want_h)) return;
  int x = 0, y = 0;
  if (full_screen_) {
    SDL_Rect b;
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
}

void CSdlWindow::WaitEvent(uint32_t ms) {
  if (!queue_.Empty()) return;
  if (!window_) {
    HostSleep(ms);
    return;
  }
  // Sleeps in the display connection until something happens: the loop
  // wakes for input or for its next frame, not every millisecond.
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, static_cast<int>(std::min<uint32_t>(ms, 0x7FFFFFFF)))) OnEvent(e);
}

void CSdlWindow::Posted() {
  // The main thread looks at the queue before it waits; another thread's
  // message must wake the wait.
  if (wake_event_ != 0 && std::this_thread::get_id() != main_thread_) {
    SDL_Event e{};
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
      if (e.window.windowID == SDL_GetWindowID(window_)) OnWindowEvent(e.window);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const int vk = HostSdlKeyToVk(e.key.keysym)) queue_.Key(vk, e.type == SDL_KEYDOWN, e.key.repeat != 0);
      break;
    case SDL_TEXTINPUT:
      queue_.Text(e.text.text);
      break;
    case SDL_MOUSEMOTION:
      queue_.MouseMove(e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int cx, cy;
      queue_.CursorPos(&cx, &cy);
      if (cx != e.button.x || cy != e.button.y) queue_.MouseMove(e.button.x, e.button.y);
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (e.button.button == SDL_BUTTON_LEFT) queue_.MouseButton(CHostMessageQueue::kLeft, down);
      if (e.button.button == SDL_BUTTON_RIGHT) queue_.MouseButton(CHostMessageQueue::kRight, down);
      if (e.button.button == SDL_BUTTON_MIDDLE) queue_.MouseButton(CHostMessageQueue::kMiddle, down);
      break;
    }
    case SDL_MOUSEWHEEL: {
      int steps = e.wheel.y;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      queue_.MouseWheel(steps * 120);
      break;
    }
    case SDL_RENDER_TARGETS_RESET:
      display_->MarkLost(false);
      break;
    case SDL_RENDER_DEVICE_RESET:
      display_->MarkLost(true);
      break;
    default:
      break;
  }
}
