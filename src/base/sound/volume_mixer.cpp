/*
 * Turns a volume setting into a gain from 0 to 1 on the device's DirectSound object, keeping the
 * level found at construction so that it can be put back.
 */
#include "base/sound/volume_mixer.h"

#include <algorithm>

#include "base/sound/direct_sound_device.h"
#include "host/host_sound.h"

CVolumeMixer::CVolumeMixer(CDirectSoundDevice* device, int masterVolumeSwitch)
    : device_(device), masterVolumeSwitch_(masterVolumeSwitch) {
  if (device_ && device_->DirectSound()) {
    remembered_ = std::clamp(static_cast<int>(device_->DirectSound()->MasterGain() * kFull + 0.5f), 0, kFull);
  }
  master_ = remembered_;
}

void CVolumeMixer::Apply(int value) {
  master_ = std::clamp(value, 0, kFull);
  device_->DirectSound()->SetMasterGain(static_cast<float>(master_) / kFull);
}

void CVolumeMixer::SetVolume(int value, int raw) {
  if (!device_ || !device_->DirectSound()) return;
  // The product is taken in 64 bits before dividing: 50 percent gives 50 * 65535 / 100 = 32767.
  Apply(raw ? value : static_cast<int>(static_cast<int64_t>(value) * kFull / 100));
}

void CVolumeMixer::RestoreVolume() {
  if (!device_ || !device_->DirectSound()) return;
  Apply(remembered_);
}
