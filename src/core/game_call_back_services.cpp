// The accessors and small services of the game object: getters of what it
// owns, the numbered system settings, variables, names, registrations and
// the forwarders whose objects may be absent.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/system_picture_list.h"
#include "base/input/my_key_status.h"
#include "base/lists/name_list.h"
#include "base/sound/music_control.h"
#include "base/sound/se_control.h"
#include "base/sound/voice_control.h"
#include "base/sound/volume_mixer.h"
#include "core/common_general.h"
#include "core/command_args.h"
#include "core/game_call_back.h"
#include "core/screen_services.h"
#include "core/game_lists.h"
#include "core/game_text_names.h"
#include "core/script_interpreter.h"
#include "effects/effect_control.h"
#include "effects/motion/effect_animation.h"
#include "host/host_files.h"
#include "host/sjis.h"
#include "saves/common_system_file.h"
#include "parts/window/common_message_window.h"
#include "parts/window/face_control.h"
#include "parts/window/game_mouse.h"
#include "parts/window/message_cursor.h"
#include "saves/result_file.h"


// --- variables ------------------------------------------------------------------

int CGameCallBack::GetVarNumber(const char* name) { return lists_ ? lists_->VarNames().SearchVarName(name) : -1; }

// --- scripts ---------------------------------------------------------------

int CGameCallBack::RunScript(int start) {
  // scriptLevel_ picks the interpreter. With no interpreter at that level nothing runs and the
  // answer is -1; otherwise Run's own result passes through unchanged.
  CScriptInterpreter* level = Interpreter(scriptLevel_);
  return level ? level->Run(start) : -1;
}

// The result of a run is a code, not a position: kept as the level's
// position it would end the script at its next run. The same as RunScript.
int CGameCallBack::RunActiveScript(int start) { return RunScript(start); }

// --- keys --------------------------------------------------------------------

int CGameCallBack::CheckKeyTrig(int key) {
  // Codes outside 0 to 255 and a missing key object both answer 0, so callers need no check of
  // their own.
  if (!keyStatus_ || key < 0 || key > 255) return 0;
  // Codes 26 to 31 also answer for Page Down, Page Up, Left, Right, Up, Down.
  static constexpr int kAlso[6] = {34, 33, 37, 39, 38, 40};
  // Only the bit of value 2 in the key state counts. A state with other bits alone does not answer
  // 1.
  if (keyStatus_->GetKey(key) & 2) return 1;
  // Code 28 takes kAlso[2], which is 37, so Left answers for it too. The link is one way: asking
  // for 37 does not look at code 28.
  return key >= 26 && key <= 31 && (keyStatus_->GetKey(kAlso[key - 26]) & 2) ? 1 : 0;
}

int CGameCallBack::ClearKeyStatus() {
  if (keyStatus_) keyStatus_->Clear();
  return 0;
}

// --- owned objects ------------------------------------------------------------

CPicture* CGameCallBack::GetCommonPicture() { return screenPictures_[0]; }
CPicture* CGameCallBack::GetCommonPicture2() { return screenPictures_[1]; }
// The four slots of screenPictures_ are split in two pairs: 0 and 1 are the common pictures, 2 and
// 3 the screen ones. So n = 0 gives slot 2, the picture that CaptureScreen fills.
CPicture* CGameCallBack::GetScreenPicture(int n) { return n == 0 || n == 1 ? screenPictures_[2 + n] : nullptr; }
uint32_t* CGameCallBack::GetWorkBuffer() {
  // The buffer is made at the first call that finds a positive size. Once it exists, a later
  // change of workBufferWords_ does not resize it.
  if (!workBuffer_ && workBufferWords_ > 0) {
    void* p = nullptr;
    // The count is widened before the multiplication, so a large number of words does not overflow
    // an int.
    const size_t bytes = static_cast<size_t>(workBufferWords_) * 4;
    // Memory from posix_memalign must be released with free, not delete. If it fails, workBuffer_
    // stays null, the caller gets null and the next call tries again.
    if (posix_memalign(&p, 64, bytes) == 0) {
      // Zeroed only at creation. Later calls return the buffer with whatever its last user left in
      // it.
      std::memset(p, 0, bytes);
      workBuffer_ = static_cast<uint32_t*>(p);
    }
  }
  return workBuffer_;
}
CHostWindow* CGameCallBack::GetWindowHandle() { return window_; }
CMouseStatus* CGameCallBack::GetMouseStatus() { return mouseStatus_; }
CInputStatus* CGameCallBack::GetInputStatus() { return inputStatus_; }
CMyFont* CGameCallBack::GetFont() { return font_; }
CTextDrawer* CGameCallBack::GetTextDrawer() { return textDrawer_; }
CPicture* CGameCallBack::GetSystemPicture(const char* name, int /*flag*/) {
  return systemPictures_ ? systemPictures_->LoadSystemPicture(name) : nullptr;
}
// This points at the list itself, not at a copy, so it is of no use once the object behind lists_
// is gone.
CNameList* CGameCallBack::GetCharaNameList() { return lists_ ? &lists_->CharaNameList() : nullptr; }
CNameList* CGameCallBack::GetScriptNameList() { return lists_ ? &lists_->ProjectList() : nullptr; }

