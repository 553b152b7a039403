// Music, sound-effect and voice commands of the script. They keep what the
// game records (heard music and voices, the current music, the voice name of
// each channel) and hand the sounds to the channels and the music controller
// after the player's switches and volumes. Without the sound objects nothing
// plays and a voice counts as not loaded.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/sound/music_control.h"
#include "base/sound/music_stream.h"
#include "base/sound/se_control.h"
#include "base/sound/sound_channel.h"
#include "base/sound/voice_control.h"
#include "base/sound/wave_buffer.h"
#include "core/command_args.h"
#include "core/common_general.h"
#include "core/game_call_back.h"
#include "core/game_lists.h"
#include "core/story_screens.h"
#include "host/host_dialog.h"
#include "host/host_sound.h"
#include "core/game_text_names.h"
#include "saves/common_system_file.h"

namespace {

// A channel's volume from a setting and its change: 0..100, and 1 for the
// change -101 (quiet, but not switched off).
int ChannelVolume(int setting, int change) { return change == -101 ? 1 : ClampedSum(setting, change, 0, 100); }

}  // namespace

// Gives -1 when there is no name or no list, so ScriptVoice marks a voice as heard only for a
// result of 0 or more.
int CGameCallBack::VoiceCharacter(const char* name) {
  if (!name || !lists_) return -1;
  return lists_->CharaNumber(name);
}

// Script numbers count from 1, the kept ones from 0: a1 = 5 is recorded and played as music 4. The
// values -1 and -2 are not music but stop and volume change.
void CGameCallBack::ScriptMusic(int count, const int* args) {
  const int a1 = Arg(count, args, 0, 0);
  const int a2 = Arg(count, args, 1, 0);
  if (a1 > 0) {
    if ((!SkippingScreen() || setup_.mustSetMusicFlag) && systemFile_) systemFile_->CountMusicPlay(a1 - 1);
    script_.musicNumber = a1 - 1;
    script_.musicArgument = a2;
  }
  // The number and argument are recorded above this return, so a skipped passage still leaves the
  // current music known although nothing was started.
  if (SkippingScreen()) return;
  if (a1 == -1) {
    StopBGM(count >= 2 ? a2 : -1);
  } else if (a1 == -2) {
    // The script gives a change to the player's setting, not a level: a change of -30 on a setting
    // of 80 plays at 50. The lower bound is 1, so this command never takes the music down to 0.
    if (count >= 2 && musicControl_) musicControl_->SetVolume(ClampedSum(a2, GetSystemParam(100), 1, 100));
  } else if (GetSystemParam(200)) {
    PlayBGM(a1 - 1, a2, Arg(count, args, 2, -9999), Arg(count, args, 3, -1), Arg(count, args, 4, -1));
  } else {
    script_.musicNumber = a1 - 1;
  }
}

void CGameCallBack::ScriptSe(int count, const int* args) {
  const int a1 = Arg(count, args, 0, -1);
  const int channel = Arg(count, args, 1, 0);
  // The fade time holds for one command only. It is taken and cleared before the first return, so
  // a command that plays nothing cannot leave it to a later sound.
  const int fade = script_.nextSeFadeTime;
  script_.nextSeFadeTime = 0;
  CSoundChannel* c = seControl_ ? seControl_->Channel(channel) : nullptr;
  if (!c) return;
  if (a1 == -1) seControl_->Stop(channel, 0, fade);
  // While skipping, the sound is cut without a fade and its play words are cleared, unless script
  // switch 0 is set. A stop command comes through here too, after its own Stop above.
  if ((script_.fastForward || GetShiftSkip()) && !scriptSwitch_[0]) {
    if (ChannelPlaying(c)) c->Stop();
    int32_t* p = seControl_->Param(channel);
    p[CSoundChannelSet::kPlayingWord] = 0;
    p[0] = 0;
    return;
  }
  if (a1 == -1) return;
  // The parameters are stored before the player's switches are looked at, so the channel knows its
  // sound even when it is not played now.
  seControl_->SetParam(channel, a1, count, args);
  if (setup_.totalVolumeUseFlag && GetSystemParam(208) == 0) return;
  if (GetSystemParam(201) == 0 || !sharedWave_ || !lists_) return;
  seControl_->ApplyParam(channel);
  const int32_t* p = seControl_->Param(channel);
  // With a setting of 80, a kept change of -30 gives 50 and -90 gives 0, while the special change
  // -101 gives 1.
  const int volume = ChannelVolume(GetSystemParam(101), p[2]);
  const char* name = lists_->SeName(a1);
  // The wave is loaded before the channel is stopped: when loading fails, the sound already
  // running there goes on.
  if (!name || !sharedWave_->LoadVaw("se", name)) return;
  c->Stop();
  if (!HandWaveToChannel(c)) return;
  seControl_->SetVolume(channel, volume, fade);
  seControl_->Play(channel, p[0], fade);
}

