#include "base/sound/voice_control.h"

#include <algorithm>

CVoiceControl::CVoiceControl(CDirectSoundDevice* device, const int* expansionValues)
    : CSoundChannelSet(device, 4, 8, expansionValues, {0, 1, 0, 1}) {}

void CVoiceControl::SetParam(int index, int soundNumber, int volumeBase, int argumentCount, const int* arguments) {
  // The sum is taken in 64 bits: both terms may be anything a word holds.
  const int offset = static_cast<int>(
      std::clamp<int64_t>(int64_t{volumeBase} + Argument(argumentCount, arguments, 2), -100, 100));
  FillParam(index, soundNumber, offset, argumentCount, arguments);
}
