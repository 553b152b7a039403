// The game object's sound: the device, the system volume, the music
// controller, the two system-sound channels used in turn, the voice and
// sound-effect channel sets and the waves they are loaded from; and the
// services that apply the player's switches and volumes before a sound is
// handed to them. Volumes are percents; a buffer's attenuation is
// (volume - 100) x 100 hundredths of a decibel.
#include <algorithm>
#include <cstdint>

#include "base/input/window_fit.h"
#include "base/sound/direct_sound_device.h"
#include "base/sound/movie_player.h"
#include "base/sound/music_control.h"
#include "base/sound/se_control.h"
#include "base/sound/sound_channel.h"
#include "base/sound/voice_control.h"
#include "base/sound/volume_mixer.h"
#include "base/sound/wave_buffer.h"
#include "core/command_args.h"
#include "core/game_call_back.h"
#include "core/game_lists.h"
#include "host/host_clock.h"
#include "host/host_sound.h"
#include "saves/common_system_file.h"

namespace {

// Volume 100 gives 0, 50 gives -5000 and 0 gives -10000, the level DirectSound takes as silence.
// Nothing is clamped here, so the caller bounds the volume where the range matters.
int Attenuation(int volume) { return (volume - 100) * 100; }

// Gives the channel a new buffer holding the wave's samples in the wave's own format. False for a
// missing channel, a wave without data or a failed Create, and the callers then leave the sound
// unplayed.
bool MakeBuffer(CSoundChannel* channel, const CWaveBuffer* wave) {
  if (!channel || !wave || !wave->Pcm() || wave->PcmSize() == 0) return false;
  const WaveFormat& f = wave->Format();
  return channel->Create(wave->Pcm(), wave->PcmSize(), f.channels, static_cast<int>(f.samplesPerSecond),
                         f.bitsPerSample) != 0;
}

}  // namespace

// --- creation and teardown --------------------------------------------------

void CGameCallBack::CreateSoundDevice() {
  // The order counts: the mixer takes the device at its construction, the format and 3D fields are
  // filled in before Create, and the movie player gets the DirectSound object after it.
  soundDevice_ = new CDirectSoundDevice();
  soundDevice_->Init(window_);
  volumeMixer_ = new CVolumeMixer(soundDevice_, setup_.masterVolumeFlag);
  // The movie fills the real window, which may differ from the game screen.
  moviePlayer_ = new CMoviePlayer(window_, systemFile_ ? systemFile_->movieOption : 0);
  moviePlayer_->aspectFit = setup_.movieAspectFit;
  WindowFit fit;
  if (windowFit_) fit = *windowFit_;
  // Width and height are replaced as a pair, so a window side is never mixed with a screen side: a
  // real size of 1920 x 0 on a 1280 x 720 screen becomes 1280 x 720.
  if (fit.realWidth <= 0 || fit.realHeight <= 0) {
    fit.realWidth = screenWidth_;
    fit.realHeight = screenHeight_;
  }
  if (fit.gameWidth <= 0 || fit.gameHeight <= 0) {
    fit.gameWidth = screenWidth_;
    fit.gameHeight = screenHeight_;
  }
  // Works on the sizes settled above; the fitted size is read back from the same struct below.
  GetAspectFitSize(&fit);
  moviePlayer_->windowWidth = moviePlayer_->clientWidth = fit.realWidth;
  moviePlayer_->windowHeight = moviePlayer_->clientHeight = fit.realHeight;
  moviePlayer_->fitWidth = fit.fitWidth;
  moviePlayer_->fitHeight = fit.fitHeight;
  // Without this flag the three format fields stay as the device has them.
  if (setup_.primaryFormatSetFlag) {
    soundDevice_->channels = setup_.soundChannel;
    soundDevice_->samplesPerSecond = setup_.samplingRate;
    soundDevice_->bitsPerSample = setup_.samplingBit;
  }
  // The player's switch in the system file wins over the game's setting. Without a system file the
  // setting alone decides.
  soundDevice_->is3D = systemFile_ && systemFile_->sound3DOff ? 0 : setup_.sound3DFlag;
  soundDevice_->Create();
  moviePlayer_->SetSoundDevice(soundDevice_->DirectSound());
}

