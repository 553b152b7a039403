// Auto-reset events for the worker threads: a waiter that wakes on an event
// resets it, so each Set wakes one wait.
#pragma once

#include <cstdint>

class CHostEvent {
 public:
  static constexpr int kInfinite = -1;
  static constexpr int kTimeout = -1;

  CHostEvent() = default;
  CHostEvent(const CHostEvent&) = delete;
  CHostEvent& operator=(const CHostEvent&) = delete;

  void Set();
  void Reset();
  // True when the event was set within timeoutMs (kInfinite: no limit).
  bool Wait(int timeoutMs);
  // Waits on several events; gives the index of a set event (the lowest when
  // several are set, only that one is reset) or kTimeout.
  static int WaitAny(CHostEvent* const* events, int count, int timeoutMs);

 private:
  bool signaled_ = false;
};
