#include "host/host_event.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// One lock and one condition for all events keeps waiting on several simple;
// the events serve a handful of threads, so contention does not matter.
// Both live for the whole process and are never destroyed: a worker thread
// still waiting when the program exits must not block the exit in the
// condition's destructor.
std::mutex& g_mutex = *new std::mutex;
std::condition_variable& g_changed = *new std::condition_variable;

}  // namespace

void CHostEvent::Set() {
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    signaled_ = true;
  }
  g_changed.notify_all();
}

void CHostEvent::Reset() {
  std::lock_guard<std::mutex> lock(g_mutex);
  signaled_ = false;
}

bool CHostEvent::Wait(int timeoutMs) {
  CHostEvent* self = this;
  return WaitAny(&self, 1, timeoutMs) == 0;
}

int CHostEvent::WaitAny(CHostEvent* const* events, int count, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
  std::unique_lock<std::mutex> lock(g_mutex);
  for (;;) {
    for (int i = 0; i < count; ++i) {
      if (events[i] && events[i]->signaled_) {
        events[i]->signaled_ = false;
        return i;
      }
    }
    if (timeoutMs < 0) {
      g_changed.wait(lock);
    } else if (g_changed.wait_until(lock, deadline) == std::cv_status::timeout) {
      // One last look: a Set may have come with the deadline.
      for (int i = 0; i < count; ++i) {
        if (events[i] && events[i]->signaled_) {
          events[i]->signaled_ = false;
          return i;
        }
      }
      return kTimeout;
    }
  }
}
