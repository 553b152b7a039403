#include "host/host_event.h"

#include <chrono>
#include <condition_variable>
#include <vector>

// One waiting thread: the index of the event that woke it (-1 while none
// has) and its own condition, both on its stack.
struct CHostEvent::Waiter {
  std::mutex lock;
  std::condition_variable woken;
  int index = -1;
};

// A wait registered with one event, in that event's list (under its lock).
struct CHostEvent::Link {
  Waiter* waiter = nullptr;
  int index = 0;
  bool linked = false;
  Link* prev = nullptr;
  Link* next = nullptr;
};

bool CHostEvent::TakeLocked() {
  if (!signaled_.load(std::memory_order_relaxed)) return false;
  if (!manual_) signaled_.store(false, std::memory_order_relaxed);
  return true;
}

int CHostEvent::TakeAny(CHostEvent* const* events, int count) {
  for (int i = 0; i < count; ++i) {
    if (!events[i] || !events[i]->signaled_.load(std::memory_order_acquire)) continue;
    std::lock_guard<std::mutex> hold(events[i]->lock_);
    if (events[i]->TakeLocked()) return i;
  }
  return kTimeout;
}

namespace {

// A reply usually comes within microseconds: the wait looks again for about
// this long before it sleeps, which saves a thread wake on each round trip.
constexpr auto kSpin = std::chrono::microseconds(15);

void CpuPause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

}  // namespace

void CHostEvent::Set() {
  std::lock_guard<std::mutex> hold(lock_);
  // The waiter's condition is notified while this event's lock is held: a
  // waiter that sees its index early still has to take this lock to leave
  // the list, so its condition lives until the notify is done.
  for (Link* l = first_; l;) {
    Link* next = l->next;
    Waiter* w = l->waiter;
    bool handed = false;
    {
      std::lock_guard<std::mutex> wl(w->lock);
      if (w->index < 0) {
        w->index = l->index;
        handed = true;
      }
    }
    if (handed) {
      // The woken wait leaves the list now; it no longer needs this link.
      if (l->prev) l->prev->next = l->next; else first_ = l->next;
      if (l->next) l->next->prev = l->prev; else last_ = l->prev;
      l->linked = false;
      w->woken.notify_one();
      // An auto-reset event is used up by the one wait it woke.
      if (!manual_) return;
    }
    l = next;
  }
  signaled_.store(true, std::memory_order_release);
}

void CHostEvent::Reset() {
  std::lock_guard<std::mutex> hold(lock_);
  signaled_.store(false, std::memory_order_relaxed);
}

bool CHostEvent::Wait(int timeoutMs) {
  CHostEvent* self = this;
  return WaitAny(&self, 1, timeoutMs) == 0;
}

int CHostEvent::WaitAny(CHostEvent* const* events, int count, int timeoutMs) {
  if (!events || count < 0) count = 0;
  int taken = TakeAny(events, count);
  // Nothing to wait on ends at once, also without a limit (it could not end).
  if (taken != kTimeout || timeoutMs == 0 || count == 0) return taken;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  const Clock::time_point deadline = start + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
  for (int spin = 1;; ++spin) {
    CpuPause();
    if ((spin & 63) == 0) {
      if ((taken = TakeAny(events, count)) != kTimeout) return taken;
      const Clock::time_point now = Clock::now();
      if (now - start >= kSpin || (timeoutMs >= 0 && now >= deadline)) break;
    }
  }

  Waiter w;
  Link small[16];
  std::vector<Link> more;
  Link* links = small;
  if (count > 16) {
    more.resize(static_cast<size_t>(count));
    links = more.data();
  }
  // Registers with each event in turn; one that is set meanwhile (or a Set
  // on an event registered already) ends the registering.
  int registered = 0;
  for (int i = 0; i < count; ++i, ++registered) {
    CHostEvent* e = events[i];
    if (!e) continue;
    std::lock_guard<std::mutex> hold(e->lock_);
    std::lock_guard<std::mutex> wl(w.lock);
    if (w.index >= 0) break;
    if (e->TakeLocked()) {
      w.index = i;
      break;
    }
    Link& l = links[i];
    l.waiter = &w;
    l.index = i;
    l.linked = true;
    l.prev = e->last_;
    l.next = nullptr;
    if (e->last_) e->last_->next = &l; else e->first_ = &l;
    e->last_ = &l;
  }
  {
    std::unique_lock<std::mutex> wl(w.lock);
    if (timeoutMs < 0) {
      w.woken.wait(wl, [&] { return w.index >= 0; });
    } else {
      w.woken.wait_until(wl, deadline, [&] { return w.index >= 0; });
    }
  }
  // Leaves every list it is still in. Once out of all of them no Set can
  // hand it a wake any more, so the index read after is the answer (a Set
  // that came with the deadline counts).
  for (int i = 0; i < registered; ++i) {
    CHostEvent* e = events[i];
    if (!e) continue;
    std::lock_guard<std::mutex> hold(e->lock_);
    Link& l = links[i];
    if (!l.linked) continue;
    if (l.prev) l.prev->next = l.next; else e->first_ = l.next;
    if (l.next) l.next->prev = l.prev; else e->last_ = l.prev;
    l.linked = false;
  }
  std::lock_guard<std::mutex> wl(w.lock);
  return w.index >= 0 ? w.index : kTimeout;
}