// Compares the given name with the special names once and keeps the answer. A negative cache means
// not compared yet, so a changed name counts only after the cache has been made negative again.
int CGameCallBack::IsSpecialVoiceName() {
  if (specialVoiceCache_ < 0) {
    specialVoiceCache_ = 0;
    const char* given = textNames_ ? textNames_->GivenNameTag() : nullptr;
    for (int i = 0; given && specialVoiceNames_ && i < specialVoiceNameCount_; ++i)
      if (std::strcmp(given, specialVoiceNames_[i]) == 0) specialVoiceCache_ = 1;
  }
  return specialVoiceCache_;
}

void CGameCallBack::ScriptVoice(int count, const int* args, int extra) {
  char name[256] = {};
  if (script_.voiceName) {
    // The copy is cut at 255 bytes and stays terminated, as the array starts zeroed. The variant
    // adds 49 to the fourth character, which turns a digit into a letter: '0' becomes 'a', '2'
    // becomes 'c'.
    std::strncpy(name, script_.voiceName, sizeof(name) - 1);
    // The name-call variant: only a name that has a fourth character.
    if (extra && std::strlen(name) >= 4 && IsSpecialVoiceName()) name[3] = static_cast<char>(name[3] + 49);
  }
  // The pointer points into the script: it is not kept past the command.
  script_.voiceName = nullptr;
  const bool named = name[0] != '\0';
  const int a1 = Arg(count, args, 0, -1);
  const int channel = Arg(count, args, 1, 0);
  // The channel indexes voiceSlot further down, so it is checked before anything is recorded; the
  // one-time fade is dropped here as well.
  if (channel < 0 || channel >= ScriptLevelState::kVoiceChannels) {
    script_.nextVoiceFadeTime = 0;
    return;
  }
  if (a1 != -1 && named) {
    // The line the voice belongs to is the next one the backlog takes.
    if (channel < 2)
      if (CBackLogHistory* log = BackLogScreen()) log->SetLineVoice(name);
    const int character = VoiceCharacter(name);
    if (character >= 0 && systemFile_ &&
        (setup_.mustSetVoiceFlag || (!script_.fastForward && !optionOff_ && !shiftSkip_)))
      systemFile_->SetVoiceFlag(character);
  }
  // Channels 0 and 1 can always be stopped by skipping; the higher ones only when the setup does
  // not protect them.
  const bool stoppable = channel < 2 || !setup_.seVoiceDontStopFlag;
  const int fade = script_.nextVoiceFadeTime;
  CSoundChannel* c = voiceControl_ ? voiceControl_->Channel(channel) : nullptr;
  if (stoppable && c && (script_.fastForward || shiftSkip_) && !scriptSwitch_[0]) {
    if (ChannelPlaying(c)) voiceControl_->Stop(channel, 0, fade);
    if (channel >= 2 && setup_.skipToScriptVoiceStopFlag && c->IsReady()) c->Release();
  }
  // Fast forward ends here, after the backlog, the heard flag and the stop, so the channel's slot
  // and the sync values stay as they were.
  if (script_.fastForward) {
    script_.nextVoiceFadeTime = 0;
    return;
  }
  bool wanted = true;
  if (shiftSkip_ && !scriptSwitch_[0] && stoppable)
    wanted = GetSystemParam(2) != 1 && !IsMessageRead(script_.lastMessageNumber, -1);
  // A voice that will not be heard leaves the message its default wait.
  if (noVoiceIsDefaultWait_) {
    // Channels 0 and 1 follow switch 202, the others 204; switch 208 counts only when the setup
    // uses a total volume.
    const bool groupOff = GetSystemParam(channel < 2 ? 202 : 204) == 0 ||
                          (setup_.totalVolumeUseFlag && GetSystemParam(208) == 0);
    if (groupOff || (a1 != -1 && named && IsCharaVoiceOff(name))) wanted = false;
  }
  if (wanted && a1 == -1) {
    if (c) voiceControl_->Stop(channel, 0, fade);
  } else if (wanted && named) {
    if (voiceControl_) voiceControl_->SetParam(channel, a1, GetCharaVoiceVolume(name), count, args);
    // The 7000 stands until a voice is really loaded; then its own length replaces it below. A
    // voice that fails to load therefore keeps 7000.
    if (channel < 2) {
      voiceSyncFlag_ = 1;
      voiceSyncTime_ = 7000;
    }
    char* slot = script_.voiceSlot[channel];
    std::memset(slot, 0, ScriptLevelState::kSlotBytes);
    std::memcpy(slot, name, std::min<size_t>(std::strlen(name), ScriptLevelState::kSlotBytes - 2));
    // LoadScriptVoice reads both the slot and nextVoiceFadeTime, so the slot is filled before the
    // call and the fade time is cleared only after it.
    if (LoadScriptVoice(channel) && channel < 2) voiceSyncTime_ = script_.voiceLength;
  }
  script_.nextVoiceFadeTime = 0;
}

