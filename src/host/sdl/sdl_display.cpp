#include "host/sdl/sdl_display.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/host_compose.h"
#include "host/sdl/sdl_render_choice.h"

CSdlDisplay::CSdlDisplay(SDL_Window* window, int width, int height) {
  bool software = false;
  renderer_ = HostSdlCreateRenderer(window, &software);
  if (software) {
    surface_ = std::make_unique<CSdlWindowSurface>(window);
    if (!surface_->Usable()) surface_.reset();
  } else if (!renderer_) {
    std::fprintf(stderr, "zav: no renderer for the window: %s\n", SDL_GetError());
  }
  if (!Ok()) return;
  SetClientSize(width, height);
}

CSdlDisplay::~CSdlDisplay() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

HostPixelFormat CSdlDisplay::DesktopFormat() const {
  // Every frame is kept as 32-bit words, so the desktop counts as 32 bits.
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
  if (width > 0 && height > 0) {
    client_w_ = width;
    client_h_ = height;
    if (renderer_) SDL_RenderSetLogicalSize(renderer_, width, height);
  }
  redraw_ = true;
}

void CSdlDisplay::MarkLost(bool device) {
  lost_ = true;
  redraw_ = true;
  shown_valid_ = false;
  held_ = false;
  if (device && texture_) {
    // The textures of a reset device are gone; the next present makes one.
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    have_picture_ = false;
  }
}

const char* CSdlDisplay::RendererName() const {
  if (surface_) return "software";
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
  *wx = x;
  *wy = y;
  if (surface_) {
    surface_->ClientToWindow(x, y, client_w_, client_h_, wx, wy);
  } else if (renderer_) {
    SDL_RenderLogicalToWindow(renderer_, static_cast<float>(x), static_cast<float>(y), wx, wy);
  }
}

void CSdlDisplay::WindowToClient(int* x, int* y) const {
  if (surface_) surface_->WindowToClient(x, y, client_w_, client_h_);
}

bool CSdlDisplay::MakeTexture(int width, int height) {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
  texture_w_ = texture_ ? width : 0;
  texture_h_ = texture_ ? height : 0;
  shown_valid_ = false;
  if (!texture_) {
    std::fprintf(stderr, "zav: no texture of %dx%d: %s\n", width, height, SDL_GetError());
    return false;
  }
  return true;
}

bool CSdlDisplay::Fit(int width, int height) {
  if (shown_w_ != width || shown_h_ != height) {
    // What the window holds is a frame of another size.
    held_ = false;
    shown_w_ = width;
    shown_h_ = height;
    shown_valid_ = false;
  }
  const size_t words = static_cast<size_t>(width) * height;
  if (!held_ && shown_.size() != words) {
    shown_.assign(words, 0);
    shown_valid_ = false;
  }
  if (!renderer_ || (texture_ && texture_w_ == width && texture_h_ == height)) return true;
  return MakeTexture(width, height);
}

uint32_t* CSdlDisplay::Kept(int* pitch) {
  if (held_) {
    if (uint32_t* held = surface_->Held(pitch)) return held;
    // Never so while held_ is set; the frame comes whole next time.
    Unhold();
  }
  *pitch = shown_w_;
  return shown_.data();
}

void CSdlDisplay::Unhold() {
  if (!held_) return;
  held_ = false;
  int pitch = 0;
  const uint32_t* from = surface_->Held(&pitch);
  if (!from) return LoseHeld();
  shown_.resize(static_cast<size_t>(shown_w_) * shown_h_);
  for (int y = 0; y < shown_h_; ++y)
    std::memcpy(shown_.data() + static_cast<size_t>(y) * shown_w_, from + static_cast<ptrdiff_t>(y) * pitch,
                static_cast<size_t>(shown_w_) * 4);
}

void CSdlDisplay::LoseHeld() {
  // The window's picture went before the frame could be taken back: the
  // game draws its screen again.
  std::fprintf(stderr, "zav: the window lost the picture it showed; drawing it again\n");
  held_ = false;
  shown_.resize(static_cast<size_t>(shown_w_) * shown_h_);
  shown_valid_ = false;
  lost_ = true;
  redraw_ = true;
}

void CSdlDisplay::Hold() {
  int pitch = 0;
  if (held_ || !surface_ || !shown_valid_ || !surface_->Held(&pitch)) return;
  held_ = true;
  std::vector<uint32_t>().swap(shown_);
}

void CSdlDisplay::FollowWindowSize() {
  if (held_ && !surface_->SameSize()) Unhold();
}

void CSdlDisplay::MarkResized() {
  MarkExposed();
  Unhold();
}

bool CSdlDisplay::ToTexture(const SDL_Rect& r) {
  if (!renderer_) return true;
  const uint32_t* from = shown_.data() + static_cast<size_t>(r.y) * shown_w_ + r.x;
  if (SDL_UpdateTexture(texture_, &r, from, shown_w_ * 4) == 0) return true;
  shown_valid_ = false;
  return false;
}