CPicture* CGameCallBack::GetAnimeBufferValue(int index) { return GetAnimeBufferPicture(effectControl_, index); }

CPicture* CGameCallBack::GetEffectPicture(int n) {
  return effectControl_ ? effectControl_->GetLayerPicture(n) : nullptr;
}

// --- flags and values kept for the screens -------------------------------------

void CGameCallBack::ClearSceneSkip() { sceneSkip_[0] = 0; }
void CGameCallBack::SetScriptRunFlag(int flag) { scriptRunFlag_ = flag; }
void CGameCallBack::SetSceneReplay(int flag) { sceneReplay_ = flag; }
int CGameCallBack::IsSceneReplay() { return sceneReplay_; }
int CGameCallBack::GetShiftSkip() { return shiftSkip_; }
void CGameCallBack::SetShiftSkip(int flag) { shiftSkip_ = flag; }

// Switching off is possible in each mode. Switching on is refused when setup_.shiftSkipMessageOnly
// is set, unless the current mode is 10. SetShiftSkip bypasses this rule.
void CGameCallBack::ToggleShiftSkip() {
  if (shiftSkip_) {
    shiftSkip_ = 0;
  } else if (!setup_.shiftSkipMessageOnly || currentMode_ == 10) {
    shiftSkip_ = 1;
  }
}

void CGameCallBack::SetModeParam(int mode, int value) {
  // A mode without an object is passed over silently. PrepareMenuOpen relies on this when it
  // addresses several modes in a row.
  if (CCommonGeneral* m = ModeObject(mode)) m->SetParam(value);
}

int CGameCallBack::GetWindowWipeNumber() { return windowWipeNumber_; }
int CGameCallBack::GetWindowWipeTime() { return windowWipeTime_; }
void CGameCallBack::SetSaveModeNumber(int mode) { saveModeNumber_ = mode; }
int CGameCallBack::IsReserved() { return 0; }
int CGameCallBack::GetReservedValue() { return reservedValue_; }
int CGameCallBack::GetVoiceSyncFlag() { return voiceSyncFlag_; }
int CGameCallBack::GetVoiceSyncTime() { return voiceSyncTime_; }
int CGameCallBack::GetVoiceWaitFlag() { return voiceWaitFlag_; }
int CGameCallBack::GetSkipAllowance() { return skipAllowance_; }
void CGameCallBack::SetLink1(int value) { link1_ = value; }
void CGameCallBack::SetLink2(int value) { link2_ = value; }
int CGameCallBack::IsBossComing() { return bossComing_; }
void CGameCallBack::SetBossComing(int flag) { bossComing_ = flag; }
int CGameCallBack::GetStoryStartFlag() { return storyStartFlag_; }
void CGameCallBack::SetStoryStartFlag(int flag) { storyStartFlag_ = flag; }
void CGameCallBack::SetBackScriptFlag(int flag) { backScriptFlag_ = flag; }
int CGameCallBack::IsBackScriptActive() { return backScriptFlag_; }
// scriptSwitch_ holds switches 57 to 59 at indexes 0 to 2, and index 3 is what IsFloatingOff
// reads. ResetForTitle clears the whole array.
int CGameCallBack::GetScriptSwitch57() { return scriptSwitch_[0]; }
int CGameCallBack::GetScriptSwitch58() { return scriptSwitch_[1]; }
int CGameCallBack::GetScriptSwitch59() { return scriptSwitch_[2]; }
int CGameCallBack::IsFloatingOff() { return scriptSwitch_[3]; }
int CGameCallBack::IsCutInUsed() { return setup_.useCutinFlag; }
// The pointer belongs to the string in setup_ and is valid only until that string is changed.
const char* CGameCallBack::GetSaveHeaderName() { return setup_.saveHeaderName.c_str(); }

