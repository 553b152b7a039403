// Small helpers of the script command handlers: an argument with its
// default, a volume built from a setting and a script's change, and the
// question whether a channel is sounding.
#pragma once

#include <algorithm>
#include <cstdint>

#include "base/sound/sound_channel.h"
#include "host/host_sound.h"

// Argument i of a command, or fallback when the command has fewer.
inline int Arg(int count, const int* args, int i, int fallback) { return args && i < count ? args[i] : fallback; }

// a + b kept within lo..hi. The sum is taken in 64 bits: script values may
// be anything a word holds.
inline int ClampedSum(int a, int b, int lo, int hi) {
  return static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(a) + b, lo, hi));
}

// a x b kept within the range any volume arithmetic stays far inside.
inline int ClampedProduct(int a, int b) {
  constexpr int64_t kLimit = int64_t{1} << 24;
  return static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(a) * b, -kLimit, kLimit));
}

// 1 while the channel has a buffer that plays.
inline bool ChannelPlaying(const CSoundChannel* channel) {
  return channel && channel->Buffer() && channel->Buffer()->IsPlaying();
}
