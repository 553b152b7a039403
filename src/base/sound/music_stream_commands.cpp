#include "base/sound/music_stream_commands.h"

#include <chrono>

bool CMusicStreamCommands::Answered(int k, uint32_t request) const {
  // Request numbers wrap around; an answer at or after the request counts.
  return static_cast<int32_t>(answered_[k].load(std::memory_order_acquire) - request) >= 0;
}

bool CMusicStreamCommands::Send(int k, int timeoutMs) {
  // The request fields written before this are seen by the worker once it
  // reads the number.
  const uint32_t request = requested_[k].fetch_add(1, std::memory_order_acq_rel) + 1;
  commands_[k].Set();
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
  for (;;) {
    if (Answered(k, request)) return true;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    // A late reply of an earlier request wakes this wait too; it is dropped
    // by the number test above and the wait goes on for the time left.
    replies_[k].Wait(static_cast<int>(left));
  }
}

bool CMusicStreamCommands::Take(int k, uint32_t* request) {
  const uint32_t latest = requested_[k].load(std::memory_order_acquire);
  if (latest == served_[k]) return false;
  served_[k] = *request = latest;
  return true;
}

void CMusicStreamCommands::Answer(int k, uint32_t request) {
  answered_[k].store(request, std::memory_order_release);
  replies_[k].Set();
}