namespace {

// Whether n words of a and b hold the same colours (the top bytes aside:
// the kept frame has them clear, a frame may not).
bool SameColours(const uint32_t* a, const uint8_t* b, size_t n) {
  if (std::memcmp(a, b, 4 * n) == 0) return true;
  uint32_t diff = 0;
  for (size_t i = 0; i < n; ++i) {
    uint32_t w;
    std::memcpy(&w, b + 4 * i, 4);
    diff |= (a[i] ^ w) & 0xFFFFFF;
  }
  return diff == 0;
}

// The words first .. last - 1 of a row of n words that hold all where shown
// and words differ; false when they differ nowhere. Each word is looked at
// once: a block at a time from the left, then from the right.
bool DifferingSpan(const uint32_t* shown, const uint8_t* words, size_t n, size_t* first, size_t* last) {
  constexpr size_t kBlock = 64;
  size_t a = 0;
  while (a + kBlock <= n && SameColours(shown + a, words + 4 * a, kBlock)) a += kBlock;
  while (a < n && SameColours(shown + a, words + 4 * a, 1)) ++a;
  if (a == n) return false;
  size_t b = n;
  while (b - a >= kBlock && SameColours(shown + b - kBlock, words + 4 * (b - kBlock), kBlock)) b -= kBlock;
  while (SameColours(shown + b - 1, words + 4 * (b - 1), 1)) --b;
  *first = a;
  *last = b;
  return true;
}

}  // namespace

