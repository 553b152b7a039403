// The message queue behind every host window. A backend only reports what
// happened (a key, a button, typed text); this turns it into the messages the
// engine expects, in order, and keeps the "down now" state of keys, buttons
// and the pointer that the engine may ask for between messages.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string_view>

#include "host/host_messages.h"

class CHostMessageQueue {
 public:
  enum EButton { kLeft = 0, kRight = 1, kMiddle = 2 };

  CHostMessageQueue() = default;
  CHostMessageQueue(const CHostMessageQueue&) = delete;
  CHostMessageQueue& operator=(const CHostMessageQueue&) = delete;
  ~CHostMessageQueue();

  // Any thread.
  void Post(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0);
  bool Pop(HostMessage* out);
  bool Empty() const;

  // Input reported by the backend, on the main thread. Positions are client
  // coordinates of the game's client size.
  void MouseMove(int x, int y);
  // The pointer has left the client area: with no button held it is nowhere
  // over it (no message; a held button keeps the drag's last position).
  void PointerLeft();
  void MouseButton(EButton button, bool down);
  void MouseWheel(int delta);
  // vk 1..255; repeat: an auto-repeat of a key already down. Return, Back,
  // Tab and Esc also give their character, as typed keys do on Windows.
  void Key(int vk, bool down, bool repeat = false);
  // Typed text in UTF-8, delivered as Shift-JIS bytes one by one; what has
  // no Shift-JIS form and control characters are dropped.
  void Text(std::string_view utf8);
  // The client area's position on the desktop (for the wheel's lParam).
  void SetClientOrigin(int x, int y);

  void CursorPos(int* x, int* y) const;
  bool IsDown(int vk) const;
  // MK_ flags for the buttons and Shift/Ctrl down now.
  uint32_t MouseKeyFlags() const;

 private:
  uint32_t FlagsLocked() const;

  mutable std::mutex mutex_;
  std::deque<HostMessage> queue_;
  bool down_[256] = {};
  // No pointer over the client area until the backend reports one.
  int cursor_x_ = -1;
  int cursor_y_ = -1;
  int origin_x_ = 0;
  int origin_y_ = 0;
};