int CGameCallBack::GetVersion() { return version_; }
// Packs the three numbers into one int: 1, 2, 3 gives 0x010203, or 66051. Nothing is masked, so
// middle and low must stay within 0 to 255 to keep to their own byte.
int CGameCallBack::SetVersion(int high, int middle, int low) {
  // The bits of the shifted numbers, as the settings give them.
  version_ = static_cast<int>((static_cast<uint32_t>(high) << 16) | (static_cast<uint32_t>(middle) << 8) |
                              static_cast<uint32_t>(low));
  return version_;
}

int CGameCallBack::GetFrameTime() { return frameTime_; }
int CGameCallBack::GetStartFrameTime() { return startFrameTime_; }
// Zero or a negative time is stored in frameTime_ but leaves skipFrame_.unit at its last positive
// value.
void CGameCallBack::SetFrameTime(int ms) {
  frameTime_ = ms;
  // A frame on time stands for one frame of the skip record.
  if (ms > 0) skipFrame_.unit = ms;
}
// Goes through SetFrameTime rather than writing the field, so that the unit of the skip record
// follows as well.
void CGameCallBack::RestoreFrameTime() { SetFrameTime(GetStartFrameTime()); }

void CGameCallBack::GetMiniCGSize(int* size) {
  if (!size) return;
  size[0] = setup_.miniCGSizeX;
  size[1] = setup_.miniCGSizeY;
}

// The end is computed from the origin as it is now, so SetScreenOrigin has to come first. With
// origin 10, 20 a size of 640 by 480 gives right 650 and bottom 500, one past the last pixel.
void CGameCallBack::SetScreenSize(int width, int height) {
  screenRight_ = screenLeft_ + width;
  screenBottom_ = screenTop_ + height;
}
// Moves only the left and top edges. Right and bottom keep their old values until SetScreenSize or
// SetScreenEnd is called.
void CGameCallBack::SetScreenOrigin(int left, int top) {
  screenLeft_ = left;
  screenTop_ = top;
}
void CGameCallBack::SetScreenEnd(int right, int bottom) {
  screenRight_ = right;
  screenBottom_ = bottom;
}

void CGameCallBack::SetPointerRequest(int x, int y, int kind) {
  pointerX_ = x;
  pointerY_ = y;
  pointerKind_ = kind;
  pointerPending_ = 1;
  // The text-following kinds stand at the point.
  if (kind > 1 && messageCursor_) messageCursor_->SetPosition(x, y);
}
// Uses the point of the last request again with another kind, and marks the request pending once
// more.
void CGameCallBack::RepeatPointerRequest(int kind) { SetPointerRequest(pointerX_, pointerY_, kind); }

void CGameCallBack::SetWordTable(int count, const int* values) {
  // A count of 300 is cut to 256 and a negative one becomes 0. The caller's array must hold at
  // least the clamped number of values.
  wordTableCount_ = std::clamp(count, 0, 256);
  // Without values only the count changes, and the old table contents stay.
  if (values) std::copy(values, values + wordTableCount_, wordTable_);
}

void CGameCallBack::AddPaintRect(int x, int y, int width, int height) {
  // The list takes 100 rectangles. Further ones are dropped without notice to the caller.
  if (paintRectCount_ >= 100) return;
  int* r = paintRects_[paintRectCount_++];
  r[0] = x;
  r[1] = y;
  r[2] = width;
  r[3] = height;
}

