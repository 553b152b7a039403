// The player's total volume setting. It is a master gain on our own mixer:
// the machine's mixer and its output volume are never touched, so nothing
// is left changed when the game ends.
#pragma once

class CDirectSoundDevice;

class CVolumeMixer {
 public:
  static constexpr int kFull = 65535;

  CVolumeMixer(CDirectSoundDevice* device, int masterVolumeSwitch);
  // A percent, or a mixer value 0..65535 when raw is nonzero. Nothing
  // without a sound output.
  void SetVolume(int value, int raw);
  // Back to the value found at creation.
  void RestoreVolume();
  int MasterValue() const { return master_; }

 private:
  void Apply(int value);

  CDirectSoundDevice* device_;
  int masterVolumeSwitch_;
  int remembered_ = kFull;
  int master_ = kFull;
};
