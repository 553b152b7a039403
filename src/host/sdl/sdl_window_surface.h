// The software way of showing a window's pictures: the engine draws them
// into the window's own picture (on X, an image shared with the server) and
// sends the server only the rectangles that changed. SDL's software renderer
// would draw the whole picture and send the whole window at every present.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "host/host_scaler.h"

class CSdlWindowSurface {
 public:
  explicit CSdlWindowSurface(SDL_Window* window) : window_(window) {}

  // True when the window gives a picture to draw into (the error is SDL's).
  bool Usable();

  // Shows the frame (0x??RRGGBB words, pitch words a row) as placed by
  // place (client size, src, dst and frame size; the window's size and the
  // letterbox are its own), the fill colour elsewhere: whole, or where the
  // changed frame rectangles reach. A window drawn at another size or
  // place, or with another colour, is drawn whole. False when the window has
  // no picture to draw into. A null frame means the window holds it already
  // (Held): the changed rectangles are sent as they are, and a whole show
  // paints only around the picture; false when the picture was made anew or
  // is to be drawn at another place.
  bool Show(const uint32_t* frame, int pitch, const HostScaleGeometry& place, uint32_t fill, const SDL_Rect* changed,
            int count, bool whole);

  // The window's picture as the kept frame: when it was drawn last with the
  // whole frame one to one in words of the frame's own kind, the word where
  // frame pixel (0, 0) lies (its words have the top byte clear) and the
  // pitch in words; else null. The picture stays readable after the window
  // was resized, until the next show or read asks for the new one.
  uint32_t* Held(int* pitch) const;
  // Whether place, fitted into the window, is what the picture was drawn
  // with; and whether the window still has the picture's size.
  bool Shows(const HostScaleGeometry& place) const;
  bool SameSize() const;

  // The window's pixels as 0x00RRGGBB words.
  bool Read(std::vector<uint32_t>* pixels, int* width, int* height);
  // A point of a client area of client_w x client_h in window pixels, and
  // a window pixel in the client area (outside the letterbox it lies beyond
  // the client area's edges).
  void ClientToWindow(int x, int y, int client_w, int client_h, int* wx, int* wy) const;
  void WindowToClient(int* x, int* y, int client_w, int client_h) const;

  // What the tests look at: the window rectangles the last show sent to the
  // server (none when nothing changed), and the pixels sent in all.
  const std::vector<SDL_Rect>& LastSent() const { return sent_; }
  int64_t PixelsSent() const { return pixels_sent_; }

 private:
  // Draws out_rect (window pixels): the picture inside it, the fill colour
  // around it.
  void Paint(const uint32_t* frame, int pitch, const HostRect& out_rect);
  void Fill(const HostRect& r);
  // What the client area covers of the window now.
  HostRect Viewport(int client_w, int client_h) const;
  // Where words go: the surface itself when it holds 0x??RRGGBB words,
  // else a picture of the window's size converted rectangle by rectangle.
  uint32_t* Target(int* pitch);
  void Convert(const HostRect& r);

  SDL_Window* window_;
  SDL_Surface* surface_ = nullptr;
  void* pixels_ = nullptr;
  bool direct_ = true;
  uint32_t fill_ = 0;
  bool drawn_ = false;  // the surface shows the scaler's geometry whole
  CHostScaler scaler_;
  std::vector<uint32_t> stage_;
  std::vector<SDL_Rect> sent_;
  int64_t pixels_sent_ = 0;
};
