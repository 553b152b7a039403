#include "host/sdl/sdl_window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/host_text.h"
#include "host/sdl/sdl_keys.h"


CSdlDisplay::CSdlDisplay(SDL_Window* window, int width, int height) {
  renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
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
  fill_r_ = static_cast<uint8_t>(r);
  fill_g_ = static_cast<uint8_t>(g);
  fill_b_ = static_cast<uint8_t>(b);
}

void CSdlDisplay::SetClientSize(int width, int height) {
  if (renderer_ && width > 0 && height > 0) SDL_RenderSetLogicalSize(renderer_, width, height);
}

void CSdlDisplay::MarkLost(bool device) {
  lost_ = true;
  if (device && texture_) {
    // The textures of a reset device are gone; the next present makes one.
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    have_picture_ = false;
  }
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

bool CSdlDisplay::Present(const HostFrame& frame, const HostRect& src, const HostRect& dst, bool waitVBlank) {
  if (!renderer_ || !frame.pixels || frame.width <= 0 || frame.height <= 0) return false;
  const int want_vsync = waitVBlank ? 1 : 0;
  if (vsync_ != want_vsync) {
    SDL_RenderSetVSync(renderer_, want_vsync);
    vsync_ = want_vsync;
  }
  if (!texture_ || texture_w_ != frame.width || texture_h_ != frame.height) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, frame.width,
                                 frame.height);
    texture_w_ = texture_ ? frame.width : 0;
    texture_h_ = texture_ ? frame.height : 0;
    if (!texture_) {
      std::fprintf(stderr, "zav: no texture of %dx%d: %s\n", frame.width, frame.height, SDL_GetError());
      return false;
    }
  }
  // The part of src inside the frame, and the part of dst it covers.
  const int sx0 = std::max(src.x, 0), sy0 = std::max(src.y, 0);
  const int sx1 = std::min(src.x + src.w, frame.width), sy1 = std::min(src.y + src.h, frame.height);
  have_picture_ = src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0 && sx1 > sx0 && sy1 > sy0;
  if (have_picture_) {
    SDL_Rect r{sx0, sy0, sx1 - sx0, sy1 - sy0};
    void* out = nullptr;
    int out_pitch = 0;
    if (SDL_LockTexture(texture_, &r, &out, &out_pitch) != 0) return false;
    const int bpp = HostBytesPerPixel(frame.format);
    const uint8_t* in = static_cast<const uint8_t*>(frame.pixels) + static_cast<ptrdiff_t>(sy0) * frame.pitch +
                        static_cast<ptrdiff_t>(sx0) * bpp;
    if (frame.format == kHostXrgb8888) {
      for (int y = 0; y < r.h; ++y)
        std::memcpy(static_cast<uint8_t*>(out) + static_cast<ptrdiff_t>(y) * out_pitch,
                    in + static_cast<ptrdiff_t>(y) * frame.pitch, static_cast<size_t>(r.w) * 4);
    } else {
      // Other formats are widened here, the same way as the headless display
      // does it, so that both show the same picture.
      for (int y = 0; y < r.h; ++y) {
        uint32_t* o = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) + static_cast<ptrdiff_t>(y) * out_pitch);
        for (int x = 0; x < r.w; ++x) o[x] = HostFramePixel(frame, sx0 + x, sy0 + y);
      }
    }
    SDL_UnlockTexture(texture_);
    src_ = r;
    const float kx = static_cast<float>(dst.w) / static_cast<float>(src.w);
    const float ky = static_cast<float>(dst.h) / static_cast<float>(src.h);
    dst_ = SDL_FRect{dst.x + (sx0 - src.x) * kx, dst.y + (sy0 - src.y) * ky, r.w * kx, r.h * ky};
  }
  Draw();
  SDL_RenderPresent(renderer_);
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
  SDL_StartTextInput();
  return true;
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
  display_->SetClientSize(width_, height_);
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
  const Uint32 id = SDL_GetWindowID(window_);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        PostMessage(WM_CLOSE);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.windowID == id) OnWindowEvent(e.window);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (const int vk = HostSdlKeyToVk(e.key.keysym))
          queue_.Key(vk, e.type == SDL_KEYDOWN, e.key.repeat != 0);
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
}
