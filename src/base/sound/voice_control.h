// The four voice channels: 0 and 2 heard in 2D, 1 and 3 in 3D. The record
// table has eight entries, of which the first four are used.
#pragma once

#include "base/sound/sound_channel_set.h"

class CVoiceControl : public CSoundChannelSet {
 public:
  CVoiceControl(CDirectSoundDevice* device, const int* expansionValues);
  // The volume offset (word 2) is the base plus argument 2, held to -100..100.
  void SetParam(int index, int soundNumber, int volumeBase, int argumentCount, const int* arguments);
};