int CGameCallBack::IsReadyToRun() { return 1; }
int CGameCallBack::AltGameFrame(int /*ms*/) { return 0; }

int CGameCallBack::GetCodecCheckResult() {
  // Once a run; without the movie screen or the player the level is 0.
  if (codecCheckResult_ != -1) return codecCheckResult_;
  // The cast gives null both when mode 27 has no object and when its object is of another type;
  // both cases lead to level 0.
  auto* movie = dynamic_cast<CMovieCodecCheck*>(ModeObject(27));
  // The 0 for a missing screen or player is kept too, so a call made before they exist settles the
  // answer. Only a stored -1 makes the next call check again.
  codecCheckResult_ = movie && moviePlayer_ ? movie->CheckCodecFile() : 0;
  return codecCheckResult_;
}

// "debug.txt" in the program folder (the current folder while the game
// runs), a plain file and never one inside the archive: the game and its
// base answer alike.
int CGameCallBack::IsDebug() {
  FILE* f = HostOpenRead("debug.txt");
  // Only the existence of the file counts; its contents are not read.
  if (!f) return 0;
  std::fclose(f);
  return 1;
}

// --- numbered system settings ---------------------------------------------------

int CGameCallBack::GetSystemParam(int number) {
  if (!systemFile_) return 0;
  CCommonSystemFile& f = *systemFile_;
  switch (number) {
    case 103:
      // Options 1 to 3 redirect setting 103 to 100, 101 or 102: option 2 reads 99 + 2 = 101. Those
      // numbers have no case in this switch, so the call nests only once.
      if (setup_.movieVolumeNotUse >= 1 && setup_.movieVolumeNotUse <= 3)
        return GetSystemParam(99 + setup_.movieVolumeNotUse);
      break;
    case 203:
      // The same redirection for the switches: option 2 reads 199 + 2 = 201.
      if (setup_.movieVolumeNotUse >= 1 && setup_.movieVolumeNotUse <= 3)
        return GetSystemParam(199 + setup_.movieVolumeNotUse);
      break;
    case 104:
      // Option 1 lends the voice volume to setting 104, any other nonzero option the sound effect
      // volume. With 0 the setting has its own field, found further down.
      if (setup_.soundVoiceVolumeNotUse == 1) return f.voiceVolume;
      if (setup_.soundVoiceVolumeNotUse != 0) return f.seVolume;
      break;
    case 204:
      if (setup_.soundVoiceVolumeNotUse != 0) return f.voiceOn;
      break;
    default:
      break;
  }
  // Numbers 500 to 571 are the volumes of characters 0 to 71 and are kept apart from the fields
  // that Setting finds.
  if (number >= 500 && number <= 571) return f.GetCharaVoiceVolume(number - 500);
  const int32_t* v = f.Setting(number);
  // A number without a field reads as 0, which a caller cannot tell from a stored 0.
  return v ? *v : 0;
}

