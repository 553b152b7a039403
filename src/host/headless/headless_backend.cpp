/*
 * Runs the program on a virtual clock and puts the functions that read and move it into the
 * backend table. Each move of the clock adds to one atomic counter, then drives the movies and
 * after them the sound devices. The options sit behind a mutex, and each window gets them at
 * creation.
 */
#include "host/headless/headless_backend.h"

#include <time.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "host/headless/headless_movie.h"
#include "host/headless/headless_sound.h"
#include "host/headless/headless_window.h"
#include "host/host_backend.h"

namespace {

constexpr uint32_t kClockStart = 1000;
// The calendar of a headless run starts at 2000-01-01 12:00:00 (UTC, also
// as local time), so that dates in saves and logs repeat from run to run.
constexpr time_t kCalendarStart = 946728000;

std::atomic<uint32_t> g_ticks{kClockStart};
std::atomic<uint64_t> g_sleeps{0};
std::mutex g_options_mutex;
HostHeadlessOptions g_options;

uint32_t VirtualTicks() { return g_ticks.load(); }

void VirtualSleep(uint32_t ms) {
  g_sleeps.fetch_add(1);
  // The counter moves before the two calls below, because the sound devices read the new time from
  // it.
  g_ticks.fetch_add(ms);
  HostHeadlessMovieClockMoved();
  HostHeadlessSoundClockMoved();
  // A thread that sleeps to wait for another must let it run.
  std::this_thread::yield();
}

void VirtualTime(HostDateTime* out) {
  // A tick count of 3500 gives 2500 ms elapsed, which reads as 12:00:02 and 500 ms.
  const uint32_t elapsed = g_ticks.load() - kClockStart;
  const time_t t = kCalendarStart + static_cast<time_t>(elapsed / 1000);
  struct tm tm;
  gmtime_r(&t, &tm);
  HostFillDateTime(tm, static_cast<int>(elapsed % 1000), out);
}

void Desktop(HostPixelFormat* format, HostRect* rect) {
  std::lock_guard<std::mutex> lock(g_options_mutex);
  if (format) *format = g_options.desktopFormat;
  if (rect) *rect = g_options.desktop;
}

CHostSoundDevice* CreateHeadlessSound() { return new CHeadlessSoundDevice(); }

CHostWindow* CreateHeadlessWindow() {
  std::lock_guard<std::mutex> lock(g_options_mutex);
  return new CHeadlessWindow(g_options);
}

}  // namespace

HostPixelFormat HostFormatOfDepth(int bits, bool is555, bool redLow) {
  HostPixelFormat f;
  f.bits = bits;
  // Only 16 bits looks at is555, and only the other depths look at redLow.
  if (bits == 16) {
    f.redMask = is555 ? 0x7C00 : 0xF800;
    f.greenMask = is555 ? 0x03E0 : 0x07E0;
    f.blueMask = 0x001F;
  } else {
    f.redMask = redLow ? 0x0000FF : 0xFF0000;
    f.greenMask = 0x00FF00;
    f.blueMask = redLow ? 0xFF0000 : 0x0000FF;
  }
  return f;
}

void HostUseHeadless(const HostHeadlessOptions& options) {
  {
    std::lock_guard<std::mutex> lock(g_options_mutex);
    g_options = options;
  }
  // A sound device left from an earlier run sees the clock jump back here, and CatchUp then counts
  // nothing as due.
  g_ticks = kClockStart;
  g_sleeps = 0;
  HostBackend b;
  b.name = "headless";
  b.createWindow = CreateHeadlessWindow;
  b.ticks = VirtualTicks;
  b.sleep = VirtualSleep;
  b.localTime = VirtualTime;
  b.utcTime = VirtualTime;
  b.desktop = Desktop;
  b.createSoundDevice = CreateHeadlessSound;
  b.driveMovie = HostHeadlessDriveMovie;
  HostInstallBackend(b);
}

void HostHeadlessAdvanceClock(uint32_t ms) {
  g_ticks.fetch_add(ms);
  HostHeadlessMovieClockMoved();
  HostHeadlessSoundClockMoved();
}

uint64_t HostHeadlessSleepCount() { return g_sleeps.load(); }
