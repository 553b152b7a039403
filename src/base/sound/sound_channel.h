// One short sound (a voice, a sound effect, a system sound) held whole in one
// buffer of the sound output, heard in 2D with a pan or in 3D at a position.
#pragma once

#include <cstdint>

class CHostSoundDevice;
class CHostSoundBuffer;

class CSoundChannel {
 public:
  CSoundChannel() = default;
  ~CSoundChannel() { Release(); }
  CSoundChannel(const CSoundChannel&) = delete;
  CSoundChannel& operator=(const CSoundChannel&) = delete;

  void Init(CHostSoundDevice* directSound, int is3D);
  // Makes a buffer of `size` bytes (rounded down to a multiple of 4) in the
  // given PCM format and fills it from data; 1 when it may be played.
  int Create(const void* data, uint32_t size, int channels, int samplesPerSecond, int bitsPerSample);
  // Applies the kept position (pan or 3D position) and starts from the
  // current position. Nothing unless ready.
  void Play(int loop);
  // Applies a position at once without keeping it.
  void SetPosition(float x, float y, float z);
  // The position the next Play applies (x alone gives a 2D record its pan).
  void KeepPosition(float x, float y, float z);
  // The second vector and the extra value of a channel's record: kept, not heard.
  void KeepSecondVector(float x, float y, float z, int extra);

  // Attenuation in hundredths of a decibel; both do nothing unless ready.
  void SetVolume(int millibels);
  void Stop();
  // Stops the sound when ready and drops the buffer.
  void Release();

  int IsReady() const { return ready_; }
  int Is3D() const { return is3D_; }
  uint32_t Size() const { return size_; }
  CHostSoundBuffer* Buffer() const { return buffer_; }

  // Pan of a 2D record from x: x × 100 + 0.5, truncated toward zero.
  static int PanOf(float x);

 private:
  CHostSoundDevice* directSound_ = nullptr;
  CHostSoundBuffer* buffer_ = nullptr;
  uint32_t size_ = 0;
  int channels_ = 0;
  int samplesPerSecond_ = 0;
  int bitsPerSample_ = 0;
  int is3D_ = 0;
  int ready_ = 0;
  float x_ = 0, y_ = 0, z_ = 0;
  float secondX_ = 0, secondY_ = 0, secondZ_ = 0;
  int extra_ = 0;
};
