// Sound output: one device that mixes any number of buffers into the
// machine's output. A buffer holds PCM in its own format (8, 16, 24 or 32-bit
// integer samples, one or two channels, any rate) and is resampled to the
// output as it plays. Static buffers are filled once; streaming buffers are
// rewritten while they loop and wake their writer through notification
// positions. The mixer is ours: the SDL backend feeds SDL audio from it, the
// headless backend renders it into memory as the virtual clock moves.
//
// Volumes and pan are hundredths of a decibel: gain = 10^(mB / 2000), and
// -10000 or below is silence. A 3D buffer is heard from the fixed listener at
// the origin facing +z with +y up: its gain falls with the distance beyond 1
// and its side (x against the distance) gives a pan.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

class CHostEvent;
class CHostSoundDevice;

struct HostPcmFormat {
  int channels = 2;
  int samplesPerSecond = 44100;
  int bitsPerSample = 16;
  int BlockAlign() const { return channels * (bitsPerSample / 8); }
  bool Valid() const;
};

constexpr int kHostSilence = -10000;
// The notification offset that fires when the buffer stops.
constexpr uint32_t kHostNotifyStop = 0xFFFFFFFFu;

// Gain of an attenuation in hundredths of a decibel (0 at -10000 and below).
float HostGainOfMillibels(int mB);

class CHostSoundBuffer {
 public:
  ~CHostSoundBuffer();
  CHostSoundBuffer(const CHostSoundBuffer&) = delete;
  CHostSoundBuffer& operator=(const CHostSoundBuffer&) = delete;

  const HostPcmFormat& Format() const { return format_; }
  uint32_t Size() const { return static_cast<uint32_t>(data_.size()); }
  bool Is3D() const { return is3D_; }

  // Copies bytes into the buffer at an offset; false when they do not fit.
  bool Write(uint32_t offset, const void* data, uint32_t size);
  // Starts from the current position (firing the offset-0 notification when
  // that is 0). A buffer played once stops at its end.
  void Play(bool loop);
  void Stop();
  bool IsPlaying() const;
  // Play position in bytes (a multiple of the block size).
  uint32_t GetPosition() const;
  void SetPosition(uint32_t offset);
  void SetVolume(int mB);
  int GetVolume() const;
  void SetPan(int pan);  // -10000 (left only) .. 10000 (right only)
  int GetPan() const;
  void Set3DPosition(float x, float y, float z);
  // Events to signal when the play position reaches the offsets (or the
  // buffer stops, for kHostNotifyStop). Replaces earlier notifications.
  bool SetNotifications(const std::vector<uint32_t>& offsets, const std::vector<CHostEvent*>& events);

 private:
  friend class CHostSoundDevice;
  CHostSoundBuffer(CHostSoundDevice* device, const HostPcmFormat& format, uint32_t size, bool is3D);
  // Mixes `frames` output frames into out (stereo floats, added); mixer lock held.
  void MixInto(float* out, int frames, int outputRate);
  float SampleAt(uint32_t frame, int channel) const;
  void Notify(uint32_t fromByte, uint32_t toByte);
  void FireStop();

  CHostSoundDevice* device_;
  HostPcmFormat format_;
  bool is3D_;
  std::vector<uint8_t> data_;
  uint32_t frames_ = 0;
  uint64_t position_ = 0;  // frames in 32.32 fixed point
  bool playing_ = false;
  bool loop_ = false;
  int volume_ = 0;
  int pan_ = 0;
  float x_ = 0, y_ = 0, z_ = 0;
  std::vector<uint32_t> notifyOffsets_;
  std::vector<CHostEvent*> notifyEvents_;
};

class CHostSoundDevice {
 public:
  static constexpr int kOutputRate = 44100;

  virtual ~CHostSoundDevice();
  CHostSoundDevice(const CHostSoundDevice&) = delete;
  CHostSoundDevice& operator=(const CHostSoundDevice&) = delete;

  // A new buffer of `size` bytes (zeroed) or null for a format the mixer
  // does not take or a size of 0. The caller deletes it before the device.
  CHostSoundBuffer* CreateBuffer(const HostPcmFormat& format, uint32_t size, bool is3D);
  // The master gain of everything this device plays (1 = as mixed).
  void SetMasterGain(float gain);
  float MasterGain() const;

  // Mixes `frames` stereo 16-bit frames at kOutputRate into out.
  void Render(int16_t* out, int frames);

 protected:
  CHostSoundDevice() = default;
  // Brings the output up to date before a change (the headless backend
  // renders up to the virtual clock here).
  virtual void CatchUp() {}
  std::recursive_mutex& Mutex() const { return mutex_; }

 private:
  friend class CHostSoundBuffer;
  mutable std::recursive_mutex mutex_;
  std::vector<CHostSoundBuffer*> buffers_;
  std::vector<float> mix_;
  float master_ = 1.0f;
};

// The device of the backend in use, or null when the machine has no sound
// output (the system then runs silent).
CHostSoundDevice* HostCreateSoundDevice();
