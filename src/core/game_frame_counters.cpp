// The frame counters that feed frame skipping: how far the frames have run
// behind the frame time, and how much of that the next frames may skip.
#include <algorithm>

#include "core/common_general.h"
#include "core/game_call_back.h"
#include "core/story_screens.h"

void CGameCallBack::ResetFrameCounters() {
  totalFrameMs_ = 0;
  lastFrameMs_ = 0;
  lateness_ = 0;
  skipAllowance_ = 0;
  if (CMessagePage* m = MessageScreen()) m->frameCounter = 0;
  graceFrames_ = 2;
}

void CGameCallBack::CountFrame(int ms) {
  totalFrameMs_ += ms;
  ms = std::max(ms, 0);
  lastFrameMs_ = ms;
  if (voiceWaitFlag_) {
    voiceWaitLeft_ -= ms;
    if (voiceWaitLeft_ <= 0) voiceWaitFlag_ = 0;
  }
  const int64_t t = frameTime_;
  if (ms < t) {
    lateness_ = std::max<int64_t>(lateness_ + ms - t, 0);
  } else if (ms > t) {
    lateness_ += ms - t;
  }
  if (graceFrames_ > 0) {
    --graceFrames_;
    lateness_ = std::max<int64_t>(std::min(lateness_, t - 1), 0);
  }
  if (!IsSkipAllowanceOff())
    skipAllowance_ = static_cast<int>(std::clamp<int64_t>(lateness_, 0, t * std::max(setup_.maxSkipFrame, 0)));
}