// Needs CreateSoundDevice to have run, since the music, voice and effect controls and both system
// channels are built on its device.
void CGameCallBack::CreateSoundPlayers() {
  musicControl_ = new CMusicControl(soundDevice_);
  musicControl_->defaultFadeInTime = setup_.defaultMusicFadeInTime;
  musicControl_->defaultFadeOutTime = setup_.defaultMusicFadeOutTime;
  for (CSoundChannel*& c : systemSound_) {
    c = new CSoundChannel();
    c->Init(soundDevice_->DirectSound(), 0);
  }
  voiceControl_ = new CVoiceControl(soundDevice_, setup_.scriptVoiceExpand);
  seControl_ = new CSeControl(soundDevice_, setup_.scriptSoundExpand);
  sharedWave_ = new CWaveBuffer();
  // Without a sound list, or with a negative setting, nothing is loaded ahead and PlaySystemSe
  // loads each sound by name when it is asked for.
  const int count = lists_ && lists_->SystemSoundList() ? std::max(setup_.systemSoundLoadNumber, 0) : 0;
  if (count > 0) {
    systemSoundWaves_ = new CWaveBuffer*[count];
    systemSoundWaveCount_ = count;
    for (int n = 0; n < count; ++n) {
      systemSoundWaves_[n] = new CWaveBuffer();
      // A number without a name still gets its own empty wave, so that the index in the table
      // stays equal to the sound number.
      if (const char* name = lists_->SystemSoundName(n)) systemSoundWaves_[n]->LoadVaw("sys", name);
    }
  }
}

// Runs before DestroySoundDevice, because the players use its device. Each pointer is cleared, so
// a second call skips both waits and deletes nothing.
void CGameCallBack::DestroySoundPlayers() {
  // The music fades out on its workers before they are joined.
  if (seControl_) {
    StopBGM(-1);
    HostSleep(300);
  }
  delete voiceControl_;
  delete seControl_;
  voiceControl_ = nullptr;
  seControl_ = nullptr;
  for (CSoundChannel*& c : systemSound_) {
    if (c) c->Stop();
    delete c;
    c = nullptr;
  }
  // Noted before the pointer is cleared, as the wait at the end is made only if there was a music
  // controller.
  const bool hadMusic = musicControl_ != nullptr;
  delete musicControl_;
  musicControl_ = nullptr;
  delete sharedWave_;
  sharedWave_ = nullptr;
  if (hadMusic) HostSleep(300);
}

// The waves loaded ahead by CreateSoundPlayers are freed here, not with the players. The count
// goes back to 0 along with the table, so no later loop or bounds check reaches freed entries.
void CGameCallBack::DestroySoundDevice() {
  for (int n = 0; n < systemSoundWaveCount_; ++n) delete systemSoundWaves_[n];
  delete[] systemSoundWaves_;
  systemSoundWaves_ = nullptr;
  systemSoundWaveCount_ = 0;
  delete volumeMixer_;
  volumeMixer_ = nullptr;
  // A running movie stops before the device its sound goes to.
  if (moviePlayer_) moviePlayer_->Stop();
  delete moviePlayer_;
  moviePlayer_ = nullptr;
  delete soundDevice_;
  soundDevice_ = nullptr;
}

// --- accessors ----------------------------------------------------------------

CDirectSoundDevice* CGameCallBack::GetSoundDevice() { return soundDevice_; }
CMusicControl* CGameCallBack::GetMusicControl() { return musicControl_; }
CMoviePlayer* CGameCallBack::GetMoviePlayer() { return moviePlayer_; }

// --- system sounds ---------------------------------------------------------------

void CGameCallBack::PlayOnSystemChannel(int channel, const CWaveBuffer* wave, int volume, bool limit) {
  // The mask keeps the index at 0 or 1, the two channels there are.
  CSoundChannel* c = systemSound_[channel & 1];
  if (!c || !MakeBuffer(c, wave)) return;
  if (limit) volume = std::clamp(volume, 0, 100);
  // Set between making the buffer and Play, so the sound starts at its right volume.
  c->SetVolume(Attenuation(volume));
  c->Play(0);
}

// Parameter 201 alone can silence this call; parameter 208 does so only in games that set
// totalVolumeUseFlag. A call stopped by either leaves the channels and their turn as they were.
void CGameCallBack::PlaySystemSound(const char* name, int volume_offset) {
  if (setup_.totalVolumeUseFlag && GetSystemParam(208) == 0) return;
  if (GetSystemParam(201) == 0 || !sharedWave_) return;
  // Takes the other channel (1 - 0 = 1, 1 - 1 = 0), so the previous sound may ring out while this
  // one starts. Only the sound before that is cut off.
  lastSystemSound_ = 1 - lastSystemSound_;
  if (ChannelPlaying(systemSound_[lastSystemSound_])) systemSound_[lastSystemSound_]->Stop();
  if (!sharedWave_->LoadVaw("sys", name)) return;
  // With a volume of 80 an offset of 30 gives 100, not 110, and an offset of -90 gives 0.
  PlayOnSystemChannel(lastSystemSound_, sharedWave_, ClampedSum(GetSystemParam(101), volume_offset, 0, 100), true);
}

