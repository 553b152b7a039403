/*
 * Draws scaled frames into SDL's window surface and sends the server the parts that were drawn.
 * Show leads: it fetches the surface, decides between a whole and a partial drawing, runs Paint on
 * the rectangles and then updates the window. Paint fills around the picture, lets scaler_ draw
 * it, and converts the result when the surface has another pixel format. surface_ and pixels_ tell
 * whether SDL has made a new surface, and drawn_ whether the old contents can be built upon.
 */
#include "host/sdl/sdl_window_surface.h"

#include <algorithm>
#include <cstdio>

namespace {

bool Words0rgb(const SDL_PixelFormat* f) {
  return f->BytesPerPixel == 4 && f->Rmask == 0xFF0000 && f->Gmask == 0x00FF00 && f->Bmask == 0x0000FF;
}

}  // namespace

bool CSdlWindowSurface::Usable() {
  if (SDL_GetWindowSurface(window_)) return true;
  std::fprintf(stderr, "zav: no picture to draw the window into: %s\n", SDL_GetError());
  return false;
}

// The pitch is given in words, not bytes: a surface row of 2560 bytes gives 640. The stage has no
// padding, so its pitch is the width. surface_ must be set, which Show does before it paints.
uint32_t* CSdlWindowSurface::Target(int* pitch) {
  if (direct_) {
    *pitch = surface_->pitch / 4;
    return static_cast<uint32_t*>(surface_->pixels);
  }
  *pitch = surface_->w;
  return stage_.data();
}

void CSdlWindowSurface::Convert(const HostRect& r) {
  if (direct_ || r.w <= 0 || r.h <= 0) return;
  const int bpp = surface_->format->BytesPerPixel;
  // The stage is addressed in words and the surface in bytes. For a point (10, 2) on a 640 wide
  // 16-bit surface with a pitch of 1280, the source is word 1290 and the target byte 2580.
  SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_RGB888, stage_.data() + static_cast<size_t>(r.y) * surface_->w + r.x,
                    surface_->w * 4, surface_->format->format,
                    static_cast<uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(r.y) * surface_->pitch +
                        static_cast<ptrdiff_t>(r.x) * bpp,
                    surface_->pitch);
}

void CSdlWindowSurface::Fill(const HostRect& r) {
  if (r.w <= 0 || r.h <= 0) return;
  int pitch = 0;
  uint32_t* out = Target(&pitch);
  for (int y = r.y; y < r.y + r.h; ++y) {
    uint32_t* row = out + static_cast<ptrdiff_t>(y) * pitch + r.x;
    std::fill(row, row + r.w, fill_);
  }
}

void CSdlWindowSurface::Paint(const uint32_t* frame, int pitch, const HostRect& r) {
  const HostRect p = scaler_.Picture();
  if (p.w <= 0 || p.h <= 0) {
    Fill(r);
  } else {
    // The bands of r above, below, left and right of the picture.
    const int x0 = r.x, x1 = r.x + r.w, y0 = r.y, y1 = r.y + r.h;
    // Clamping the picture's edges into r makes the four bands and the picture cover r without
    // overlap, even when the picture misses r. A 640x480 picture at (80, 60) in a whole 800x600
    // window leaves bands of 800x60 above and below and 80x480 at the sides.
    const int px0 = std::clamp(p.x, x0, x1), px1 = std::clamp(p.x + p.w, x0, x1);
    const int py0 = std::clamp(p.y, y0, y1), py1 = std::clamp(p.y + p.h, y0, y1);
    Fill(HostRect{x0, y0, r.w, py0 - y0});
    Fill(HostRect{x0, py1, r.w, y1 - py1});
    Fill(HostRect{x0, py0, px0 - x0, py1 - py0});
    Fill(HostRect{px1, py0, x1 - px1, py1 - py0});
    int out_pitch = 0;
    uint32_t* out = Target(&out_pitch);
    // Without a frame the picture holds it already.
    if (frame) scaler_.Draw(frame, pitch, r, out, out_pitch);
  }
  Convert(r);
}

