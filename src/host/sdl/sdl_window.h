// The SDL window and its display: a renderer with one 32-bit streaming
// texture that a present fills where the frame changed and scales into the
// client area. A present of what the window shows already costs a compare.
#pragma once

#include <SDL.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "host/host_display.h"
#include "host/host_window.h"

// The rectangle of all screens (video must be initialised).
HostRect HostSdlDesktopRect();

class CSdlDisplay : public CHostDisplay {
 public:
  // Takes a renderer for the window; Ok() tells whether one was made.
  CSdlDisplay(SDL_Window* window, int width, int height);
  ~CSdlDisplay() override;
  bool Ok() const { return renderer_ != nullptr; }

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
  // The window must be drawn again (uncovered, resized).
  void MarkExposed() { redraw_ = true; }
  // Client coordinates to window coordinates.
  void ClientToWindow(int x, int y, int* wx, int* wy) const;

  // What the tests look at: the renderer's name, the frames handed over and
  // the presents that reached the window (both readable from any thread),
  // and the texture rectangle the last upload wrote (empty when the frame
  // had not changed).
  const char* RendererName() const;
  int FrameCount() const { return frames_.load(); }
  int PresentCount() const { return presents_.load(); }
  SDL_Rect LastUpload() const { return last_upload_; }
  // The texture pixels written by all uploads so far.
  int64_t PixelsUploaded() const { return pixels_uploaded_.load(); }

 private:
  void Draw();
  bool MakeTexture(int width, int height);
  // Brings the texture to the frame inside r; false when it cannot be written.
  bool Upload(const HostFrame& frame, const SDL_Rect& r);
  // Writes r of the frame to the texture as it is, without a compare.
  bool UploadChanged(const HostFrame& frame, const SDL_Rect& r);
  // The wanted vertical-blank wait; the part of src inside the frame and the
  // part of dst it covers. False when no picture is shown.
  void SetVSync(bool waitVBlank);
  bool Place(const HostFrame& frame, const HostRect& src, const HostRect& dst, SDL_Rect* r, SDL_FRect* d) const;

  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int texture_w_ = 0;
  int texture_h_ = 0;
  uint8_t fill_r_ = 0, fill_g_ = 0, fill_b_ = 0;
  bool lost_ = false;
  bool have_picture_ = false;
  bool redraw_ = true;
  int vsync_ = -1;
  std::atomic<int> frames_{0};
  std::atomic<int> presents_{0};
  std::atomic<int64_t> pixels_uploaded_{0};
  SDL_Rect src_{};
  SDL_FRect dst_{};
  SDL_Rect last_upload_{};
  // What the texture holds, as 0x??RRGGBB words of the texture's size, and
  // whether it holds it (a new texture holds nothing yet).
  std::vector<uint32_t> shown_;
  bool shown_valid_ = false;
  std::vector<uint32_t> row_;
};

class CSdlWindow : public CHostWindow {
 public:
  CSdlWindow() = default;
  ~CSdlWindow() override;

  bool Create(const char* titleSjis, int x, int y, int width, int height) override;
  void SetTitle(const char* titleSjis) override;
  void SetIcon(const uint32_t* argb, int width, int height) override;
  void Show(bool show) override;
  void Focus() override;
  void Move(int x, int y) override;
  void GetPosition(int* x, int* y) const override;
  void Resize(int width, int height) override;
  void GetClientSize(int* width, int* height) const override;
  void SetFullScreen(bool on) override;
  bool IsFullScreen() const override { return full_screen_; }
  bool IsActive() const override;
  void SetCursorVisible(bool visible) override;
  void WarpCursor(int x, int y) override;
  CHostDisplay* Display() override { return display_.get(); }
  void Destroy() override;
  void WaitEvent(uint32_t ms) override;
  bool InputInRealTime() const override { return true; }
  void StartTextInput() override;
  void StopTextInput() override;
  void SetTextInputSpot(int x, int y, int height) override;
  SDL_Window* Handle() const { return window_; }

 protected:
  void Pump() override;
  void Posted() override;

 private:
  void OnEvent(const SDL_Event& e);
  void OnWindowEvent(const SDL_WindowEvent& e);
  // After a switch: the window gets the size SDL draws at.
  void FollowRealSize();

  bool video_ = false;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<CSdlDisplay> display_;
  int width_ = 0;
  int height_ = 0;
  bool full_screen_ = false;
  bool destroyed_ = false;
  // The event that wakes a wait for a message posted from another thread.
  uint32_t wake_event_ = 0;
  std::thread::id main_thread_;
};
