// The headless sound device: no sound card. It mixes its buffers as the
// virtual clock moves (on every sleep, every clock advance and before every
// change to a buffer), so positions and notifications follow the clock, and
// can keep what it mixed for tests to read.
#pragma once

#include <cstdint>
#include <vector>

#include "host/host_sound.h"

class CHeadlessSoundDevice : public CHostSoundDevice {
 public:
  CHeadlessSoundDevice();
  ~CHeadlessSoundDevice() override;

  // Keeps the mixed output (stereo 16-bit frames at kOutputRate) from now
  // on, at most `maxFrames` of it; 0 switches keeping off.
  void Capture(uint32_t maxFrames);
  // The frames kept since the last call.
  std::vector<int16_t> TakeCaptured();
  // Renders everything due up to the virtual clock.
  void CatchUp() override;

 private:
  uint32_t lastTicks_;
  uint64_t elapsedMs_ = 0;
  uint64_t renderedFrames_ = 0;
  uint32_t captureLimit_ = 0;
  std::vector<int16_t> captured_;
  std::vector<int16_t> chunk_;
};

// Called by the headless clock whenever it moves.
void HostHeadlessSoundClockMoved();