// Works as PlaySystemSound does, but under switch 202 and volume 102, with no offset.
void CGameCallBack::PlaySystemVoice(const char* name, int /*ignored*/, int keep_buffer) {
  if (setup_.totalVolumeUseFlag && GetSystemParam(208) == 0) return;
  if (GetSystemParam(202) == 0 || !sharedWave_) return;
  // A nonzero keep_buffer stays on the channel used last, so the new voice cuts off the sound
  // there instead of overlapping it.
  if (!keep_buffer) lastSystemSound_ = 1 - lastSystemSound_;
  if (ChannelPlaying(systemSound_[lastSystemSound_])) systemSound_[lastSystemSound_]->Stop();
  if (!sharedWave_->LoadVaw("sys", name)) return;
  PlayOnSystemChannel(lastSystemSound_, sharedWave_, GetSystemParam(102), true);
}

// Unlike the two calls above, this one stops both system channels, so the new sound is heard
// without either earlier one. A nonzero voice_kind puts it under the voice switch and volume
// instead of the sound ones.
void CGameCallBack::PlaySystemSe(int number, int voice_kind) {
  if (setup_.totalVolumeUseFlag && GetSystemParam(208) == 0) return;
  if (GetSystemParam(voice_kind ? 202 : 201) == 0 || !sharedWave_) return;
  if (ChannelPlaying(systemSound_[lastSystemSound_])) systemSound_[lastSystemSound_]->Stop();
  lastSystemSound_ = 1 - lastSystemSound_;
  if (ChannelPlaying(systemSound_[lastSystemSound_])) systemSound_[lastSystemSound_]->Stop();
  // By now both channels are silent, so a negative number serves as a plain stop while the
  // switches are on.
  if (number < 0) return;
  const char* name = lists_ ? lists_->SystemSoundName(number) : nullptr;
  const CWaveBuffer* wave = nullptr;
  // With 10 waves loaded ahead, number 9 comes from the table and number 10 is loaded by name into
  // the shared wave.
  if (number < systemSoundWaveCount_) {
    wave = systemSoundWaves_[number];
  } else {
    if (!name || !sharedWave_->LoadVaw("sys", name)) return;
    wave = sharedWave_;
  }
  int volume = GetSystemParam(101);
  if (voice_kind) {
    volume = GetSystemParam(102);
    if (setup_.enableButtonVoiceCharaVolume && name)
      volume = ClampedSum(volume, GetCharaVoiceVolume(name), INT32_MIN, INT32_MAX);
  }
  // The sum is taken as it comes; the buffer keeps its attenuation within
  // silence and full volume.
  PlayOnSystemChannel(lastSystemSound_, wave, volume, false);
}

// --- voices and channels -------------------------------------------------------------

int CGameCallBack::HandWaveToChannel(CSoundChannel* channel) { return MakeBuffer(channel, sharedWave_) ? 1 : 0; }

// Plays a voice again on voice channel 0, under the player's voice switches and the character's
// own switch. When one of these is off, a voice already playing there is left alone.
void CGameCallBack::ReplayVoice(const char* voice_name) {
  if (!voice_name || !voiceControl_ || !sharedWave_) return;
  if (GetSystemParam(202) == 0 || (setup_.totalVolumeUseFlag && GetSystemParam(208) == 0)) return;
  if (IsCharaVoiceOff(voice_name)) return;
  CSoundChannel* c = voiceControl_->Channel(0);
  // Stopped before loading, so a voice that cannot be found leaves the channel silent.
  c->Stop();
  // The CD is tried only when the pack does not have the voice.
  if (!sharedWave_->LoadPackVaw(voice_name) && !sharedWave_->LoadCDVaw(voice_name)) return;
  if (!HandWaveToChannel(c)) return;
  // A voice volume of 90 with a character value of -20 gives 70. It is applied once the new buffer
  // exists and before Play.
  voiceControl_->SetVolume(0, ClampedSum(GetSystemParam(102), GetCharaVoiceVolume(voice_name), 0, 100), 0);
  voiceControl_->ApplyParam(0);
  c->Play(0);
}

// Music and the two system channels play on.
void CGameCallBack::StopSeAndVoice() {
  if (seControl_) seControl_->StopAll();
  if (voiceControl_) voiceControl_->StopAll();
}

