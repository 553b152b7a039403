// The eight sound-effect channels: 0-3 heard in 2D, 4-7 in 3D.
#pragma once

#include "base/sound/sound_channel_set.h"

class CSeControl : public CSoundChannelSet {
 public:
  CSeControl(CDirectSoundDevice* device, const int* expansionValues);
  // The volume offset (word 2) is argument 2 as it is.
  void SetParam(int index, int soundNumber, int argumentCount, const int* arguments);
};
