// The command events of a music stream and their reply events. The main
// thread signals a command and waits a limited time for its reply; the
// worker acts and replies. Every request is numbered, and the worker
// answers with the number it served: a reply that comes after its caller
// has stopped waiting is recognised as late and dropped, so it can never
// answer the next command of the same kind before the worker has acted on
// that one.
#pragma once

#include <atomic>
#include <cstdint>

#include "host/host_event.h"

class CMusicStreamCommands {
 public:
  static constexpr int kCount = 15;

  CMusicStreamCommands() = default;
  CMusicStreamCommands(const CMusicStreamCommands&) = delete;
  CMusicStreamCommands& operator=(const CMusicStreamCommands&) = delete;

  // The event of command k (0..kCount-1): the worker waits on these, the
  // sound buffer's notifications set the first ones.
  CHostEvent* Event(int k) { return &commands_[k]; }

  // Main thread. Signals command k without waiting for a reply.
  void Signal(int k) { commands_[k].Set(); }
  // Signals command k as a new request and waits up to timeoutMs for the
  // worker's answer to it. False when none came in time (the request may
  // still be served later; its answer is then dropped).
  bool Send(int k, int timeoutMs);

  // Worker, once per wake on command k: the number of the request to serve,
  // or false when every request of k is served already (the wake belongs to
  // a request that an earlier wake took over).
  bool Take(int k, uint32_t* request);
  // The request's work is done: its caller may go on.
  void Answer(int k, uint32_t request);

 private:
  bool Answered(int k, uint32_t request) const;

  CHostEvent commands_[kCount];
  CHostEvent replies_[kCount];
  std::atomic<uint32_t> requested_[kCount];  // start at 0
  std::atomic<uint32_t> answered_[kCount];
  uint32_t served_[kCount] = {};  // the worker's own
};