// What a load cut off plays again. The message screen asks for it at every
// entry, also when a wait enters it again: a sound still heard is left to
// play on, not started over.
void CGameCallBack::RestartChannelSounds() {
  if (seControl_) {
    for (int i = 0; i < seControl_->Count(); ++i) {
      const int32_t* p = seControl_->Param(i);
      // Only a channel marked as playing but no longer heard is started again.
      if (!p[CSoundChannelSet::kPlayingWord] || ChannelPlaying(seControl_->Channel(i))) continue;
      // Rebuilds the argument list ScriptSe takes from the channel's stored words, whose order
      // differs. Words 3 to 10 move up by one to places 4 to 11, the last of the twelve.
      int args[12] = {};
      args[0] = p[1];
      args[1] = i;
      args[2] = p[2];
      args[3] = p[0];
      for (int k = 3; k <= 10; ++k) args[k + 1] = p[k];
      ScriptSe(12, args);
    }
  }
  if (voiceControl_) {
    // Bounded by both counts, because voiceSlot is indexed by the same number as the channels.
    for (int i = 0; i < voiceControl_->Count() && i < ScriptLevelState::kVoiceChannels; ++i) {
      if (voiceControl_->Param(i)[CSoundChannelSet::kPlayingWord] && script_.voiceSlot[i][0] &&
          !ChannelPlaying(voiceControl_->Channel(i)))
        LoadScriptVoice(i);
    }
  }
}

// --- volumes -------------------------------------------------------------------------

int CGameCallBack::ApplyVolumeSwitch(int number) {
  // Tells the caller whether the parameter is on (1) or zero (0). Only number 102 also sets a
  // device volume, and only when the value differs from the one set last.
  const int value = GetSystemParam(number);
  if (value == 0) return 0;
  if (number != 102 || value == deviceVoiceVolume_) return 1;
  if (GetWindowNumberSetting()) {
    if (soundDevice_ && soundDevice_->DirectSound())
      soundDevice_->DirectSound()->SetMasterGain(HostGainOfMillibels(value * 100 - 10000));
  } else if (volumeMixer_) {
    // Scales percent to the range 0..65535: 80 gives 52428. The product is taken in 64 bits so
    // that a large value cannot overflow.
    volumeMixer_->SetVolume(static_cast<int>(static_cast<int64_t>(value) * 65535 / 100), 1);
  }
  deviceVoiceVolume_ = value;
  return 1;
}

// --- music ---------------------------------------------------------------------------

namespace {

// The music volume with a change applied: 1..100 (-9999: no change).
int MusicVolume(int base, int offset) {
  // The lower bound is 1, so a base of 30 with an offset of -50 gives 1 and a change never brings
  // the music to 0. An unchanged base is returned without clamping.
  if (offset == -9999) return base;
  return ClampedSum(offset, base, 1, 100);
}

}  // namespace

// Does not look at the music switches; PlayBGM checks them before it calls this.
void CGameCallBack::StartMusic(const char* name, int loop, int volume_offset, int fade, int option) {
  if (!musicControl_ || !name) return;
  musicControl_->PlayMusic(name, loop, MusicVolume(GetSystemParam(100), volume_offset), fade, option);
}

void CGameCallBack::PlayBGM(int number, int loop, int volume_offset, int fade, int option) {
  // Counted before the switches are read, so a piece counts even when the player has music off.
  if (setup_.allMusicSetFlag && systemFile_ && number >= 0) systemFile_->CountMusicPlay(number);
  if (const char* name = GetMusicName(number)) {
    const bool off =
        GetSystemParam(200) == 0 || (setup_.totalVolumeUseFlag && GetSystemParam(208) == 0);
    if (off) {
      // With music off no piece is started, but the volume is still brought up to date.
      if (musicControl_) musicControl_->SetVolume(MusicVolume(GetSystemParam(100), volume_offset));
    } else {
      StartMusic(name, loop, volume_offset, fade, option);
    }
  }
  // Recorded also when music is off or the number has no name: this is the piece asked for, not
  // the one heard.
  script_.musicNumber = number;
  rememberedMusic_ = number;
  rememberedMusicLoop_ = loop;
}

// Marks "no music" as -1 in both places; the remembered loop setting is left as it was.
void CGameCallBack::StopBGM(int fade) {
  if (musicControl_) musicControl_->StopMusic(fade);
  script_.musicNumber = -1;
  rememberedMusic_ = -1;
}

int CGameCallBack::SearchBgmNumber(const char* name) { return lists_ && name ? lists_->SearchBgmNumber(name) : -1; }