bool CSdlWindowSurface::Show(const uint32_t* frame, int pitch, const HostScaleGeometry& place, uint32_t fill,
                             const SDL_Rect* changed, int count, bool whole) {
  sent_.clear();
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (!s || s->w <= 0 || s->h <= 0) return false;
  HostScaleGeometry g = place;
  g.FitInto(s->w, s->h);
  // A new surface (the window was resized) holds nothing of the picture.
  if (s != surface_ || s->pixels != pixels_) {
    // The pixel pointer is compared as well, since a new surface may land at the address of the
    // freed one.
    surface_ = s;
    pixels_ = s->pixels;
    direct_ = Words0rgb(s->format);
    stage_.clear();
    if (!direct_) stage_.resize(static_cast<size_t>(s->w) * s->h);
    drawn_ = false;
  }
  // A picture held by the window cannot be drawn anew or elsewhere.
  if (!frame && (!drawn_ || !(g == scaler_.Geometry()))) return false;
  // The top byte of the colour is ignored, so 0xFF102030 after 0x00102030 does not force a whole
  // drawing.
  if (!drawn_ || !(g == scaler_.Geometry()) || (fill & 0xFFFFFF) != fill_) {
    scaler_.Set(g);
    fill_ = fill & 0xFFFFFF;
    whole = true;
  }
  const bool locked = SDL_MUSTLOCK(s) != 0;
  if (locked && SDL_LockSurface(s) != 0) return false;
  if (whole) {
    Paint(frame, pitch, HostRect{0, 0, s->w, s->h});
    sent_.push_back(SDL_Rect{0, 0, s->w, s->h});
  } else {
    for (int i = 0; i < count; ++i) {
      // The changed rectangles are in frame pixels; Reach gives the window pixels they affect.
      // Those that come out empty are neither painted nor sent.
      const HostRect r = scaler_.Reach(HostRect{changed[i].x, changed[i].y, changed[i].w, changed[i].h});
      if (r.w <= 0 || r.h <= 0) continue;
      Paint(frame, pitch, r);
      sent_.push_back(SDL_Rect{r.x, r.y, r.w, r.h});
    }
  }
  if (locked) SDL_UnlockSurface(s);
  drawn_ = true;
  if (sent_.empty()) return true;
  for (const SDL_Rect& r : sent_) pixels_sent_ += int64_t{r.w} * r.h;
  const int failed = whole ? SDL_UpdateWindowSurface(window_)
                           : SDL_UpdateWindowSurfaceRects(window_, sent_.data(), static_cast<int>(sent_.size()));
  if (failed != 0) {
    // Drawn whole again next time.
    drawn_ = false;
    return false;
  }
  return true;
}

// Uses the stored surface and does not ask SDL for the current one, because after a resize that
// call would free the picture still being read.
uint32_t* CSdlWindowSurface::Held(int* pitch) const {
  const HostScaleGeometry& g = scaler_.Geometry();
  const HostRect p = scaler_.Picture();
  if (!surface_ || !drawn_ || !direct_ || !scaler_.OneToOne()) return nullptr;
  if (g.src.x != 0 || g.src.y != 0 || g.src.w != g.frameWidth || g.src.h != g.frameHeight || p.w != g.frameWidth ||
      p.h != g.frameHeight || p.x < 0 || p.y < 0 || p.x + p.w > surface_->w || p.y + p.h > surface_->h)
    return nullptr;
  *pitch = surface_->pitch / 4;
  // For a picture at (80, 60) and a pitch of 800 words, frame pixel (0, 0) lies at word 60 * 800 +
  // 80 = 48080.
  return static_cast<uint32_t*>(surface_->pixels) + static_cast<ptrdiff_t>(p.y) * *pitch + p.x;
}

bool CSdlWindowSurface::Shows(const HostScaleGeometry& place) const {
  if (!surface_ || !drawn_) return false;
  HostScaleGeometry g = place;
  g.FitInto(surface_->w, surface_->h);
  return g == scaler_.Geometry();
}

bool CSdlWindowSurface::SameSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return surface_ && surface_->w == w && surface_->h == h;
}

bool CSdlWindowSurface::Read(std::vector<uint32_t>* pixels, int* width, int* height) {
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  // A picture made anew holds nothing drawn yet; the old one is gone.
  if (s != surface_ || (s && s->pixels != pixels_)) surface_ = nullptr, drawn_ = false;
  if (!s || s->w <= 0 || s->h <= 0) return false;
  pixels->resize(static_cast<size_t>(s->w) * s->h);
  const bool locked = SDL_MUSTLOCK(s) != 0;
  if (locked && SDL_LockSurface(s) != 0) return false;
  const int failed =
      SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_RGB888, pixels->data(), s->w * 4);
  if (locked) SDL_UnlockSurface(s);
  if (failed != 0) return false;
  // The conversion may leave anything in the unused top byte.
  for (uint32_t& p : *pixels) p &= 0xFFFFFF;
  *width = s->w;
  *height = s->h;
  return true;
}

HostRect CSdlWindowSurface::Viewport(int client_w, int client_h) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return HostLetterbox(w, h, client_w, client_h);
}

// Multiplies in 64 bits before dividing, to keep precision without overflow. With a 640 wide
// client area shown 1440 wide from x 240, client x 100 gives 240 + 225 = 465.
void CSdlWindowSurface::ClientToWindow(int x, int y, int client_w, int client_h, int* wx, int* wy) const {
  const HostRect v = Viewport(client_w, client_h);
  *wx = v.w > 0 ? v.x + static_cast<int>(int64_t{x} * v.w / client_w) : x;
  *wy = v.h > 0 ? v.y + static_cast<int>(int64_t{y} * v.h / client_h) : y;
}

void CSdlWindowSurface::WindowToClient(int* x, int* y, int client_w, int client_h) const {
  const HostRect v = Viewport(client_w, client_h);
  if (v.w <= 0 || v.h <= 0) return;
  *x = static_cast<int>(HostFloorDiv(int64_t{*x - v.x} * client_w, v.w));
  *y = static_cast<int>(HostFloorDiv(int64_t{*y - v.y} * client_h, v.h));
}
