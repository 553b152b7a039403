// The one sound device of the program, made by the game object for the main
// window. It opens the host's sound output; without one every later buffer
// creation fails and the game runs silent.
#pragma once

class CHostSoundDevice;

class CDirectSoundDevice {
 public:
  CDirectSoundDevice() = default;
  ~CDirectSoundDevice();
  CDirectSoundDevice(const CDirectSoundDevice&) = delete;
  CDirectSoundDevice& operator=(const CDirectSoundDevice&) = delete;

  void Init(void* window);
  // Opens the output (once; nothing when it is already open).
  void Create();
  void Release();

  // The output, or null when there is none.
  CHostSoundDevice* DirectSound() const { return directSound_; }

  // The primary format the game may ask for. Our mixer always runs at its
  // own output format, so these are kept but change nothing.
  int channels = 1;
  int samplesPerSecond = 22050;
  int bitsPerSample = 16;
  // 3D sound: the listener sits fixed at the origin, facing +z with +y up.
  int is3D = 1;

 private:
  void* window_ = nullptr;
  CHostSoundDevice* directSound_ = nullptr;
};