void CGameCallBack::SetSystemParam(int number, int value) {
  if (!systemFile_) return;
  // Settings that the setup redirects or leaves unused refuse writes here and below, so a write to
  // 103 cannot alter the setting it borrows when read.
  if ((number == 103 || number == 203) && setup_.movieVolumeNotUse != 0) return;
  if ((number == 104 || number == 204) && setup_.soundVoiceVolumeNotUse != 0) return;
  if ((number == 108 || number == 208) && setup_.totalVolumeUseFlag == 0) return;
  // This has to return here. Further down, numbers from 400 up go to OnExtendedCheckSet, which
  // would receive character volumes as well.
  if (number >= 500 && number <= 571) {
    systemFile_->SetCharaVoiceVolume(number - 500, value);
    return;
  }
  int32_t* v = systemFile_->Setting(number);
  // Numbers without a field stop here, so the hooks below see only numbers that exist, and see
  // them after the new value is stored.
  if (!v) return;
  *v = value;
  // The music volume, the total volume and the music switch apply at once
  // the message window's opacity follows its transparency; the
  // extended settings and checks reach their hooks.
  if (number == 100 && musicControl_) {
    musicControl_->SetVolume(value);
  } else if (number == 106 && messageWindow_) {
    // In 64 bits: the transparency may come from a script or the system file.
    messageWindow_->percent = static_cast<int>(std::clamp<int64_t>(100 - int64_t{value}, 0, 100));
  } else if (number == 108 && volumeMixer_) {
    volumeMixer_->SetVolume(value, 0);
  } else if (number == 200 || number == 208) {
    // Any nonzero value counts as on. If no piece is remembered, switching on starts nothing.
    if (value == 0) {
      // Stopped, but the piece is kept so that switching on restarts it.
      const int current = script_.musicNumber;
      // The number is read before the stop and written back after it, so both fields hold the
      // piece whatever StopBGM does to them. Reading it after the stop could lose the piece.
      StopBGM(-1);
      script_.musicNumber = rememberedMusic_ = current;
    } else if (rememberedMusic_ != -1) {
      PlayBGM(rememberedMusic_, rememberedMusicLoop_, -9999, -1, -1);
    }
  } else if (number >= 400) {
    // This test must stand before the one for 300, which would otherwise catch these numbers too.
    OnExtendedCheckSet(number, value);
  } else if (number >= 300) {
    // A result of 0 from the hook means that the game did not handle the setting. The default hook
    // answers 0, so ApplyExtSetting runs unless a game replaces the hook.
    if (OnExtendedSettingSet(number, value) == 0) ApplyExtSetting(number, value);
  }
}

int CGameCallBack::GetSystemParam0() { return GetSystemParam(0); }
// Reduces any nonzero setting to 1, while GetSystemParam0 hands its value on as it is.
int CGameCallBack::IsSystemParam2() { return GetSystemParam(2) != 0 ? 1 : 0; }

void CGameCallBack::ApplyExtSetting(int number, int value) {
  const int k = number - 300;
  // Only 300 to 315 are accepted, giving k from 0 to 15.
  if (!systemFile_ || k < 0 || k >= 16) return;
  // The setup counts buttons from 1, so 0 there matches none. A value of 3 matches setting 302.
  // The two tests are independent, and one setting may drive both kinds.
  if (k + 1 == setup_.expModeButtonIsMouse) systemFile_->mouseKind = value;
  if (k + 1 == setup_.expModeButtonIsMessageCursor) systemFile_->cursorKind = value;
}

int CGameCallBack::IsCharaVoiceOn(int character) {
  // The table has 32 words of 32 bits, hence 1024 characters. Numbers outside it count as on.
  if (!systemFile_ || character < 0 || character >= 1024) return 1;
  // A set bit means off. The remainder picks the word and the quotient the bit: character 70 is
  // bit 2 of word 6. SetCharaVoiceOn must use the same layout.
  return (systemFile_->charaVoiceOff[character % 32] >> (character / 32) & 1) ? 0 : 1;
}

void CGameCallBack::SetCharaVoiceOn(int character, int on) {
  if (!systemFile_ || character < 0 || character >= 1024) return;
  // The shift is done unsigned because characters from 992 up use bit 31, the sign bit of the
  // stored word.
  const int32_t bit = static_cast<int32_t>(1u << (character / 32));
  int32_t& word = systemFile_->charaVoiceOff[character % 32];
  word = on ? (word & ~bit) : (word | bit);
}

int CGameCallBack::IsSkipAllowanceOff() { return systemFile_ && systemFile_->noSkipSwitch ? 1 : 0; }
int CGameCallBack::GetWindowNumberSetting() { return systemFile_ ? systemFile_->deviceVolumeSwitch : 0; }

// A script of -1 is the script of the active level.
void CGameCallBack::SetMessageRead(int message, int script) {
  // The mask keeps the index within 0 to 3, so level 5 uses entry 1. IsMessageRead resolves -1 the
  // same way, so both speak of the same script.
  if (script == -1) script = script_.scriptNumber[scriptLevel_ & 3];
  if (systemFile_) systemFile_->SetMessageFlag(script, message);
}
int CGameCallBack::IsMessageRead(int message, int script) {
  if (script == -1) script = script_.scriptNumber[scriptLevel_ & 3];
  return systemFile_ ? systemFile_->CheckMessageFlag(script, message) : 0;
}

