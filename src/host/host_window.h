// The game's one top-level window. The engine holds a CHostWindow and never
// asks which backend made it; the backends differ only in Pump and in the
// platform calls behind the virtual operations.
#pragma once

#include <cstdint>

#include "host/host_message_queue.h"
#include "host/host_messages.h"

class CHostDisplay;

class CHostWindow {
 public:
  CHostWindow() = default;
  CHostWindow(const CHostWindow&) = delete;
  CHostWindow& operator=(const CHostWindow&) = delete;
  virtual ~CHostWindow() = default;

  // Creates the window, hidden, with its client area at (x, y) of the desktop
  // and client size width x height. The title is Shift-JIS.
  virtual bool Create(const char* titleSjis, int x, int y, int width, int height) = 0;
  virtual void SetTitle(const char* titleSjis) = 0;
  // 0xAARRGGBB pixels, rows top-down.
  virtual void SetIcon(const uint32_t* argb, int width, int height) = 0;
  virtual void Show(bool show) = 0;
  virtual void Focus() = 0;
  // Position of the client area's top-left corner on the desktop.
  virtual void Move(int x, int y) = 0;
  virtual void GetPosition(int* x, int* y) const = 0;
  // The client size the engine draws for. In full screen the window covers
  // the desktop and this size is fitted into it, letterboxed.
  virtual void Resize(int width, int height) = 0;
  virtual void GetClientSize(int* width, int* height) const = 0;
  // Borderless and desktop-sized; the display mode never changes.
  virtual void SetFullScreen(bool on) = 0;
  virtual bool IsFullScreen() const = 0;
  virtual bool IsActive() const = 0;
  // The system pointer over the client area (the game draws its own).
  virtual void SetCursorVisible(bool visible) = 0;
  // Moves the pointer to a client position (a WM_MOUSEMOVE follows).
  virtual void WarpCursor(int x, int y) = 0;
  // The display that shows this window's frames; null before Create.
  virtual CHostDisplay* Display() = 0;
  // Closes the window; WM_DESTROY follows as the next message.
  virtual void Destroy() = 0;
  // The loop tells the backend that one frame has run.
  virtual void FrameDone() {}
  // Whether input comes as the player gives it, so that the loop may start
  // a frame at once to take a click; input bound to frames (the headless
  // list) comes with its frame instead.
  virtual bool InputInRealTime() const { return false; }

  // Input-method text. Started, typed and composed text is committed as
  // WM_CHAR bytes; stopped, an input method gets no keys, so Space and
  // Return stay keys of the game. Off until a text field asks for it.
  virtual void StartTextInput() { text_input_ = true; }
  virtual void StopTextInput() { text_input_ = false; }
  bool IsTextInputOn() const { return text_input_; }
  // Where the input method shows its composition: a client point (the caret's
  // top-left) and the caret's height.
  virtual void SetTextInputSpot(int x, int y, int height) {
    spot_x_ = x;
    spot_y_ = y;
    spot_h_ = height;
  }
  void GetTextInputSpot(int* x, int* y) const {
    *x = spot_x_;
    *y = spot_y_;
  }

  // Takes the next message without waiting; false when none is waiting.
  bool PollEvent(HostMessage* msg);
  // Sleeps until a message is waiting or ms milliseconds have passed on the
  // backend's clock, whichever comes first; the message stays for PollEvent.
  // This default sleeps the whole time unless one is waiting already (the
  // headless input arrives only with its frame).
  virtual void WaitEvent(uint32_t ms);
  // Queues a message for the loop; safe from any thread.
  void PostMessage(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0);
  void PostQuitMessage(int exitCode) { PostMessage(WM_QUIT, static_cast<uintptr_t>(exitCode), 0); }
  // The pointer's last position in client coordinates.
  void GetCursorPos(int* x, int* y) const { queue_.CursorPos(x, y); }

 protected:
  // Turns what the platform reports into messages on queue_.
  virtual void Pump() = 0;
  // A message was posted (from any thread): a backend that waits for its
  // platform's events wakes its wait here.
  virtual void Posted() {}

  CHostMessageQueue queue_;
  bool text_input_ = false;
  int spot_x_ = 0, spot_y_ = 0, spot_h_ = 0;
};

// The window of the installed backend (host_backend.h); the caller owns it.
CHostWindow* HostCreateWindow();
