// The SDL window: its events as window messages, its size and full screen,
// and its display (sdl_display.h).
#pragma once

#include <SDL.h>

#include <memory>
#include <thread>

#include "host/host_window.h"
#include "host/sdl/sdl_display.h"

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
