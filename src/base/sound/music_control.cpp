/*
 * Alternates music between two streams, each with a worker of its own that takes the commands sent
 * here. PlayMusic fades out the current stream, makes the other one current and starts the new
 * piece on it; StopMusic and SetVolume act on the current stream. Without a sound output both
 * streams stay null and PlayMusic returns 0.
 */
#include "base/sound/music_control.h"

#include "base/sound/direct_sound_device.h"
#include "base/sound/music_stream.h"

CMusicControl::CMusicControl(CDirectSoundDevice* device) {
  if (!device || !device->DirectSound()) return;
  streams_[0] = new CMusicStream(device->DirectSound(), 0);
  streams_[1] = new CMusicStream(device->DirectSound(), 1);
}

CMusicControl::~CMusicControl() {
  // Each stream's worker ends and is joined before its buffers go.
  delete streams_[0];
  delete streams_[1];
}

void CMusicControl::FadeOutCurrent(int fadeOutTime) {
  CMusicStream* s = streams_[current_];
  if (!s || !s->HasThread()) return;
  if (fadeOutTime == -1) fadeOutTime = defaultFadeOutTime;
  if (fadeOutTime != 0) {
    // Negative times other than -1 keep the fade time the stream already has.
    if (fadeOutTime > 0) s->requestedFadeOutTime = fadeOutTime;
    s->SendCommand(CMusicStream::kFadeOut);
  } else {
    s->SendCommand(CMusicStream::kStop);
  }
}

int CMusicControl::PlayMusic(const char* name, int loops, int volume, int fadeInTime, int fadeOutTime) {
  if (!streams_[0]) return 0;
  FadeOutCurrent(fadeOutTime);
  current_ = 1 - current_;
  CMusicStream* s = streams_[current_];
  if (fadeInTime == -1) fadeInTime = defaultFadeInTime;
  // Set before Play, because the worker takes the volume over when it starts the piece.
  s->pendingVolume = volume;
  s->pendingFlag = 1;
  volume_ = volume;
  return s->Play(name, loops, fadeInTime != 0, fadeInTime);
}

void CMusicControl::StopMusic(int fadeOutTime) { FadeOutCurrent(fadeOutTime); }

void CMusicControl::SetVolume(int volume) {
  volume_ = volume;
  CMusicStream* s = streams_[current_];
  if (!s) return;
  s->requestedVolume = volume;
  s->SendCommand(CMusicStream::kSetVolume);
}
