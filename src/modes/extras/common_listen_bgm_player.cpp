#include "modes/extras/common_listen_bgm_player.h"

#include "base/sound/music_control.h"
#include "base/sound/music_stream.h"

CMusicStream* CCommonListenBGMPlayer::Stream() const {
  CMusicControl* c = Control();
  return c ? c->Current() : nullptr;
}

void CCommonListenBGMPlayer::PlayMusic(const char* name, int loops, int volume, int fadeIn, int fadeOut) {
  if (CMusicControl* c = Control()) c->PlayMusic(name, loops, volume, fadeIn, fadeOut);
}

void CCommonListenBGMPlayer::StopMusic() {
  if (CMusicControl* c = Control()) c->StopMusic(-1);
}

void CCommonListenBGMPlayer::SetVolume(int volume) {
  if (CMusicControl* c = Control()) c->SetVolume(volume);
}

bool CCommonListenBGMPlayer::Pause() { return Send(CMusicStream::kPause); }

bool CCommonListenBGMPlayer::Resume() { return Send(CMusicStream::kResume); }

bool CCommonListenBGMPlayer::QueryPlaying() {
  CMusicStream* s = Stream();
  if (!s || !s->HasThread()) return false;
  // Without an answer the stored one belongs to an earlier query (or to
  // none): the room is told the music still plays and goes on as it was.
  if (!s->SendCommand(CMusicStream::kQueryPlaying)) return true;
  return s->answerPlaying != 0;
}

void CCommonListenBGMPlayer::SendVolume(int volume) {
  CMusicStream* s = Stream();
  if (!s) return;
  s->requestedVolume = volume;
  s->SendCommand(CMusicStream::kSetVolume);
}

bool CCommonListenBGMPlayer::Send(int k) {
  CMusicStream* s = Stream();
  return s && s->SendCommand(k);
}
