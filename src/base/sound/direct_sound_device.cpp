/*
 * Owns the host sound output between Create and Release.
 */
#include "base/sound/direct_sound_device.h"

#include "host/host_sound.h"

CDirectSoundDevice::~CDirectSoundDevice() { Release(); }

void CDirectSoundDevice::Init(void* window) {
  window_ = window;
  directSound_ = nullptr;
  channels = 1;
  samplesPerSecond = 22050;
  bitsPerSample = 16;
  is3D = 1;
}

void CDirectSoundDevice::Create() {
  if (directSound_) return;
  directSound_ = HostCreateSoundDevice();
}

void CDirectSoundDevice::Release() {
  // Deleting null does nothing, so Release may run twice; the cleared pointer lets Create open the
  // output again.
  delete directSound_;
  directSound_ = nullptr;
}
