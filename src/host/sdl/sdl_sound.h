// The SDL sound device: SDL audio pulls the mixer's output from its own
// thread, 16-bit stereo at 44.1 kHz (SDL converts when the card wants
// another format).
#pragma once

#include <cstdint>

#include "host/host_sound.h"

class CSdlSoundDevice : public CHostSoundDevice {
 public:
  // Null when SDL has no audio output to open.
  static CSdlSoundDevice* Open();
  ~CSdlSoundDevice() override;

 private:
  CSdlSoundDevice() = default;
  static void Callback(void* self, uint8_t* stream, int length);
  uint32_t device_ = 0;
};
