/*
 * Holds the one backend table and forwards the clock, window and desktop calls through it. The
 * first call that finds no backend installs the headless one. The real clock functions below
 * bypass the table, so a backend can put them into its own.
 */
#include "host/host_backend.h"

#include <time.h>

#include <cerrno>

#include <mutex>

#include "host/headless/headless_backend.h"
#include "host/host_window.h"

namespace {

std::mutex g_mutex;
bool g_installed = false;
HostBackend g_backend;

}  // namespace

void HostInstallBackend(const HostBackend& backend) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_backend = backend;
  g_installed = true;
}

const HostBackend& HostCurrentBackend() {
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_installed) return g_backend;
  }
  // The lock is released by now, because this call ends in HostInstallBackend, which takes the
  // same non-recursive mutex.
  HostUseHeadless(HostHeadlessOptions());
  return g_backend;
}

CHostWindow* HostCreateWindow() { return HostCurrentBackend().createWindow(); }
uint32_t HostTicks() { return HostCurrentBackend().ticks(); }
void HostSleep(uint32_t ms) { HostCurrentBackend().sleep(ms); }
void HostLocalTime(HostDateTime* out) { HostCurrentBackend().localTime(out); }
void HostUtcTime(HostDateTime* out) { HostCurrentBackend().utcTime(out); }
void HostGetDesktop(HostPixelFormat* format, HostRect* rect) { HostCurrentBackend().desktop(format, rect); }

uint32_t HostRealTicks() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  // Added up in 64 bits and then cut to the low 32, which gives the wrap after 2^32 ms.
  return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u);
}

void HostRealSleep(uint32_t ms) {
  timespec ts;
  ts.tv_sec = ms / 1000;
  ts.tv_nsec = static_cast<long>(ms % 1000) * 1000000L;
  // When a signal interrupts it, nanosleep leaves the remaining time in ts, so the loop sleeps
  // only the rest.
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

void HostFillDateTime(const struct tm& t, int millisecond, HostDateTime* out) {
  // struct tm counts years from 1900 and months from 0, so 100 and 0 become 2000 and 1.
  out->year = t.tm_year + 1900;
  out->month = t.tm_mon + 1;
  out->day = t.tm_mday;
  out->hour = t.tm_hour;
  out->minute = t.tm_min;
  out->second = t.tm_sec;
  out->millisecond = millisecond;
  out->weekday = t.tm_wday;
}

namespace {

// Now, broken down by localtime_r or gmtime_r.
void RealTime(struct tm* (*breakDown)(const time_t*, struct tm*), HostDateTime* out) {
  timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  struct tm t;
  breakDown(&ts.tv_sec, &t);
  HostFillDateTime(t, static_cast<int>(ts.tv_nsec / 1000000), out);
}

}  // namespace

void HostRealLocalTime(HostDateTime* out) { RealTime(localtime_r, out); }

void HostRealUtcTime(HostDateTime* out) { RealTime(gmtime_r, out); }
