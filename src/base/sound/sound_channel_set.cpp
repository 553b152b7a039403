/*
 * Runs a row of sound channels, each with a parameter record, a fade and a heard flag. FillParam
 * writes a record, ApplyParam hands its positions to the channel and Play starts the sound. Play,
 * Stop and SetVolume set up fades; Calcu, given the milliseconds passed, moves the levels and
 * notices sounds that have faded out or run to their end. Fade times are in tenths of a second, so
 * 20 makes a total of 2,000 ms.
 */
#include "base/sound/sound_channel_set.h"

#include <algorithm>

#include "base/sound/direct_sound_device.h"
#include "base/sound/sound_channel.h"
#include "host/host_sound.h"

CSoundChannelSet::CSoundChannelSet(CDirectSoundDevice* device, int count, int tableLength, const int* expansion,
                                   const std::vector<int>& is3D)
    : device_(device),
      count_(count),
      tableLength_(tableLength),
      expansion_(static_cast<size_t>(count), 0),
      params_(static_cast<size_t>(tableLength) * kParamWords, 0),
      fades_(static_cast<size_t>(tableLength)),
      heard_(static_cast<size_t>(count), 0) {
  // Without a device the channels still exist, but Create fails on them. The is3D list must hold
  // an entry for each channel.
  for (int i = 0; i < count; ++i) {
    auto* c = new CSoundChannel();
    c->Init(device ? device->DirectSound() : nullptr, is3D[static_cast<size_t>(i)]);
    channels_.push_back(c);
    if (expansion) expansion_[static_cast<size_t>(i)] = expansion[i];
  }
}

CSoundChannelSet::~CSoundChannelSet() {
  for (CSoundChannel* c : channels_) delete c;  // stops a ready sound first
}

CSoundChannel* CSoundChannelSet::Channel(int index) const {
  return Valid(index) ? channels_[static_cast<size_t>(index)] : nullptr;
}

int32_t* CSoundChannelSet::Param(int index) {
  return Valid(index) ? params_.data() + static_cast<size_t>(index) * kParamWords : nullptr;
}

int CSoundChannelSet::Expansion(int index) const { return Valid(index) ? expansion_[static_cast<size_t>(index)] : 0; }

const CSoundChannelSet::Fade* CSoundChannelSet::FadeOf(int index) const {
  return Valid(index) ? &fades_[static_cast<size_t>(index)] : nullptr;
}

int CSoundChannelSet::Argument(int argumentCount, const int* arguments, int k) {
  return (arguments && k < argumentCount) ? arguments[k] : 0;
}

void CSoundChannelSet::FillParam(int index, int soundNumber, int volumeWord, int argumentCount, const int* arguments) {
  int32_t* p = Param(index);
  if (!p) return;
  // Positions and the second vector come as bytes: 128..255 are negative.
  auto byteArg = [&](int k) {
    const int v = Argument(argumentCount, arguments, k);
    return (v >= 128 && v <= 255) ? v - 256 : v;
  };
  p[0] = Argument(argumentCount, arguments, 3);
  p[1] = soundNumber;
  p[2] = volumeWord;
  p[3] = byteArg(4);
  p[4] = byteArg(5);
  p[5] = byteArg(6);
  p[6] = Argument(argumentCount, arguments, 7);
  p[7] = byteArg(8);
  p[8] = byteArg(9);
  p[9] = byteArg(10);
  p[10] = Argument(argumentCount, arguments, 11);
}

void CSoundChannelSet::ApplyParam(int index) {
  CSoundChannel* c = Channel(index);
  if (!c) return;
  const int32_t* p = Param(index);
  // Records hold tenths: an argument of 200 was stored as -56 and becomes -5.6 here.
  c->KeepPosition(p[3] * 0.1f, p[4] * 0.1f, p[5] * 0.1f);
  if (p[6] > 0) c->KeepSecondVector(p[7] * 0.1f, p[8] * 0.1f, p[9] * 0.1f, p[10]);
}

