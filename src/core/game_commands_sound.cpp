// Music, sound-effect and voice commands of the script. They keep what the
// game records (heard music and voices, the current music, the voice name of
// each channel) and hand the sounds to the sound services; the channels and
// the wave buffer come with the sound objects, so until then nothing plays
// and a voice counts as not loaded.
#include <algorithm>
#include <cstring>

#include "core/game_call_back.h"
#include "core/game_lists.h"
#include "modes/story/common_system_file.h"

namespace {

int Arg(int count, const int* args, int i, int fallback) { return args && i < count ? args[i] : fallback; }

}  // namespace

int CGameCallBack::VoiceCharacter(const char* name) {
  if (!name || !lists_) return -1;
  return lists_->CharaNumber(name);
}

void CGameCallBack::ScriptMusic(int count, const int* args) {
  const int a1 = Arg(count, args, 0, 0);
  const int a2 = Arg(count, args, 1, 0);
  if (a1 > 0) {
    if ((!SkippingScreen() || setup_.mustSetMusicFlag) && systemFile_) systemFile_->CountMusicPlay(a1 - 1);
    script_.musicNumber = a1 - 1;
    script_.musicArgument = a2;
  }
  if (SkippingScreen()) return;
  if (a1 == -1) {
    StopBGM(count >= 2 ? a2 : -1);
  } else if (a1 == -2) {
    // The volume goes to the music controller, which comes with the sound
    // objects.
  } else if (GetSystemParam(200)) {
    PlayBGM(a1 - 1, a2, Arg(count, args, 2, -9999), Arg(count, args, 3, -1), Arg(count, args, 4, -1));
  } else {
    script_.musicNumber = a1 - 1;
  }
}

void CGameCallBack::ScriptSe(int /*count*/, const int* /*args*/) {
  // Stopping, skipping and playing all act on the sound-effect channels;
  // what remains without them is that the fade applies to one command.
  script_.nextSeFadeTime = 0;
}

void CGameCallBack::ScriptVoice(int count, const int* args, int extra) {
  char name[256] = {};
  if (script_.voiceName) {
    std::strncpy(name, script_.voiceName, sizeof(name) - 1);
    // The name-call variant: only a name that has a fourth character.
    if (extra && std::strlen(name) >= 4 && specialVoiceNames_) {
      const char* given = GetGivenName();
      for (int i = 0; i < specialVoiceNameCount_; ++i) {
        if (given && std::strcmp(given, specialVoiceNames_[i]) == 0) {
          name[3] = static_cast<char>(name[3] + 49);
          break;
        }
      }
    }
  }
  // The pointer points into the script: it is not kept past the command.
  script_.voiceName = nullptr;
  const bool named = name[0] != '\0';
  const int a1 = Arg(count, args, 0, -1);
  const int channel = Arg(count, args, 1, 0);
  if (channel < 0 || channel >= ScriptLevelState::kVoiceChannels) {
    script_.nextVoiceFadeTime = 0;
    return;
  }
  if (a1 != -1 && named) {
    const int character = VoiceCharacter(name);
    if (character >= 0 && systemFile_ &&
        (setup_.mustSetVoiceFlag || (!script_.fastForward && !optionOff_ && !shiftSkip_)))
      systemFile_->SetVoiceHeard(character);
  }
  const bool stoppable = channel < 2 || !setup_.seVoiceDontStopFlag;
  // Stopping a playing channel comes with the voice channels.
  if (script_.fastForward) {
    script_.nextVoiceFadeTime = 0;
    return;
  }
  bool wanted = true;
  if (shiftSkip_ && !scriptSwitch_[0] && stoppable)
    wanted = GetSystemParam(2) != 1 && !IsMessageRead(script_.lastMessageNumber, -1);
  if (wanted && a1 != -1 && named) {
    if (channel < 2) {
      voiceSyncFlag_ = 1;
      voiceSyncTime_ = 7000;
    }
    char* slot = script_.voiceSlot[channel];
    std::memset(slot, 0, ScriptLevelState::kSlotBytes);
    std::memcpy(slot, name, std::min<size_t>(std::strlen(name), ScriptLevelState::kSlotBytes - 2));
    if (LoadScriptVoice(channel) && channel < 2) voiceSyncTime_ = script_.voiceLength;
  }
  script_.nextVoiceFadeTime = 0;
}

int CGameCallBack::LoadScriptVoice(int /*channel*/) {
  // No wave buffer to load into: the voice is not loaded.
  return 0;
}

void CGameCallBack::SetSeVolume(int /*count*/, const int* /*args*/) { script_.nextSeFadeTime = 0; }

void CGameCallBack::SetVoiceVolume(int /*count*/, const int* /*args*/) { script_.nextVoiceFadeTime = 0; }

void CGameCallBack::SetMusicVolume(int /*count*/, const int* /*args*/) {
  // The music controller comes with the sound objects.
}
