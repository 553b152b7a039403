// When the message loop starts a frame. A frame starts once frameTime - 5 ms
// have passed since the frame base, so that the wake-up granularity of the
// wait between frames cannot stretch it; after a frame that started on time the base moves on by
// exactly frameTime, after a late one it becomes that frame's start, so a
// late frame is never caught up by running frames back to back. The first
// frame starts at once, as one that came on time (it is told that
// frameTime - 5 ms have passed): the game's first picture does not wait a
// frame time for nothing.
#pragma once

#include <cstdint>

class CFramePacer {
 public:
  void Start(uint32_t now, int frameTime) {
    base_ = previous_ = now - static_cast<uint32_t>(frameTime > 5 ? frameTime - 5 : 0);
  }
  // Whether a frame is due (the clock wraps after 2^32 ms).
  bool Due(uint32_t now, int frameTime) const { return static_cast<int32_t>(now - base_) >= frameTime - 5; }
  // The milliseconds until a frame is due (at least 1 while none is).
  uint32_t Until(uint32_t now, int frameTime) const {
    const int64_t left = int64_t{frameTime} - 5 - static_cast<int32_t>(now - base_);
    return left > 1 ? static_cast<uint32_t>(left) : 1u;
  }
  // The milliseconds the frame starting now reports as elapsed.
  int Elapsed(uint32_t now) const { return static_cast<int32_t>(now - previous_); }
  // After the frame that started at now.
  void FrameRan(uint32_t now, int frameTime) {
    const int32_t late = static_cast<int32_t>(now - base_);
    previous_ = now;
    if ((late > 0 ? late : 0) < frameTime)
      base_ += static_cast<uint32_t>(frameTime);
    else
      base_ = now;
  }
  // After a frame started before it was due, at once for a click: the
  // next one follows a whole frame time later.
  void FrameRanEarly(uint32_t now) { base_ = previous_ = now; }
  uint32_t Base() const { return base_; }

 private:
  uint32_t base_ = 0;
  uint32_t previous_ = 0;
};
