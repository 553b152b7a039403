// The frame-skip record: how far the game runs behind its frame time, so
// that waits and effects can count a late frame as several.
#pragma once

class CSkipFrameState {
 public:
  int maximum = 3;      // "maxSkipFrame", at least 1
  int unit = 50;        // milliseconds a frame stands for
  int adjustStep = 10;  // "skipAdjustFrame"
  int accumulated = 0;  // milliseconds behind
  int skip = 0;         // frames behind
  int taken = 1;        // a consumer used the skip this frame
};