// Returns 1 as soon as the wave is loaded, even if a switch keeps it silent, so that the caller
// can use its length. The channel is stopped before loading, so a failed load leaves it quiet,
// unlike in ScriptSe.
int CGameCallBack::LoadScriptVoice(int channel) {
  CSoundChannel* c = voiceControl_ ? voiceControl_->Channel(channel) : nullptr;
  if (!c || !sharedWave_ || channel >= ScriptLevelState::kVoiceChannels) return 0;
  const char* name = script_.voiceSlot[channel];
  c->Stop();
  if (!sharedWave_->LoadPackVaw(name) && !sharedWave_->LoadCDVaw(name)) {
    if (setup_.loadVoiceErrorPrintFlag == 1) {
      HostMessageBox("Error LoadVoice", name);
    } else if (setup_.loadVoiceErrorPrintFlag == 2) {
      char line[320];
      std::snprintf(line, sizeof(line), "Err LoadVoice:%s", name);
      HostDebugOutput(line);
    }
    return 0;
  }
  // The length is in milliseconds: 176400 bytes at 88200 bytes per second give 2000. The product
  // is formed in 64 bits because 1000 times a size above about 4 MB no longer fits in 32. A rate
  // of 0 gives length 0.
  const uint32_t perSecond = sharedWave_->Format().averageBytesPerSecond;
  script_.voiceLength =
      perSecond ? static_cast<int>(static_cast<uint64_t>(sharedWave_->PcmSize()) * 1000 / perSecond) : 0;
  if (!HandWaveToChannel(c)) return 1;
  const bool group = GetSystemParam(channel < 2 ? 202 : 204) != 0;
  const bool all = !setup_.totalVolumeUseFlag || GetSystemParam(208) != 0;
  if (group && all && !IsCharaVoiceOff(name)) {
    const int32_t* p = voiceControl_->Param(channel);
    const int fade = script_.nextVoiceFadeTime;
    voiceControl_->ApplyParam(channel);
    voiceControl_->SetVolume(channel, ChannelVolume(GetSystemParam(channel < 2 ? 102 : 104), p[2]), fade);
    voiceControl_->Play(channel, p[0], fade);
    scriptVoiceLeft_ = script_.voiceLength;
  }
  return 1;
}

// Acts only on a channel that is playing, but uses up the fade time in any case.
void CGameCallBack::SetSeVolume(int count, const int* args) {
  const int channel = Arg(count, args, 0, 0), change = Arg(count, args, 1, 0);
  const int fade = script_.nextSeFadeTime;
  script_.nextSeFadeTime = 0;
  if (script_.fastForward || !seControl_ || !ChannelPlaying(seControl_->Channel(channel))) return;
  seControl_->SetVolume(channel, ChannelVolume(GetSystemParam(101), change), fade);
  // Word 2 keeps the change, not the resulting volume, since ScriptSe adds the word to the
  // player's setting again.
  seControl_->Param(channel)[2] = change;
}

void CGameCallBack::SetVoiceVolume(int count, const int* args) {
  const int channel = Arg(count, args, 0, 0);
  const int fade = script_.nextVoiceFadeTime;
  script_.nextVoiceFadeTime = 0;
  if (script_.fastForward || !voiceControl_ || !ChannelPlaying(voiceControl_->Channel(channel))) return;
  if (channel >= ScriptLevelState::kVoiceChannels) return;
  const int change = Arg(count, args, 1, 0);
  // The change and the character's own volume are added without narrowing; ChannelVolume limits
  // the result. A change of -20 and a character volume of -10 on a setting of 90 play at 60. The
  // mark -101 passes unsummed, or it would lose its meaning.
  const int total =
      change == -101 ? -101 : ClampedSum(change, GetCharaVoiceVolume(script_.voiceSlot[channel]), INT32_MIN, INT32_MAX);
  voiceControl_->SetVolume(channel, ChannelVolume(GetSystemParam(channel < 2 ? 102 : 104), total), fade);
  voiceControl_->Param(channel)[2] = total;
}

void CGameCallBack::SetMusicVolume(int count, const int* args) {
  if (!musicControl_) return;
  const int volume = ClampedSum(Arg(count, args, 0, 0), GetSystemParam(100), 1, 100);
  const int fade = Arg(count, args, 1, 0);
  CMusicStream* s = musicControl_->Current();
  // A fade needs a current stream with a running thread to carry it out; otherwise the volume is
  // set at once.
  if (fade <= 0 || !s || !s->HasThread()) {
    musicControl_->SetVolume(volume);
    return;
  }
  // Target and time are in place before the command is sent, because the stream works from them
  // once it takes the command.
  s->requestedFadeTarget = volume;
  s->requestedFadeTime = fade;
  s->SendCommand(CMusicStream::kVolumeFade);
  // The controller keeps the volume the fade goes to. Given while the fade
  // runs, the volume command applies the fade's own level: nothing jumps.
  musicControl_->SetVolume(volume);
}
