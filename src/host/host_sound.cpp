/*
 * Mixes PCM buffers of differing formats into 16-bit stereo output. A device hands out buffers and
 * keeps a plain list of them; Render lets each playing buffer add its resampled, attenuated
 * samples to one float sum, then scales and clips that sum. The buffers' changing state is guarded
 * by the device's mutex, and calls that change playback run CatchUp first, so that output already
 * due is made with the old state. Position events are signalled from inside the mixing, with the
 * mutex held.
 */
#include "host/host_sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/byte_order.h"
#include "host/host_backend.h"
#include "host/host_event.h"

namespace {

// How far a 3D sound at the listener's side is pulled to that side.
constexpr float kSidePanMillibels = 1000.0f;

}  // namespace

// The accepted sample sizes are whole bytes, so BlockAlign is never 0 for a valid format and can
// be divided by; 24-bit stereo gives 6.
bool HostPcmFormat::Valid() const {
  return (channels == 1 || channels == 2) &&
         (bitsPerSample == 8 || bitsPerSample == 16 || bitsPerSample == 24 || bitsPerSample == 32) &&
         samplesPerSecond >= 100 && samplesPerSecond <= 384000;
}

float HostGainOfMillibels(int mB) {
  if (mB <= kHostSilence) return 0.0f;
  if (mB >= 0) return 1.0f;
  // -2000 gives a tenth and -600 about a half; anything above 0 was already cut to 1, so this gain
  // never amplifies.
  return std::pow(10.0f, static_cast<float>(mB) / 2000.0f);
}

// ---------------------------------------------------------------------------

CHostSoundBuffer::CHostSoundBuffer(CHostSoundDevice* device, const HostPcmFormat& format, uint32_t size, bool is3D)
    : device_(device), format_(format), is3D_(is3D), data_(size, format.bitsPerSample == 8 ? 0x80 : 0) {
  // Only whole frames play: 10 bytes of 16-bit stereo make 2 frames, and the last 2 bytes are
  // never heard.
  frames_ = size / static_cast<uint32_t>(format.BlockAlign());
}