// Copies variables and records into the system file object only; nothing is written to disk here.
void CGameCallBack::StoreCloseData() {
  if (!systemFile_) return;
  // Takes the 100 variables 200 to 299, since the end pointer is not included. The save methods
  // below repeat this copy so that the file gets the current values.
  std::copy(vars_ + 200, vars_ + 300, systemFile_->systemVars);
  // The length is that of records_, so the field in the system file must be at least as large.
  std::memcpy(systemFile_->records, records_, sizeof(records_));
}

int CGameCallBack::SaveSystemData() {
  if (!systemFile_) return 0;
  std::copy(vars_ + 200, vars_ + 300, systemFile_->systemVars);
  int ok = systemFile_->Save(0);
  // The result file is saved even if the system file failed, and either failure makes the answer
  // 0. Having no result file is not a failure.
  if (resultFile_ && !resultFile_->Save()) ok = 0;
  return ok;
}

void CGameCallBack::SaveAtClose() {
  // The hook runs first, and even without a system file, so what a game changes in variables 200
  // to 299 here still reaches the save.
  OnSaveAtClose();
  if (!systemFile_) return;
  std::copy(vars_ + 200, vars_ + 300, systemFile_->systemVars);
  systemFile_->Save(0);
  if (resultFile_) resultFile_->Save();
}

// --- sound lookups --------------------------------------------------------------

int CGameCallBack::GetMusicCount() { return lists_ ? lists_->MusicCount() : 0; }
const char* CGameCallBack::GetMusicName(int n) { return lists_ ? lists_->MusicName(n) : nullptr; }
const char* CGameCallBack::GetMusicTitle(int n) { return lists_ ? lists_->MusicTitle(n) : nullptr; }

int CGameCallBack::IsCharaVoiceOff(const char* voice_name) {
  const int c = lists_ ? lists_->CharaNumber(voice_name) : -1;
  // A voice name that belongs to no known character is never reported as off.
  if (c < 0) return 0;
  return IsCharaVoiceOn(c) ? 0 : 1;
}

int CGameCallBack::GetCharaVoiceVolume(const char* voice_name) {
  const int c = lists_ ? lists_->CharaNumber(voice_name) : -1;
  // Unknown names and characters above 71 give 0, because only 0 to 71 have a volume setting.
  // Character 5 reads setting 505.
  if (c < 0 || c > 71) return 0;
  return ClampedProduct(GetSystemParam(500 + c), setup_.charaVoiceVolumeDelta);
}

// Kind 4 shares the sound of kind 2; other kinds are passed on as they are.
void CGameCallBack::PlaySystemSeByKind(int kind) { PlaySystemSe(kind == 4 ? 2 : kind, 0); }

void CGameCallBack::PlayNoteSound(int n) {
  // 42 notes are six octaves of seven letters, named from o4c to o9b.
  if (n < 0 || n > 41) return;
  static constexpr char kNotes[] = "cdefgab";
  char name[8];
  // Note 9 gives octave 9 / 7 + 4 = 5 and letter index 2, so the name is "o5e".
  std::snprintf(name, sizeof(name), "o%d%c", n / 7 + 4, kNotes[n % 7]);
  PlaySystemSound(name, 0);
}

// --- names ------------------------------------------------------------------------

const char* CGameCallBack::GetFamilyName() { return systemFile_ ? systemFile_->familyName : ""; }
const char* CGameCallBack::GetGivenName() { return systemFile_ ? systemFile_->givenName : ""; }

const char* CGameCallBack::GetDefaultFamilyName() {
  const char* v = nullptr;
  // The read must succeed and also deliver a string. Otherwise the answer is an empty string, so
  // the caller never gets null.
  return ReadGameString(&v, "defaultNameSei") && v ? v : "";
}

const char* CGameCallBack::GetDefaultGivenName() {
  const char* v = nullptr;
  return ReadGameString(&v, "defaultNameMei") && v ? v : "";
}

