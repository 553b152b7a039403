// Events for the worker threads. An auto-reset event wakes one wait for each
// Set (the waiter that wakes on it resets it); a manual-reset event stays set
// until Reset and wakes every wait. Each event keeps its own lock and its
// own list of waiting threads, so a Set wakes only a thread that waits on
// that event.
//
// Lifetime: every waiting thread brings its own condition on its stack and
// is the only one to destroy it, after its wait; an event holds no
// condition. A worker still waiting when the program exits therefore never
// holds up the exit in a destructor. An event must outlive the waits on it.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

class CHostEvent {
 public:
  static constexpr int kInfinite = -1;
  static constexpr int kTimeout = -1;

  explicit CHostEvent(bool manualReset = false) : manual_(manualReset) {}
  CHostEvent(const CHostEvent&) = delete;
  CHostEvent& operator=(const CHostEvent&) = delete;

  void Set();
  void Reset();
  // True when the event was set within timeoutMs (negative: no limit).
  bool Wait(int timeoutMs);
  // Waits on several events; gives the index of a set event (the lowest when
  // several are set already; only that one is reset, when it resets itself)
  // or kTimeout. Null entries are passed over.
  static int WaitAny(CHostEvent* const* events, int count, int timeoutMs);

 private:
  struct Waiter;
  struct Link;

  // Under lock_: takes the set state for a wait (false when not set).
  bool TakeLocked();
  // Takes the set state of the lowest set event, or kTimeout.
  static int TakeAny(CHostEvent* const* events, int count);

  std::mutex lock_;
  // Written under lock_; read without it only to see whether a look under
  // the lock is worth it.
  std::atomic<bool> signaled_{false};
  const bool manual_;
  Link* first_ = nullptr;  // the waits on this event, oldest first
  Link* last_ = nullptr;
};
