/*
 * Create builds and fills the buffer and sets ready_ only once the data is in, so Play, SetVolume
 * and Stop do nothing for a half-made channel. Init must give the device first, as Create fails
 * without one. KeepPosition just stores values, and Play hands them to the buffer.
 */
#include "base/sound/sound_channel.h"

#include "host/host_dialog.h"
#include "host/host_sound.h"

void CSoundChannel::Init(CHostSoundDevice* directSound, int is3D) {
  Release();
  size_ = 0;
  channels_ = samplesPerSecond_ = bitsPerSample_ = 0;
  x_ = y_ = z_ = 0;
  secondX_ = secondY_ = secondZ_ = 0;
  extra_ = 0;
  directSound_ = directSound;
  is3D_ = is3D ? 1 : 0;
}

// 0.5 gives 50 and -0.5 gives -49, because -49.5 is cut toward zero.
int CSoundChannel::PanOf(float x) { return static_cast<int>(x * 100.0f + 0.5f); }

int CSoundChannel::Create(const void* data, uint32_t size, int channels, int samplesPerSecond, int bitsPerSample) {
  if (!directSound_) {
    ready_ = 0;
    return 0;
  }
  // Keeps whole frames of 16-bit stereo: 4,103 bytes become 4,100.
  size &= ~3u;
  Release();
  HostPcmFormat format{channels, samplesPerSecond, bitsPerSample};
  buffer_ = directSound_->CreateBuffer(format, size, is3D_ != 0);
  if (!buffer_) return 0;
  size_ = size;
  channels_ = channels;
  samplesPerSecond_ = samplesPerSecond;
  bitsPerSample_ = bitsPerSample;
  // After a failed write the buffer stays but ready_ is 0, so Play ignores it and the next Release
  // deletes it.
  if (!buffer_->Write(0, data, size)) {
    HostDebugOutput("cant lock!!!");
    return 0;
  }
  ready_ = 1;
  // The play cursor starts at 0 and the buffer at the centre; the kept
  // position is applied by Play.
  buffer_->SetPosition(0);
  if (is3D_) {
    buffer_->Set3DPosition(0, 0, 0);
  } else {
    buffer_->SetPan(0);
  }
  return 1;
}

void CSoundChannel::Play(int loop) {
  if (!ready_) return;
  // Replaces a position given straight to SetPosition since the last Play.
  SetPosition(x_, y_, z_);
  buffer_->Play(loop != 0);
}

void CSoundChannel::SetPosition(float x, float y, float z) {
  if (!buffer_) return;
  if (is3D_) {
    buffer_->Set3DPosition(x, y, z);
  } else {
    buffer_->SetPan(PanOf(x));
  }
}

void CSoundChannel::KeepPosition(float x, float y, float z) {
  x_ = x;
  y_ = y;
  z_ = z;
}

void CSoundChannel::KeepSecondVector(float x, float y, float z, int extra) {
  secondX_ = x;
  secondY_ = y;
  secondZ_ = z;
  extra_ = extra;
}

void CSoundChannel::SetVolume(int millibels) {
  if (ready_ && buffer_) buffer_->SetVolume(millibels);
}

void CSoundChannel::Stop() {
  if (ready_ && buffer_) buffer_->Stop();
}

void CSoundChannel::Release() {
  if (buffer_) {
    if (ready_) buffer_->Stop();
    delete buffer_;
  }
  buffer_ = nullptr;
  ready_ = 0;
}