void CGameCallBack::SetPlayerName(const char* family, const char* given) {
  if (!systemFile_) return;
  // A null family or given name leaves that half of the name unchanged, so either can be set
  // alone.
  if (family) {
    CopyNameField(systemFile_->familyName, family);
    // The text tag is renewed together with the stored name, so that the two do not drift apart.
    if (textNames_) textNames_->SetFamilyTag(family);
  }
  if (given) {
    CopyNameField(systemFile_->givenName, given);
    if (textNames_) textNames_->SetGivenTag(given);
    ForgetSpecialVoiceName();
  }
}

// --- day of week, thumbnails, extension chunks --------------------------------------

int CGameCallBack::DayOfWeek(int month_day) {
  // In 64 bits: a script may give any year or date.
  const int year_var = specialVars_[2];
  // Index 2 is the variable "year" found by RegisterSpecialVars. If its number is negative, the
  // year 2000 is used.
  int64_t y = year_var >= 0 ? GetVar(year_var) : 2000;
  // The date is month times 100 plus day: 1225 splits into month 12 and day 25.
  int64_t m = month_day / 100;
  const int64_t d = month_day % 100;
  // January and February count as months 13 and 14 of the year before, which puts the leap day at
  // the end of the counted year.
  if (m < 3) {
    y -= 1;
    m += 12;
  }
  // Sunday is 0. For 1 January 2000, y is 1999 and m is 13: 35 + 1999 + 499 - 19 + 4 + 1 = 2519,
  // and the remainder by 7 is 6, a Saturday.
  const int64_t r = ((13 * m + 8) / 5 + y + y / 4 - y / 100 + y / 400 + d) % 7;
  // In C++ the remainder of a negative sum is negative, so 7 brings it back into 0 to 6.
  return static_cast<int>(r < 0 ? r + 7 : r);
}

void CGameCallBack::CopyThumbnail(uint32_t* destination, int kind, int count, int width) {
  if (!destination || !miniCGBuffer_) return;
  // Sizes here count 32-bit pixels, not bytes. The destination must have room for all the wanted
  // pixels, since the part without data is written as well.
  int64_t wanted = 13200;
  if (kind == 0) wanted = 4800;
  if (kind == -2) wanted = static_cast<int64_t>(setup_.miniCGSizeX) * setup_.miniCGSizeY;
  if (kind == -1) wanted = static_cast<int64_t>(count) * width;
  if (wanted <= 0) return;
  // Never read past the thumbnail buffer: what it does not hold is zero.
  const int64_t have = static_cast<int64_t>(setup_.miniCGSizeX) * setup_.miniCGSizeY;
  // With an 80 by 60 thumbnail and 13200 wanted, 4800 pixels are copied and the other 8400 set to
  // zero.
  const int64_t n = std::min(wanted, have);
  std::memcpy(destination, miniCGBuffer_, static_cast<size_t>(n) * 4);
  if (wanted > n) std::memset(destination + n, 0, static_cast<size_t>(wanted - n) * 4);
}

int CGameCallBack::GetExtChunkCount() { return extSizeCount_; }
int CGameCallBack::GetExtChunkSize(int index) {
  return extSizes_ && index >= 0 && index < extSizeCount_ ? extSizes_[index] : 0;
}

// --- registrations -------------------------------------------------------------------

int CGameCallBack::RegisterScriptMode(int mode, const char* name, CCommonGeneral* /*object*/) {
  // Nothing reads the bindings; only their number, which is limited, counts.
  if (scriptModeEntries_ >= 50 || IsClassDisabled(mode) || !lists_) return 0;
  // All checks come before the counter, so a refused registration does not use up one of the 50
  // places.
  if (lists_->ProjectList().SearchName(name) < 0) return 0;
  ++scriptModeEntries_;
  return 1;
}

int CGameCallBack::RegisterUserCommand(int mode, const char* name, CCommonGeneral* object) {
  if (userCommandCount_ >= 50 || !lists_) return 0;
  // Only modes below 50 are checked for being disabled; higher numbers skip the test.
  if (mode < 50 && IsClassDisabled(mode)) return 0;
  const int command = lists_->CommandNumber(name);
  if (command < 0) return 0;
  // The three arrays share one index and are filled before the count is raised, so each entry
  // below the count is complete. The same command registered twice takes two entries.
  userCommandIndex_[userCommandCount_] = command;
  userCommandMode_[userCommandCount_] = mode;
  userCommandObject_[userCommandCount_] = object;
  ++userCommandCount_;
  return 1;
}