bool CSdlDisplay::Upload(const HostFrame& frame, const SDL_Rect& r) {
  // Rows are compared with what is shown; the rectangle around the words
  // that differ is all that is taken.
  int x0 = r.x + r.w, x1 = r.x, y0 = r.y + r.h, y1 = r.y;
  const size_t n = static_cast<size_t>(r.w);
  row_.resize(n);
  int pitch = 0;
  uint32_t* kept = Kept(&pitch);
  for (int y = r.y; y < r.y + r.h; ++y) {
    const uint8_t* in = static_cast<const uint8_t*>(frame.pixels) + static_cast<ptrdiff_t>(y) * frame.pitch +
                        static_cast<ptrdiff_t>(r.x) * HostBytesPerPixel(frame.format);
    // A 32-bit row is compared and taken as it lies in the frame; other
    // formats are widened first, the same way as the headless display does
    // it, so that both show the same picture.
    const uint8_t* words = in;
    if (frame.format != kHostXrgb8888) {
      for (int x = 0; x < r.w; ++x) row_[static_cast<size_t>(x)] = HostFramePixel(frame, r.x + x, y);
      words = reinterpret_cast<const uint8_t*>(row_.data());
    }
    uint32_t* shown = kept + static_cast<ptrdiff_t>(y) * pitch + r.x;
    size_t first = 0, last = n;
    if (shown_valid_ && !DifferingSpan(shown, words, n, &first, &last)) continue;
    HostCopyRowRgbPacked(words + 4 * first, shown + first, static_cast<int>(last - first));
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
  return ToTexture(last_upload_);
}

bool CSdlDisplay::UploadChanged(const HostFrame& frame, const SDL_Rect& r) {
  const int bpp = HostBytesPerPixel(frame.format);
  int pitch = 0;
  uint32_t* kept = Kept(&pitch);
  for (int y = r.y; y < r.y + r.h; ++y) {
    uint32_t* shown = kept + static_cast<ptrdiff_t>(y) * pitch + r.x;
    if (frame.format == kHostXrgb8888) {
      HostCopyRowRgbPacked(static_cast<const uint8_t*>(frame.pixels) + static_cast<ptrdiff_t>(y) * frame.pitch +
                               static_cast<ptrdiff_t>(r.x) * bpp,
                           shown, r.w);
    } else {
      for (int x = 0; x < r.w; ++x) shown[x] = HostFramePixel(frame, r.x + x, y);
    }
  }
  last_upload_ = r;
  pixels_uploaded_ += static_cast<int64_t>(r.w) * r.h;
  return ToTexture(r);
}

void CSdlDisplay::SetVSync(bool waitVBlank) {
  const int want_vsync = waitVBlank ? 1 : 0;
  if (renderer_ && vsync_ != want_vsync) {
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

bool CSdlDisplay::SamePlace(bool picture, const SDL_Rect& r, const HostRect& src, const HostRect& dst) const {
  if (picture != have_picture_) return false;
  if (!picture) return true;
  const auto same = [](const HostRect& a, const HostRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
  };
  return std::memcmp(&r, &src_, sizeof r) == 0 && same(src, asked_src_) && same(dst, asked_dst_);
}

HostScaleGeometry CSdlDisplay::Geometry() const {
  HostScaleGeometry g;
  g.clientWidth = client_w_;
  g.clientHeight = client_h_;
  if (have_picture_) g.src = asked_src_, g.dst = asked_dst_;
  g.frameWidth = shown_w_;
  g.frameHeight = shown_h_;
  // As the renderers scale: smooth unless the user asks for nearest pixels.
  const char* quality = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
  g.linear = !quality || !(SDL_strcasecmp(quality, "nearest") == 0 || std::strcmp(quality, "0") == 0);
  return g;
}

bool CSdlDisplay::Show(const SDL_Rect* changed, int count, bool whole) {
  if (surface_) {
    const uint32_t fill = (uint32_t{fill_r_} << 16) | (uint32_t{fill_g_} << 8) | fill_b_;
    // A window that holds the frame is only sent what was written into it.
    if (!surface_->Show(held_ ? nullptr : shown_.data(), shown_w_, Geometry(), fill, changed, count, whole)) {
      if (held_) LoseHeld();
      return false;
    }
    Hold();
    // Nothing that the window shows changed.
    if (surface_->LastSent().empty()) return true;
  } else {
    Draw();
    SDL_RenderPresent(renderer_);
  }
  redraw_ = false;
  ++presents_;
  return true;
}

bool CSdlDisplay::Present(const HostFrame& frame, const HostRect& src, const HostRect& dst, bool waitVBlank) {
  if (!Ok() || !frame.pixels || frame.width <= 0 || frame.height <= 0) return false;
  ++frames_;
  SetVSync(waitVBlank);
  FollowWindowSize();
  SDL_Rect r{};
  SDL_FRect d{};
  const bool picture = Place(frame, src, dst, &r, &d);
  const bool same_place = SamePlace(picture, r, src, dst);
  // A picture placed otherwise is drawn from the display's own copy.
  if (held_ && (!same_place || shown_w_ != frame.width || shown_h_ != frame.height || !surface_->Shows(Geometry())))
    Unhold();
  if (!Fit(frame.width, frame.height)) return false;
  last_upload_ = SDL_Rect{0, 0, 0, 0};
  if (picture && !Upload(frame, r)) return false;
  // The window shows this picture already: nothing to draw or present (the
  // software way still looks whether its window picture was made anew).
  if (!redraw_ && same_place && last_upload_.w == 0) return !surface_ || Show(nullptr, 0, false);
  have_picture_ = picture;
  src_ = r;
  dst_ = d;
  asked_src_ = src;
  asked_dst_ = dst;
  return Show(&last_upload_, last_upload_.w > 0 ? 1 : 0, redraw_ || !same_place);
}

bool CSdlDisplay::PresentChanged(const HostFrame& frame, const HostRect& src, const HostRect& dst,
                                 const HostRect* changed, int count, bool waitVBlank) {
  if (!Ok() || !frame.pixels || frame.width <= 0 || frame.height <= 0) return false;
  FollowWindowSize();
  SDL_Rect r{};
  SDL_FRect d{};
  const bool picture = Place(frame, src, dst, &r, &d);
  // Anything but the picture shown now, in the same place, is shown whole.
  const bool same = picture && shown_valid_ && shown_w_ == frame.width && shown_h_ == frame.height &&
                    (!renderer_ || texture_) && SamePlace(picture, r, src, dst) &&
                    (!held_ || surface_->Shows(Geometry()));
  if (!same) return Present(frame, src, dst, waitVBlank);
  ++frames_;
  SetVSync(waitVBlank);
  changed_.clear();
  for (int i = 0; i < count; ++i) {
    // The changed part of what the window shows.
    const int x0 = std::max(changed[i].x, r.x), y0 = std::max(changed[i].y, r.y);
    const int x1 = std::min(changed[i].x + changed[i].w, r.x + r.w), y1 = std::min(changed[i].y + changed[i].h, r.y + r.h);
    if (x1 <= x0 || y1 <= y0) continue;
    changed_.push_back(SDL_Rect{x0, y0, x1 - x0, y1 - y0});
    if (!UploadChanged(frame, changed_.back())) return false;
  }
  if (changed_.empty() && !redraw_) return !surface_ || Show(nullptr, 0, false);
  return Show(changed_.data(), static_cast<int>(changed_.size()), redraw_);
}

void CSdlDisplay::RepaintExposed() {
  if (!exposed_) return;
  exposed_ = false;
  FollowWindowSize();
  // Nothing shown yet: the first present draws the window whole.
  if (!shown_valid_) return;
  if (surface_) {
    if (held_ && !surface_->Shows(Geometry())) Unhold();
    Show(nullptr, 0, true);
  } else {
    Draw();
    SDL_RenderPresent(renderer_);
    redraw_ = false;
  }
}

void CSdlDisplay::Draw() {
  SDL_SetRenderDrawColor(renderer_, fill_r_, fill_g_, fill_b_, 255);
  SDL_RenderClear(renderer_);
  if (have_picture_ && texture_) SDL_RenderCopyF(renderer_, texture_, &src_, &dst_);
}

bool CSdlDisplay::ReadFrame(std::vector<uint32_t>* pixels, int* width, int* height) {
  if (surface_) {
    FollowWindowSize();
    return surface_->Read(pixels, width, height);
  }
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
