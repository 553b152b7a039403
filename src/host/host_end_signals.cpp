#include "host/host_end_signals.h"

#include <signal.h>

#include <atomic>

namespace {

// Lock-free, so that the handler may set it.
std::atomic<int> g_endSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

void OnEndSignal(int) { g_endSignal.store(1, std::memory_order_relaxed); }

}  // namespace

void HostCatchEndSignals() {
  struct sigaction sa {};
  sa.sa_handler = OnEndSignal;
  sigemptyset(&sa.sa_mask);
  // SA_RESETHAND: the next one of the same kind takes the default action.
  sa.sa_flags = SA_RESTART | SA_RESETHAND;
  for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaction(s, &sa, nullptr);
}

bool HostTakeEndSignal() { return g_endSignal.exchange(0, std::memory_order_relaxed) != 0; }