void CGameCallBack::RegisterSpecialVars() {
  if (!lists_) return;
  static constexpr const char* kNames[] = {"rnd", "date", "year", "holiday", "week"};
  // The order of the names fixes the indexes: DayOfWeek reads "year" at index 2, so a new name
  // must not move it.
  for (int i = 0; i < 5; ++i) specialVars_[i] = lists_->VarNames().SearchVarName(kNames[i]);
}

// --- screen capture and menus ----------------------------------------------------------

void CGameCallBack::CaptureScreen() {
  // The floating parts are erased before the capture so that they do not end up in the picture.
  EraseFloatingParts();
  if (screenPictures_[2]) screenPictures_[2]->GetScreen();
}

int CGameCallBack::PrepareMenuOpen(int result, int mode) {
  // Mode 0 stands for mode 10. The replacement comes first because the saved mode, the menu
  // parameters and the replay test all use it.
  if (mode == 0) mode = 10;
  SnapshotState();
  SetSaveModeNumber(mode);
  MakeThumbnail();
  // Each of these modes is told which mode opened the menu; those without an object are skipped.
  for (int target : {6, 5, 12, 13}) SetModeParam(target, mode);
  if (result == 13 && mode == 10 && IsSceneReplay()) systemMenuReplayRequest_ = 1;
  SetFullRedraw();
  // The result is handed back untouched, so a caller can return this call directly.
  return result;
}

void CGameCallBack::ToggleScreenMode(int flag) {
  // A nonzero setting 4 leads to the window, 0 to full screen. The setting is only read here.
  if (GetSystemParam(4)) {
    ChangeToWindow(flag);
  } else {
    ChangeToFullScreen(flag);
  }
}

void CGameCallBack::SetOptionOff(int flag) {
  optionOff_ = flag;
  // optionOff_ keeps the flag as given, while the script variable gets 1 or 0. A negative
  // optionOffVar_ means there is no variable to write.
  if (optionOffVar_ >= 0) SetVar(optionOffVar_, flag ? 1 : 0);
}

void CGameCallBack::SetOptionOffVar(int flag) {
  if (optionOffVar_ >= 0) SetVar(optionOffVar_, flag ? 0 : 1);
}

void CGameCallBack::ResetForTitle() {
  // Goes through SetSystemParam, so without a system file this step does nothing and the rest of
  // the reset still runs.
  SetSystemParam(6, 0);
  SetShiftSkip(0);
  ClearSceneSkip();
  SetStoryStartFlag(0);
  // The parts' script choices go back to their defaults.
  if (messageWindow_) messageWindow_->scriptIndex = messageWindow_->fontTypeIndex = 0;
  if (messageCursor_) messageCursor_->scriptIndex = 0;
  if (gameMouse_) gameMouse_->scriptIndex = 0;
  // This clears switches 57 to 59 and also the one behind IsFloatingOff.
  for (int& s : scriptSwitch_) s = 0;
  std::fill(std::begin(script_.layerVariable), std::end(script_.layerVariable), 0);
  // The channels' replay records: a new play starts without sounds to
  // bring back.
  for (CSoundChannelSet* set : {static_cast<CSoundChannelSet*>(seControl_), static_cast<CSoundChannelSet*>(voiceControl_)})
    if (set) std::fill(set->Params(), set->Params() + set->TableLength() * CSoundChannelSet::kParamWords, 0);
  if (face_) face_->Init();
}

void CGameCallBack::ReadBackButtonSetup() {
  // The creation is a hook that is empty by default, so the setup flag has an effect only in a
  // game that replaces it.
  if (setup_.createBackButtonFlag) CreateCommonBackButton();
}

void CGameCallBack::CallHook251() { Hook251(); }
void CGameCallBack::CallHook252() { Hook252(); }
