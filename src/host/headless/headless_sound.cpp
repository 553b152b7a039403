/*
 * Mixes sound in step with the tick count instead of a sound card. Devices enter a shared list
 * when constructed and leave it when destroyed, and each clock move walks that list and has every
 * device render what has fallen due.
 */
#include "host/headless/headless_sound.h"

#include <algorithm>
#include <mutex>

#include "host/host_clock.h"

namespace {

// Notifications are placed to this many frames (10 ms at 44.1 kHz).
constexpr int kChunkFrames = 441;

std::mutex g_devices_mutex;
std::vector<CHeadlessSoundDevice*> g_devices;

}  // namespace

CHeadlessSoundDevice::CHeadlessSoundDevice() : lastTicks_(HostTicks()) {
  std::lock_guard<std::mutex> lock(g_devices_mutex);
  g_devices.push_back(this);
}

CHeadlessSoundDevice::~CHeadlessSoundDevice() {
  std::lock_guard<std::mutex> lock(g_devices_mutex);
  g_devices.erase(std::remove(g_devices.begin(), g_devices.end(), this), g_devices.end());
}

void CHeadlessSoundDevice::Capture(uint32_t maxFrames) {
  // Renders what is already due first, so the new capture holds only later frames.
  CatchUp();
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  captureLimit_ = maxFrames;
  captured_.clear();
}

std::vector<int16_t> CHeadlessSoundDevice::TakeCaptured() {
  CatchUp();
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  std::vector<int16_t> out;
  out.swap(captured_);
  return out;
}

void CHeadlessSoundDevice::CatchUp() {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  const uint32_t now = HostTicks();
  // Unsigned subtraction survives the wrap of the tick count: from 0xFFFFFFF0 to 0x10 is 32 ms.
  const uint32_t delta = now - lastTicks_;
  lastTicks_ = now;
  // The clock restarted (a new headless run): nothing is due.
  if (static_cast<int32_t>(delta) > 0) elapsedMs_ += delta;
  // Worked out from the total time, so rounding never adds up: at 44100 frames a second, 1 ms
  // gives 44 frames but 10 ms gives 441.
  const uint64_t due = elapsedMs_ * kOutputRate / 1000;
  while (renderedFrames_ < due) {
    const int n = static_cast<int>(std::min<uint64_t>(due - renderedFrames_, kChunkFrames));
    chunk_.resize(static_cast<size_t>(n) * 2);
    Render(chunk_.data(), n);
    renderedFrames_ += static_cast<uint64_t>(n);
    if (captureLimit_ > 0) {
      const size_t room = static_cast<size_t>(captureLimit_) * 2 - std::min(captured_.size(), static_cast<size_t>(captureLimit_) * 2);
      captured_.insert(captured_.end(), chunk_.begin(), chunk_.begin() + static_cast<std::ptrdiff_t>(std::min(room, chunk_.size())));
    }
  }
}

void HostHeadlessSoundClockMoved() {
  std::lock_guard<std::mutex> lock(g_devices_mutex);
  for (CHeadlessSoundDevice* d : g_devices) d->CatchUp();
}