CHostSoundBuffer::~CHostSoundBuffer() {
  if (!device_) return;
  std::lock_guard<std::recursive_mutex> lock(device_->mutex_);
  auto& list = device_->buffers_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Every operation first lets the device render what is due with the old
// state, then changes the state under the mixer's lock. A buffer whose device
// went away keeps its state and is never heard.
#define ZAV_BUFFER_LOCK()                                  \
  if (device_) device_->CatchUp();                         \
  std::unique_lock<std::recursive_mutex> lock;             \
  if (device_) lock = std::unique_lock<std::recursive_mutex>(device_->mutex_)

bool CHostSoundBuffer::Write(uint32_t offset, const void* data, uint32_t size) {
  ZAV_BUFFER_LOCK();
  if (offset > data_.size() || size > data_.size() - offset) return false;
  if (size) std::memcpy(data_.data() + offset, data, size);
  return true;
}

void CHostSoundBuffer::Play(bool loop) {
  ZAV_BUFFER_LOCK();
  loop_ = loop;
  // loop_ is set before this test, so a call on a playing buffer changes only whether it loops;
  // position and notifications stay untouched.
  if (playing_ || frames_ == 0) return;
  playing_ = true;
  if ((position_ >> 32) == 0) {
    for (size_t i = 0; i < notifyOffsets_.size(); ++i) {
      if (notifyOffsets_[i] == 0 && notifyEvents_[i]) notifyEvents_[i]->Set();
    }
  }
}

void CHostSoundBuffer::Stop() {
  ZAV_BUFFER_LOCK();
  if (!playing_) return;
  playing_ = false;
  FireStop();
}

bool CHostSoundBuffer::IsPlaying() const {
  if (device_) device_->CatchUp();
  std::unique_lock<std::recursive_mutex> lock;
  if (device_) lock = std::unique_lock<std::recursive_mutex>(device_->mutex_);
  return playing_;
}

uint32_t CHostSoundBuffer::GetPosition() const {
  if (device_) device_->CatchUp();
  std::unique_lock<std::recursive_mutex> lock;
  if (device_) lock = std::unique_lock<std::recursive_mutex>(device_->mutex_);
  return static_cast<uint32_t>(position_ >> 32) * static_cast<uint32_t>(format_.BlockAlign());
}

void CHostSoundBuffer::SetPosition(uint32_t offset) {
  ZAV_BUFFER_LOCK();
  uint32_t frame = offset / static_cast<uint32_t>(format_.BlockAlign());
  // An offset at or past the end goes to the start, which keeps position_ within the frames
  // SampleAt may read. With 4-byte frames, offset 10 becomes frame 2 and GetPosition then gives 8.
  if (frame >= frames_) frame = 0;
  position_ = static_cast<uint64_t>(frame) << 32;
}

void CHostSoundBuffer::SetVolume(int mB) {
  ZAV_BUFFER_LOCK();
  volume_ = std::clamp(mB, kHostSilence, 0);
}

int CHostSoundBuffer::GetVolume() const {
  std::unique_lock<std::recursive_mutex> lock;
  if (device_) lock = std::unique_lock<std::recursive_mutex>(device_->mutex_);
  return volume_;
}

void CHostSoundBuffer::SetPan(int pan) {
  ZAV_BUFFER_LOCK();
  pan_ = std::clamp(pan, -10000, 10000);
}

int CHostSoundBuffer::GetPan() const {
  std::unique_lock<std::recursive_mutex> lock;
  if (device_) lock = std::unique_lock<std::recursive_mutex>(device_->mutex_);
  return pan_;
}

void CHostSoundBuffer::Set3DPosition(float x, float y, float z) {
  ZAV_BUFFER_LOCK();
  // A NaN kept here would spread through the distance into the pan, whose conversion to int would
  // be undefined.
  x_ = std::isfinite(x) ? x : 0.0f;
  y_ = std::isfinite(y) ? y : 0.0f;
  z_ = std::isfinite(z) ? z : 0.0f;
}

bool CHostSoundBuffer::SetNotifications(const std::vector<uint32_t>& offsets, const std::vector<CHostEvent*>& events) {
  ZAV_BUFFER_LOCK();
  if (offsets.size() != events.size()) return false;
  // All offsets are checked before anything is replaced, so a refused call leaves the earlier
  // notifications in force. The events are kept as bare pointers, not owned, and must live as long
  // as they are set here.
  for (uint32_t o : offsets) {
    if (o != kHostNotifyStop && o >= data_.size()) return false;
  }
  notifyOffsets_ = offsets;
  notifyEvents_ = events;
  return true;
}

#undef ZAV_BUFFER_LOCK

float CHostSoundBuffer::SampleAt(uint32_t frame, int channel) const {
  const uint8_t* p = data_.data() + static_cast<size_t>(frame) * static_cast<size_t>(format_.BlockAlign()) +
                     static_cast<size_t>(channel) * static_cast<size_t>(format_.bitsPerSample / 8);
  switch (format_.bitsPerSample) {
    case 8:
      return (static_cast<int>(p[0]) - 128) / 128.0f;
    case 16:
      return LeI16(p) / 32768.0f;
    case 24: {
      // The three bytes go to the top of the word so that the shift back down carries the sign: 00
      // 00 80 becomes -8388608, which is -1.0.
      int32_t v = static_cast<int32_t>((static_cast<uint32_t>(p[0]) << 8) | (static_cast<uint32_t>(p[1]) << 16) |
                                       (static_cast<uint32_t>(p[2]) << 24));
      return static_cast<float>(v >> 8) / 8388608.0f;
    }
    default: {
      return static_cast<float>(static_cast<double>(LeI32(p)) / 2147483648.0);
    }
  }
}

void CHostSoundBuffer::Notify(uint32_t fromByte, uint32_t toByte) {
  const uint32_t size = frames_ * static_cast<uint32_t>(format_.BlockAlign());
  for (size_t i = 0; i < notifyOffsets_.size(); ++i) {
    if (notifyOffsets_[i] == kHostNotifyStop || !notifyEvents_[i]) continue;
    // Offset 0 counts as the end, since the range leaves out fromByte and the wrap is where the
    // start comes round again. Going from 400 to 800, an event at 400 stays quiet and one at 800
    // fires, so adjoining ranges signal an offset once.
    const uint32_t o = notifyOffsets_[i] == 0 ? size : notifyOffsets_[i];
    if (fromByte < o && o <= toByte) notifyEvents_[i]->Set();
  }
}

void CHostSoundBuffer::FireStop() {
  for (size_t i = 0; i < notifyOffsets_.size(); ++i) {
    if (notifyOffsets_[i] == kHostNotifyStop && notifyEvents_[i]) notifyEvents_[i]->Set();
  }
}

void CHostSoundBuffer::MixInto(float* out, int frames, int outputRate) {
  if (!playing_ || frames_ == 0) return;
  const float gain = HostGainOfMillibels(volume_);
  float left = gain, right = gain;
  int pan = pan_;
  if (is3D_) {
    const float distance = std::sqrt(x_ * x_ + y_ * y_ + z_ * z_);
    const float fall = distance > 1.0f ? 1.0f / distance : 1.0f;
    left *= fall;
    right *= fall;
    // For a 3D buffer the direction replaces pan_. At x = 3, y = 0, z = 4 the distance is 5, the
    // gain falls to 0.2 and the pan is 600, which about halves the left side.
    pan = distance > 0.0f ? static_cast<int>(x_ / distance * kSidePanMillibels) : 0;
  }
  if (pan > 0) left *= HostGainOfMillibels(-pan);
  if (pan < 0) right *= HostGainOfMillibels(pan);

  // A 22050 Hz buffer moves half a frame, 0x80000000, for each output frame at 44100.
  const uint64_t step = (static_cast<uint64_t>(format_.samplesPerSecond) << 32) / static_cast<uint64_t>(outputRate);
  const uint64_t end = static_cast<uint64_t>(frames_) << 32;
  const uint32_t blockAlign = static_cast<uint32_t>(format_.BlockAlign());
  const bool stereo = format_.channels == 2;
  int i = 0;
  while (i < frames && playing_) {
    const uint32_t startFrame = static_cast<uint32_t>(position_ >> 32);
    while (i < frames) {
      const uint32_t frame = static_cast<uint32_t>(position_ >> 32);
      const float t = static_cast<float>(position_ & 0xFFFFFFFFu) * (1.0f / 4294967296.0f);
      // The last frame blends into the first when looping; played once, it blends with itself and
      // nothing past the end is read.
      const uint32_t next = frame + 1 < frames_ ? frame + 1 : (loop_ ? 0 : frame);
      const float l0 = SampleAt(frame, 0), l1 = SampleAt(next, 0);
      const float l = l0 + (l1 - l0) * t;
      float r = l;
      if (stereo) {
        const float r0 = SampleAt(frame, 1), r1 = SampleAt(next, 1);
        r = r0 + (r1 - r0) * t;
      }
      out[2 * i] += l * left;
      out[2 * i + 1] += r * right;
      position_ += step;
      ++i;
      if (position_ >= end) break;
    }
    if (position_ >= end) {
      Notify(startFrame * blockAlign, frames_ * blockAlign);
      if (loop_) {
        // The remainder keeps the overshoot, so the loop stays in time: with 100 frames and a step
        // of 2, frame 99 goes to 101 and on to 1.
        position_ %= end;
      } else {
        playing_ = false;
        position_ = 0;
        FireStop();
      }
    } else {
      Notify(startFrame * blockAlign, static_cast<uint32_t>(position_ >> 32) * blockAlign);
    }
  }
}

// ---------------------------------------------------------------------------

CHostSoundDevice::~CHostSoundDevice() {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  // Buffers still alive are cut loose, so their later calls and their destructors no longer reach
  // for this device's mutex.
  for (CHostSoundBuffer* b : buffers_) b->device_ = nullptr;
  buffers_.clear();
}

CHostSoundBuffer* CHostSoundDevice::CreateBuffer(const HostPcmFormat& format, uint32_t size, bool is3D) {
  if (!format.Valid() || size < static_cast<uint32_t>(format.BlockAlign())) return nullptr;
  CatchUp();
  auto* buffer = new CHostSoundBuffer(this, format, size, is3D);
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  buffers_.push_back(buffer);
  return buffer;
}

void CHostSoundDevice::SetMasterGain(float gain) {
  CatchUp();
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  master_ = std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : 1.0f;
}

float CHostSoundDevice::MasterGain() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return master_;
}

void CHostSoundDevice::Render(int16_t* out, int frames) {
  if (frames <= 0) return;
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  mix_.assign(static_cast<size_t>(frames) * 2, 0.0f);
  for (CHostSoundBuffer* b : buffers_) b->MixInto(mix_.data(), frames, kOutputRate);
  for (size_t i = 0; i < mix_.size(); ++i) {
    // Clipping comes after the sum and the master gain: two full-scale buffers give 65536, which
    // is held at 32767 instead of wrapping round.
    const float v = std::nearbyint(mix_[i] * master_ * 32768.0f);
    out[i] = static_cast<int16_t>(std::clamp(v, -32768.0f, 32767.0f));
  }
}

CHostSoundDevice* HostCreateSoundDevice() {
  const HostBackend& backend = HostCurrentBackend();
  return backend.createSoundDevice ? backend.createSoundDevice() : nullptr;
}
