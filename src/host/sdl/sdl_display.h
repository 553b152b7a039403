// What an SDL window shows. The display keeps the frame it was last handed
// (as 0x??RRGGBB words) and takes from each new one only what differs or
// what the caller says changed. An accelerated renderer gets those
// rectangles in its texture and draws the texture scaled into the window;
// the software way (where OpenGL would be drawn by the processor, or the
// user picks "software") draws only the window pixels they reach and sends
// only those. A present of what the window shows already costs a compare.
// A window that shows the whole frame one to one holds it itself: the
// software way then keeps no copy of its own, and compares with and writes
// into the window's picture.
#pragma once

#include <SDL.h>

#include <atomic>
#include <memory>
#include <vector>

#include "host/host_display.h"
#include "host/sdl/sdl_window_surface.h"

// The rectangle of all screens (video must be initialised).
HostRect HostSdlDesktopRect();

class CSdlDisplay : public CHostDisplay {
 public:
  // Takes a renderer or the window's own picture; Ok() tells whether either
  // could be had.
  CSdlDisplay(SDL_Window* window, int width, int height);
  ~CSdlDisplay() override;
  bool Ok() const { return renderer_ != nullptr || surface_ != nullptr; }

  HostPixelFormat DesktopFormat() const override;
  HostRect DesktopRect() const override;
  void SetFillColor(int r, int g, int b) override;
  bool Present(const HostFrame& frame, const HostRect& src, const HostRect& dst, bool waitVBlank) override;
  bool PresentChanged(const HostFrame& frame, const HostRect& src, const HostRect& dst, const HostRect* changed,
                      int count, bool waitVBlank) override;
  bool TakeContentsLost() override;
  bool ReadFrame(std::vector<uint32_t>* pixels, int* width, int* height) override;

  // The client size the picture is laid out for.
  void SetClientSize(int width, int height);
  // The renderer lost its textures (device) or their contents (targets).
  void MarkLost(bool device);
  // The window must be drawn again (uncovered, resized): the next present
  // draws it whole, and RepaintExposed draws it from what the display keeps.
  void MarkExposed() { redraw_ = true, exposed_ = true; }
  // The window's size changed: its picture will be made anew, empty, so
  // the frame it holds is taken back first.
  void MarkResized();
  // Draws the window whole again if it was marked, so that a game at rest
  // (which presents nothing) is not left with a damaged window.
  void RepaintExposed();
  // Client coordinates to window coordinates, and a pointer's window
  // coordinates to client coordinates (a renderer's events come in client
  // coordinates already).
  void ClientToWindow(int x, int y, int* wx, int* wy) const;
  void WindowToClient(int* x, int* y) const;

  // What the tests look at: the renderer's name ("software" for the
  // software way), the frames handed over and the presents that reached the
  // window (both readable from any thread), and the frame rectangle the last
  // upload took (empty when the frame had not changed).
  const char* RendererName() const;
  int FrameCount() const { return frames_.load(); }
  int PresentCount() const { return presents_.load(); }
  SDL_Rect LastUpload() const { return last_upload_; }
  // Whether the display keeps a copy of the frame of its own (the software
  // way keeps none while the window's picture holds the frame one to one).
  bool KeepsOwnCopy() const { return !shown_.empty(); }
  // The frame pixels taken by all uploads so far.
  int64_t PixelsUploaded() const { return pixels_uploaded_.load(); }
  // The software way's record of what it sent to the window (null with a
  // renderer, which sends the whole window at every present).
  const CSdlWindowSurface* WindowSurface() const { return surface_.get(); }

 private:
  // The kept frame (and the texture) at the frame's size.
  bool Fit(int width, int height);
  bool MakeTexture(int width, int height);
  // Brings the kept frame to the frame inside r; false when it cannot be
  // written.
  bool Upload(const HostFrame& frame, const SDL_Rect& r);
  // Takes r of the frame as it is, without a compare.
  bool UploadChanged(const HostFrame& frame, const SDL_Rect& r);
  // The renderer's texture takes r of the kept frame.
  bool ToTexture(const SDL_Rect& r);
  // Where the kept frame's words lie, pitch words a row: the window's
  // picture while it holds the frame, else shown_.
  uint32_t* Kept(int* pitch);
  // The frame from the window's picture back into shown_ (before the
  // picture is made anew or drawn at another place), and shown_ given up
  // when the window's picture holds the same frame.
  void Unhold();
  void Hold();
  // The window's picture went with the frame it held.
  void LoseHeld();
  // The frame taken back when the window's size changed.
  void FollowWindowSize();
  // Shows the kept frame: whole, or where the changed rectangles reach.
  bool Show(const SDL_Rect* changed, int count, bool whole);
  void Draw();
  // The wanted vertical-blank wait; the part of src inside the frame and the
  // part of dst it covers. False when no picture is shown.
  void SetVSync(bool waitVBlank);
  bool Place(const HostFrame& frame, const HostRect& src, const HostRect& dst, SDL_Rect* r, SDL_FRect* d) const;
  bool SamePlace(bool picture, const SDL_Rect& r, const HostRect& src, const HostRect& dst) const;
  HostScaleGeometry Geometry() const;

  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::unique_ptr<CSdlWindowSurface> surface_;
  int texture_w_ = 0;
  int texture_h_ = 0;
  int client_w_ = 0;
  int client_h_ = 0;
  uint8_t fill_r_ = 0, fill_g_ = 0, fill_b_ = 0;
  bool lost_ = false;
  bool have_picture_ = false;
  bool redraw_ = true;
  bool exposed_ = false;
  int vsync_ = -1;
  std::atomic<int> frames_{0};
  std::atomic<int> presents_{0};
  std::atomic<int64_t> pixels_uploaded_{0};
  // Where the picture was shown: the part of the frame, its place in the
  // client area as asked and as drawn.
  SDL_Rect src_{};
  SDL_FRect dst_{};
  HostRect asked_src_{};
  HostRect asked_dst_{};
  SDL_Rect last_upload_{};
  // The frame shown now, as 0x00RRGGBB words of its size, and whether it
  // holds it (a new one holds nothing yet); empty while the window's
  // picture holds the frame (held_).
  std::vector<uint32_t> shown_;
  bool held_ = false;
  int shown_w_ = 0;
  int shown_h_ = 0;
  bool shown_valid_ = false;
  std::vector<uint32_t> row_;
  std::vector<SDL_Rect> changed_;
};