void CSoundChannelSet::Play(int index, int loop, int fadeTime) {
  CSoundChannel* c = Channel(index);
  if (!c) return;
  Fade& f = fades_[static_cast<size_t>(index)];
  f.total = fadeTime * 100;
  // The fade rises to the target left by SetVolume, so the volume must be set before a fading
  // Play. After Stop the target is 0, and the next Calcu would stop the sound.
  if (fadeTime > 0) {
    c->SetVolume(-10000);
    f.start = 0;
    f.elapsed = 0;
  }
  c->Play(loop);
  Param(index)[kPlayingWord] = 1;
  // A sound that did not start is not watched for its end, so its playing word stays 1 until a
  // stop or a fade to 0 clears it.
  heard_[static_cast<size_t>(index)] = c->Buffer() && c->Buffer()->IsPlaying() ? 1 : 0;
}

int CSoundChannelSet::LevelReached(const Fade& f) const {
  // From 0 to 80 over 2,000 ms, 500 ms in gives 20. With no fade running the level is the target.
  if (f.total > 0 && f.elapsed >= 0 && f.elapsed < f.total) {
    const int64_t level = f.start + static_cast<int64_t>(f.elapsed) * (f.target - f.start) / f.total;
    return static_cast<int>(std::clamp<int64_t>(level, 0, 100));
  }
  return f.target;
}

void CSoundChannelSet::Stop(int index, int /*ignored*/, int fadeTime) {
  CSoundChannel* c = Channel(index);
  if (!c) return;
  Fade& f = fades_[static_cast<size_t>(index)];
  const int from = fadeTime != 0 ? LevelReached(f) : f.target;
  f.start = from;
  f.target = 0;
  f.elapsed = 0;
  f.total = fadeTime * 100;
  // With a fade the buffer plays on until Calcu brings it to 0, though the record says stopped at
  // once.
  if (fadeTime == 0) c->Stop();
  Param(index)[kPlayingWord] = 0;
  heard_[static_cast<size_t>(index)] = 0;
}

void CSoundChannelSet::StopAll() {
  for (int i = 0; i < count_; ++i) {
    channels_[static_cast<size_t>(i)]->Stop();
    // The target stays, unlike in Stop, so a later fading Play can still rise to it.
    fades_[static_cast<size_t>(i)].total = 0;
    Param(i)[kPlayingWord] = 0;
    heard_[static_cast<size_t>(i)] = 0;
  }
}

void CSoundChannelSet::SetVolume(int index, int volume, int fadeTime) {
  CSoundChannel* c = Channel(index);
  if (!c) return;
  Fade& f = fades_[static_cast<size_t>(index)];
  // A new fade starts where the running one is, not at its target, so the
  // level does not jump.
  const int from = LevelReached(f);
  f.elapsed = 0;
  f.total = fadeTime * 100;
  if (fadeTime == 0) {
    // Level 100 gives 0 and level 80 gives -2,000, which is -20 dB.
    c->SetVolume(volume * 100 - 10000);
  } else {
    f.start = from;
  }
  f.target = volume;
}

void CSoundChannelSet::Calcu(int milliseconds) {
  for (int i = 0; i < count_; ++i) {
    uint8_t& heard = heard_[static_cast<size_t>(i)];
    const CSoundChannel* sound = channels_[static_cast<size_t>(i)];
    // Comes before the fade test, so that a sound that ended by itself is noticed without a fade
    // too.
    if (heard && !(sound->Buffer() && sound->Buffer()->IsPlaying())) {
      heard = 0;
      Param(i)[kPlayingWord] = 0;
    }
    Fade& f = fades_[static_cast<size_t>(i)];
    if (f.total <= 0) continue;
    f.elapsed += milliseconds;
    int64_t elapsed = f.elapsed;
    const int64_t total = f.total;
    // Cutting the last step to the total lands on the target: 2,050 of 2,000 ms gives 80, not 82.
    if (elapsed >= total) {
      elapsed = total;
      f.total = 0;
    }
    const int64_t level = std::clamp<int64_t>(f.start + (f.target - f.start) * elapsed / total, 0, 100);
    CSoundChannel* c = channels_[static_cast<size_t>(i)];
    c->SetVolume(static_cast<int>(level) * 100 - 10000);
    // The target test spares a fade-in, whose level starts at 0. A fade to 0 begun by SetVolume
    // stops the sound as well, while volume 0 without a fade leaves it playing.
    if (level == 0 && f.target <= 0) {
      c->Stop();
      f.total = 0;
      Param(i)[0] = 0;
      Param(i)[kPlayingWord] = 0;
      heard_[static_cast<size_t>(i)] = 0;
    }
  }
}
