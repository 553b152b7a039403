/*
 * The shared channel set does the work here; a missing argument 2 gives a volume word of 0.
 */
#include "base/sound/se_control.h"

CSeControl::CSeControl(CDirectSoundDevice* device, const int* expansionValues)
    : CSoundChannelSet(device, 8, 8, expansionValues, {0, 0, 0, 0, 1, 1, 1, 1}) {}

void CSeControl::SetParam(int index, int soundNumber, int argumentCount, const int* arguments) {
  FillParam(index, soundNumber, Argument(argumentCount, arguments, 2), argumentCount, arguments);
}
