// The bodies of a save slot's chunks that hold the game's state, and the
// snapshot they are taken from. Every filler gets the whole chunk (header
// included, cleared by the slot file) and writes from byte 32 on; every
// reader gets the same bytes and checks what it takes before any of it
// changes the play. Offsets below count from the start of the chunk.
#include <algorithm>
#include <cstring>
#include <string>

#include "base/sound/music_control.h"
#include "base/sound/se_control.h"
#include "base/sound/voice_control.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/thumbnail.h"
#include "base/lists/name_list.h"
#include "core/game_call_back.h"
#include "core/common_general.h"
#include "core/game_lists.h"
#include "core/mode_names.h"
#include "core/script_interpreter.h"
#include "effects/effect_control.h"
#include "host/host_dialog.h"
#include "host/sjis.h"
#include "modes/story/common_print_message.h"
#include "parts/auto_save_sub_data.h"
#include "parts/window/common_message_window.h"
#include "parts/window/game_mouse.h"
#include "parts/window/message_cursor.h"
#include "modes/story/common_select_message.h"

namespace {

// GAMESTATUS places.
enum : size_t {
  kGameMonth = 64, kGameDay = 68, kGameWeekday = 76, kResumeMode = 80, kRecordForm = 88, kLevel = 96,
  kScript1 = 104, kScript2 = 108, kLastMessage = 112, kLineCount = 116, kCommandKind = 120, kScript3 = 124,
  kChoiceKey = 128, kChoiceTexts = 132, kChoiceLeads = 136, kMusic = 144, kMusicArgument = 148,
  kMusicVolume = 152, kWindowShown = 176, kFrameTime = 180, kSpecialNumber = 184, kHiddenLayers = 192,
  kWindowKind = 196, kRenameLayers = 200, kSeTable = 208, kWindowDesign = 720, kCursorDesign = 724,
  kMouseDesign = 728, kVoiceTable = 736, kVoiceNames = 1248, kSaveListText = 1760, kFamilyName = 1792,
  kGivenName = 1808, kUpperLayerVariables = 1824, kLayerVariables = 1856, kLevelPcs = 1888,
  kConfigValue = 1904, kFastForwardExtra = 1908, kChoiceLimit = 1920, kChoiceTimeout = 1924,
  kChoiceRemaining = 1928, kChoiceFurther = 1932, kScriptSwitches = 1936, kLevelBlocks = 1952,
  kLevelBlockBytes = 1024, kCommentLines = 6064,
};
constexpr size_t kTableBytes = 512;
constexpr size_t kNameField = 16;
constexpr int kNewFormHeaderWords = 32;
constexpr int kStackWords = GameSnapshot::kStackWords;
constexpr int kNewFormPoints = 250;

void Put(char* chunk, size_t at, int32_t v) { std::memcpy(chunk + at, &v, 4); }
int32_t Get(const char* chunk, size_t at) {
  int32_t v;
  std::memcpy(&v, chunk + at, 4);
  return v;
}
void PutShort(char* chunk, size_t at, int16_t v) { std::memcpy(chunk + at, &v, 2); }
int16_t GetShort(const char* chunk, size_t at) {
  int16_t v;
  std::memcpy(&v, chunk + at, 2);
  return v;
}

// A text of at most max - 1 bytes, cut on a character boundary, NUL-padded
// to max.
void PutText(char* to, const char* text, size_t max) {
  std::memset(to, 0, max);
  if (!text) return;
  const size_t len = strnlen(text, max);
  size_t keep = 0;
  while (keep < len) {
    const size_t step = SjisIsLead(static_cast<unsigned char>(text[keep])) && keep + 1 < len ? 2 : 1;
    if (keep + step > max - 1) break;
    keep += step;
  }
  std::memcpy(to, text, keep);
}
// A field of a record, always ended within it.
std::string TakeText(const char* from, size_t max) { return std::string(from, strnlen(from, max - 1)); }

}  // namespace

// --- the snapshot ----------------------------------------------------------------------

void CGameCallBack::SnapshotState() {
  GameSnapshot& s = snapshot_;
  if (effectControl_) effectControl_->TakeSnapshot();
  std::copy(std::begin(script_.layerVariable), std::end(script_.layerVariable), s.layerVariable);
  s.messageWindowShown = messageWindowShown_;
  s.scriptLevel = scriptLevel_;
  std::copy(std::begin(script_.scriptNumber), std::end(script_.scriptNumber), s.scriptNumber);
  for (int l = 0; l < GameSnapshot::kLevels; ++l) {
    const CScriptInterpreter* in = interpreters_[l];
    GameSnapshot::Level& level = s.levels[l];
    if (!in) {
      level = GameSnapshot::Level();
      continue;
    }
    level.pc = in->pc;
    level.gosubDepth = in->gosubDepth;
    std::copy(in->returnPosition, in->returnPosition + kStackWords, level.returnPosition);
    std::copy(in->returnPoint, in->returnPoint + kStackWords, level.returnPoint);
  }
}

void CGameCallBack::RestoreState() {
  const GameSnapshot& s = snapshot_;
  messageWindowShown_ = s.messageWindowShown;
  if (effectControl_) {
    effectControl_->RestoreLayers();
    for (int i = 0; i < effectControl_->LayerCount(); ++i) {
      const char* name = effectControl_->SnapshotName(i);
      CPicture* picture = effectControl_->GetLayerPicture(i);
      if (name[0] != '\0' && picture && !picture->LoadDWQ(name, 0)) HostMessageBox("LOADDWQ ERROR", name);
    }
  }
  std::copy(std::begin(s.layerVariable), std::end(s.layerVariable), script_.layerVariable);
  scriptLevel_ = std::clamp(s.scriptLevel, 0, GameSnapshot::kLevels - 1);
  std::copy(std::begin(s.scriptNumber), std::end(s.scriptNumber), script_.scriptNumber);
  for (int l = 1; l <= scriptLevel_; ++l) LoadLevelScript(l, s.scriptNumber[l]);
  for (int l = 0; l < GameSnapshot::kLevels; ++l) {
    CScriptInterpreter* in = interpreters_[l];
    if (!in) continue;
    const GameSnapshot::Level& level = s.levels[l];
    in->pc = level.pc;
    in->gosubDepth = level.gosubDepth;
    std::copy(level.returnPosition, level.returnPosition + kStackWords, in->returnPosition);
    std::copy(level.returnPoint, level.returnPoint + kStackWords, in->returnPoint);
  }
}

// The script of the project list's entry number into the interpreter of a
// level; false (with a line saying so) when it is not there.
bool CGameCallBack::LoadLevelScript(int level, int number) {
  CScriptInterpreter* in = Interpreter(level);
  const char* name = lists_ ? lists_->ScriptName(number) : nullptr;
  if (!in || !name) return false;
  const std::string path = "spt\\" + std::string(name) + ".spt";
  if (!in->LoadScript(path.c_str())) return false;
  script_.scriptNumber[level] = number;
  return true;
}

// --- GAMESTATUS ---------------------------------------------------------------------------

int CGameCallBack::SaveGameState(char* c) {
  if (!c) return 0;
  const int date = specialVars_[1] >= 0 ? GetVar(specialVars_[1]) : 0;
  Put(c, kGameMonth, date / 100);
  Put(c, kGameDay, date % 100);
  Put(c, kGameWeekday, DayOfWeek(date));
  Put(c, kResumeMode, saveModeNumber_);
  const CScriptInterpreter* control = interpreters_[0];
  const bool new_form = control && control->loaded && control->code[0] >= kNewFormHeaderWords;
  Put(c, kRecordForm, new_form ? 1 : 0);
  const GameSnapshot& s = snapshot_;
  Put(c, kLevel, s.scriptLevel);
  Put(c, kScript1, s.scriptNumber[1]);
  Put(c, kScript2, s.scriptNumber[2]);
  Put(c, kScript3, s.scriptNumber[3]);
  Put(c, kLastMessage, script_.lastMessageNumber);
  if (const CCommonPrintMessage* m = MessageScreen()) {
    Put(c, kLineCount, m->lineCount);
    Put(c, kCommandKind, m->commandKind);
  }
  Put(c, kChoiceKey, script_.choiceTimeLimit);
  const CCommonSelectMessage* choice = ChoiceScreen();
  if (choice) {
    Put(c, kChoiceTexts, choice->choiceCount + choice->extraCount);
    Put(c, kChoiceLeads, choice->extraCount);
  }
  Put(c, kMusic, script_.musicNumber);
  Put(c, kMusicArgument, script_.musicArgument);
  Put(c, kMusicVolume, musicControl_ ? musicControl_->Volume() : 100);
  Put(c, kWindowShown, s.messageWindowShown);
  Put(c, kFrameTime, frameTime_);
  if (setup_.specialNumberForSaveSetFlag && specialNumberForSaveVar_ >= 0)
    savedSpecialNumber_ = GetVar(specialNumberForSaveVar_);
  Put(c, kSpecialNumber, savedSpecialNumber_);
  Put(c, kHiddenLayers, static_cast<int32_t>(script_.hiddenLayerMask));
  Put(c, kWindowKind, script_.windowKind);
  Put(c, kRenameLayers, static_cast<int32_t>(script_.renameLayerMask));
  if (seControl_) {
    const size_t n = std::min(kTableBytes, static_cast<size_t>(seControl_->TableLength()) * 64);
    std::memcpy(c + kSeTable, seControl_->Params(), n);
  }
  Put(c, kWindowDesign, script_.windowDesign);
  Put(c, kCursorDesign, script_.cursorDesign);
  Put(c, kMouseDesign, script_.mouseDesign);
  if (voiceControl_) {
    const size_t n = std::min(kTableBytes, static_cast<size_t>(voiceControl_->TableLength()) * 64);
    std::memcpy(c + kVoiceTable, voiceControl_->Params(), n);
  }
  std::memcpy(c + kVoiceNames, script_.voiceSlot, sizeof(script_.voiceSlot));
  PutText(c + kSaveListText, GetSaveListText(), 31);
  PutText(c + kFamilyName, GetFamilyName(), kNameField);
  PutText(c + kGivenName, GetGivenName(), kNameField);
  // Sixteen entries for the variables of the picture layers; with more
  // than sixteen layers entry k holds layer k in its low byte and layer
  // 16 + k in its high one, and the upper layers' whole values follow in
  // the record's free words before them.
  const int layers = effectControl_ ? effectControl_->LayerCount() : 16;
  for (int k = 0; k < 16; ++k) {
    const int16_t low = s.layerVariable[k], high = s.layerVariable[16 + k];
    const bool packed = layers > 16;
    PutShort(c, kLayerVariables + 2 * k,
             packed ? static_cast<int16_t>((low & 0xFF) | (high & 0xFF) << 8) : low);
    if (packed) PutShort(c, kUpperLayerVariables + 2 * k, high);
  }
  for (int l = 0; l < GameSnapshot::kLevels; ++l) Put(c, kLevelPcs + 4 * l, s.levels[l].pc);
  Put(c, kConfigValue, script_.configValue);
  Put(c, kFastForwardExtra, script_.fastForwardExtra);
  if (saveModeNumber_ == 9 && choice) {
    Put(c, kChoiceLimit, choice->timeLimit);
    Put(c, kChoiceTimeout, choice->timeoutAnswer);
    Put(c, kChoiceRemaining, choice->remainingTime);
    Put(c, kChoiceFurther, choice->furtherValue);
  }
  for (int k = 0; k < 3; ++k) Put(c, kScriptSwitches + 4 * k, scriptSwitch_[k + 1]);
  // The save comment lines.
  for (int k = 0; k < kSaveCommentLines; ++k)
    PutText(c + kCommentLines + kSaveCommentBytes * k, saveComments_[k], kSaveCommentBytes - 1);
  for (int l = 0; l < GameSnapshot::kLevels; ++l) {
    const GameSnapshot::Level& level = s.levels[l];
    const size_t at = kLevelBlocks + kLevelBlockBytes * l;
    Put(c, at, level.gosubDepth);
    for (int w = 0; w < kStackWords; ++w) {
      const int v = !new_form ? level.returnPosition[w] : w < kNewFormPoints ? level.returnPoint[w] : level.returnPosition[w];
      Put(c, at + 4 + 4 * static_cast<size_t>(w), v);
    }
  }
  return 1;
}

int CGameCallBack::ReadInfoChunk(const char* c) {
  if (!c) return 0;
  loadedVersion_ = Get(c, 36);
  return 1;
}

int CGameCallBack::LoadGameState(const char* c) {
  if (!c) return 0;
  // Checked before anything changes: the level, the scripts it names and
  // the mode must be this game's.
  const int level = Get(c, kLevel);
  const int scripts[4] = {script_.scriptNumber[0], Get(c, kScript1), Get(c, kScript2), Get(c, kScript3)};
  const int mode = Get(c, kResumeMode);
  if (level < 0 || level >= GameSnapshot::kLevels) return 0;
  for (int l = 1; l <= level; ++l)
    if (!lists_ || !lists_->ScriptName(scripts[l])) return 0;
  if (mode < 1 || mode >= kModeCount) return 0;
  const bool new_form = Get(c, kRecordForm) == 1;

  // 1. The scripts of the levels.
  scriptLevel_ = level;
  for (int l = 1; l <= level; ++l)
    if (!LoadLevelScript(l, scripts[l])) {
      HostProblemLine("a saved script could not be loaded: " + std::string(lists_->ScriptName(scripts[l])));
      scriptLevel_ = 0;
      return 0;
    }
  // 2. The hidden layers.
  script_.hiddenLayerMask = static_cast<uint32_t>(Get(c, kHiddenLayers));
  if (effectControl_)
    for (int i = 0; i < CEffectControl::kLayers; ++i) effectControl_->layerShown[i] = (script_.hiddenLayerMask >> i & 1u) ? 0 : 1;
  // 3. Sounds, window, switches, layer variables.
  if (seControl_)
    std::memcpy(seControl_->Params(), c + kSeTable, std::min(kTableBytes, static_cast<size_t>(seControl_->TableLength()) * 64));
  if (voiceControl_)
    std::memcpy(voiceControl_->Params(), c + kVoiceTable,
                std::min(kTableBytes, static_cast<size_t>(voiceControl_->TableLength()) * 64));
  for (int k = 0; k < ScriptLevelState::kVoiceChannels; ++k)
    PutText(script_.voiceSlot[k], TakeText(c + kVoiceNames + 64 * k, 64).c_str(), ScriptLevelState::kSlotBytes);
  script_.configValue = Get(c, kConfigValue);
  messageWindowShown_ = Get(c, kWindowShown) != 0 ? 1 : 0;
  script_.windowKind = Get(c, kWindowKind);
  script_.windowDesign = Get(c, kWindowDesign);
  script_.cursorDesign = Get(c, kCursorDesign);
  script_.mouseDesign = Get(c, kMouseDesign);
  if (messageWindow_) messageWindow_->scriptIndex = script_.windowDesign;
  if (messageCursor_) messageCursor_->scriptIndex = script_.cursorDesign;
  if (gameMouse_) gameMouse_->scriptIndex = script_.mouseDesign;
  for (int k = 0; k < 3; ++k) scriptSwitch_[k + 1] = Get(c, kScriptSwitches + 4 * k);
  script_.renameLayerMask = static_cast<uint32_t>(Get(c, kRenameLayers));
  const int layers = effectControl_ ? effectControl_->LayerCount() : 16;
  bool upper_kept = false;
  for (int k = 0; k < 16; ++k) upper_kept = upper_kept || GetShort(c, kUpperLayerVariables + 2 * k) != 0;
  for (int k = 0; k < 16; ++k) {
    const int16_t entry = GetShort(c, kLayerVariables + 2 * k);
    if (layers > 16) {
      script_.layerVariable[k] = static_cast<int8_t>(entry & 0xFF);
      script_.layerVariable[16 + k] =
          upper_kept ? GetShort(c, kUpperLayerVariables + 2 * k) : static_cast<int8_t>((entry >> 8) & 0xFF);
    } else {
      script_.layerVariable[k] = entry;
      script_.layerVariable[16 + k] = 0;
    }
  }
  // 4. Program positions and stacks.
  for (int l = 0; l < GameSnapshot::kLevels; ++l) {
    CScriptInterpreter* in = interpreters_[l];
    if (!in) continue;
    const size_t at = kLevelBlocks + kLevelBlockBytes * l;
    in->pc = Get(c, kLevelPcs + 4 * l);
    in->gosubDepth = Get(c, at);
    for (int w = 0; w < kStackWords; ++w) in->returnPosition[w] = Get(c, at + 4 + 4 * static_cast<size_t>(w));
  }
  if (new_form) {
    for (int l = 0; l <= scriptLevel_; ++l)
      if (CScriptInterpreter* in = interpreters_[l]) in->RestoreStack();
    for (int l = 0; l < scriptLevel_; ++l) {
      CScriptInterpreter* in = interpreters_[l];
      const int after = in ? in->PositionAfterCall(in->CallNumber()) : -1;
      if (after >= 0) in->pc = after;
    }
  }
  // 5. Screens, frame time, music, the mode.
  CCommonPrintMessage* message = MessageScreen();
  if (message) {
    message->lineCount = std::clamp(Get(c, kLineCount), 0, CCommonPrintMessage::kLines);
    const int kind = Get(c, kCommandKind);
    if (kind >= CCommonPrintMessage::kKindWindow && kind <= CCommonPrintMessage::kKindWipeWait) message->commandKind = kind;
  }
  CCommonSelectMessage* choice = ChoiceScreen();
  if (choice) {
    const int texts = std::clamp(Get(c, kChoiceTexts), 0, CCommonSelectMessage::kTexts);
    choice->extraCount = std::clamp(Get(c, kChoiceLeads), 0, texts);
    choice->choiceCount = texts - choice->extraCount;
  }
  script_.lastMessageNumber = Get(c, kLastMessage);
  script_.choiceTimeLimit = Get(c, kChoiceKey);
  const int music = Get(c, kMusic);
  if (music < 0) {
    StopBGM(-1);
  } else {
    PlayBGM(music, Get(c, kMusicArgument), -9999, -1, -1);
    if (musicControl_) musicControl_->SetVolume(std::clamp(Get(c, kMusicVolume), 0, 100));
  }
  SetCurrentMode(mode);
  // 6. Where the story resumes.
  CScriptInterpreter* active = interpreters_[scriptLevel_];
  const bool older = loadedVersion_ < version_;
  if (active && mode == 10 && older && script_.lastMessageNumber >= 0) {
    active->SearchMessage(script_.lastMessageNumber);
  } else if (active && mode == 9 && older) {
    active->SearchSelect(script_.choiceTimeLimit);
  } else if (active && mode != 4 && new_form) {
    const int after = active->PositionAfterUserCommand(active->UserCommandNumber());
    if (after >= 0) active->pc = after;
  }
  if (mode == 9 && choice) {
    const int limit = Get(c, kChoiceLimit);
    choice->timeLimit = limit < 0 ? std::max(GetVar(-limit), 0) : limit;
    choice->timeoutAnswer = Get(c, kChoiceTimeout);
    choice->remainingTime = Get(c, kChoiceRemaining);
    choice->furtherValue = Get(c, kChoiceFurther);
  }
  // 7. Names, the special number and the frame time.
  SetPlayerName(TakeText(c + kFamilyName, kNameField).c_str(), TakeText(c + kGivenName, kNameField).c_str());
  for (int k = 0; k < kSaveCommentLines; ++k)
    SetSaveComment(TakeText(c + kCommentLines + kSaveCommentBytes * k, kSaveCommentBytes - 1).c_str(), k);
  savedSpecialNumber_ = Get(c, kSpecialNumber);
  script_.fastForwardExtra = Get(c, kFastForwardExtra);
  const int frame_time = Get(c, kFrameTime);
  if (frame_time > 0) SetFrameTime(frame_time);
  return 1;
}

// --- the other bodies -------------------------------------------------------------------------

int CGameCallBack::SaveGameVar(char* c) {
  if (!c) return 0;
  std::memcpy(c + 32, vars_, sizeof(int32_t) * kVarCount);
  return 1;
}

// The system variables 200..299 belong to the system file, not the slot.
int CGameCallBack::LoadGameVar(const char* c) {
  if (!c) return 0;
  for (int i = 0; i < kVarCount; ++i)
    if (i < 200 || i >= 300) vars_[i] = Get(c, 32 + 4 * static_cast<size_t>(i));
  return 1;
}

int CGameCallBack::SaveEffect(char* c) {
  if (!c) return 0;
  if (effectControl_) effectControl_->SaveRecords(reinterpret_cast<uint8_t*>(c + 32), 32768);
  return 1;
}

int CGameCallBack::LoadEffect(const char* c) {
  if (!c) return 0;
  if (!effectControl_) return 0;
  return effectControl_->LoadRecords(reinterpret_cast<const uint8_t*>(c + 32), effectControl_->SavedRecordBytes());
}

int CGameCallBack::SaveEffectFileName(char* c) {
  if (!c) return 0;
  if (effectControl_) effectControl_->SaveNames(reinterpret_cast<uint8_t*>(c + 32), 8192);
  return 1;
}

// The pictures of the layers the loaded records show (their effects are
// rebuilt when the mode is entered again).
int CGameCallBack::LoadEffectFileName(const char* c) {
  if (!c) return 0;
  if (!effectControl_) return 0;
  for (int i = 0; i < effectControl_->LayerCount(); ++i) {
    const std::string name = TakeText(c + 32 + 256 * static_cast<size_t>(i), 255);
    CPicture* picture = effectControl_->GetLayerPicture(i);
    if (!effectControl_->layers[i].word[0] || name.empty() || !picture) continue;
    if (!picture->LoadDWQ(name.c_str(), 0)) HostMessageBox("LOADDWQ ERROR", name.c_str());
  }
  return 1;
}

int CGameCallBack::SaveMessage(char* c) {
  if (!c) return 0;
  char* texts = c + 32;
  const CCommonSelectMessage* choice = ChoiceScreen();
  const CCommonPrintMessage* message = MessageScreen();
  for (int i = 0; i < CCommonPrintMessage::kLines; ++i) {
    const char* text = nullptr;
    if (saveModeNumber_ == 9 && choice) {
      if (i < std::min(choice->choiceCount + choice->extraCount, CCommonSelectMessage::kTexts)) text = choice->texts[i];
    } else if (message && i < message->lineCount) {
      text = message->lines[i];
    }
    PutText(texts + 256 * i, text, 255);
  }
  return 1;
}

int CGameCallBack::LoadMessage(const char* c) {
  if (!c) return 0;
  CCommonSelectMessage* choice = ChoiceScreen();
  CCommonPrintMessage* message = MessageScreen();
  for (int i = 0; i < CCommonPrintMessage::kLines; ++i) {
    const std::string text = TakeText(c + 32 + 256 * static_cast<size_t>(i), 255);
    if (choice && i < CCommonSelectMessage::kTexts) choice->SetChoiceText(i, text.c_str());
    if (message) PutText(message->lines[i], text.c_str(), CCommonPrintMessage::kLineBytes - 1);
  }
  return 1;
}

// The table of attached extra modes: an entry / 256 outside the modes is
// no mode, and is dropped.
int CGameCallBack::SaveOmakeClass(char* body) {
  if (!body) return 0;
  std::memcpy(body, partsTable_, sizeof(partsTable_));
  return 1;
}

int CGameCallBack::LoadOmakeClass(const char* body) {
  if (!body) return 0;
  std::memcpy(partsTable_, body, sizeof(partsTable_));
  for (auto& row : partsTable_)
    for (int& entry : row)
      if (entry / 256 < 0 || entry / 256 >= kModeCount) entry = 0;
  return 1;
}

int CGameCallBack::SaveCutin(char* c) {
  if (!c) return 0;
  if (const CCommonPrintMessage* m = MessageScreen()) {
    std::memcpy(c + 32, m->cutin, sizeof(m->cutin));
    Put(c, 1052, m->sceneMessageCounter);
  }
  return 1;
}

int CGameCallBack::LoadCutin(const char* c) {
  if (!c) return 0;
  if (CCommonPrintMessage* m = MessageScreen()) {
    std::memcpy(m->cutin, c + 32, sizeof(m->cutin));
    m->sceneMessageCounter = Get(c, 1052);
  }
  return 1;
}

int CGameCallBack::SaveMiniCG(char* c) {
  if (!c) return 0;
  int size[2] = {0, 0};
  GetMiniCGSize(size);
  if (thumbnail_) CopyThumbnail(reinterpret_cast<uint32_t*>(c + 48), -2, size[0], size[1]);
  return 1;
}

// --- after a load ---------------------------------------------------------------------------

void CGameCallBack::ReEnterModeAfterLoad() {
  script_.fastForward = 0;
  script_.fastForwardSkipsScreen = 0;
  script_.fastForwardToSceneEnd = 0;
  CCommonGeneral* mode = ModeObject(currentMode_);
  if (mode) mode->AfterLoad();
  if (mode) mode->ClassInit();
  if (useExtClass_) InitExtClasses();
  if (effectControl_) effectControl_->ReSetParams();
  OnAfterLoad();
}

// --- the save thumbnail ------------------------------------------------------------------------

namespace {

// "xx\name" for a layer picture name: the form the layers load under.
std::string LayerPicturePath(const char* name) {
  const std::string n(name);
  return n.substr(0, 2) + "\\" + n;
}

bool SameIgnoringCase(const std::string& a, const char* b) {
  if (a.size() != std::strlen(b)) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto fold = [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

}  // namespace

// The back buffer reduced into the thumbnail buffer; with the save masks,
// a layer showing a listed picture puts that picture's mask in its place.
void CGameCallBack::MakeThumbnail() {
  EraseFloatingParts();
  if (!thumbnail_ || !miniCGBuffer_ || !ScreenPixels) return;
  thumbnail_->Make(ScreenPixels, miniCGBuffer_);
  const CNameList* masks = lists_ ? lists_->SaveMaskList() : nullptr;
  if (!setup_.useHsaveMask || !masks || !saveMaskPicture_ || !effectControl_) return;
  for (int pair = 0; 2 * pair + 1 < masks->Count(); ++pair) {
    const char* picture = masks->GetName(2 * pair);
    const char* mask = masks->GetName(2 * pair + 1);
    if (!picture || !mask || !picture[0]) continue;
    const std::string wanted = LayerPicturePath(picture);
    for (int i = 0; i < effectControl_->LayerCount(); ++i) {
      const CPicture* shown = effectControl_->GetLayerPicture(i);
      if (!effectControl_->layers[i].word[kLayerActive] || !shown || !SameIgnoringCase(wanted, shown->name)) continue;
      const std::string path = "sys\\" + std::string(mask);
      // Only a picture of the screen's size can be reduced like the screen.
      if (saveMaskPicture_->LoadDWQ(path.c_str(), 0) && !saveMaskPicture_->is8Bit &&
          saveMaskPicture_->width == thumbnail_->ScreenWidth() && saveMaskPicture_->height == thumbnail_->ScreenHeight())
        thumbnail_->Make(saveMaskPicture_->pixels, miniCGBuffer_);
      return;
    }
  }
}

// --- extension chunks ---------------------------------------------------------------------------

// Entry i belongs, by ranges, to a mode named by "autoExtDataMode%d", to a
// part that keeps a record of its own (the face, the replacement strings),
// or to the game's plain entries, which have no filler of their own.
int CGameCallBack::SaveExtChunk(char* body, int index) {
  if (!body || index < 0 || index >= extSizeCount_) return 0;
  if (index < autoExtModeCount_) {
    CCommonGeneral* mode = ModeObject(autoExtModes_[index]);
    return mode ? mode->SaveExt(body, index) : 0;
  }
  const int k = index - autoExtModeCount_;
  if (k < autoExtKindCount_) {
    auto* part = static_cast<CAutoSaveSubData*>(autoExtObjects_[k]);
    if (!part) return 0;
    part->SaveData(body, index);
    return 1;
  }
  return 0;
}

// The slot file hands over at least the entry's size, zero-padded.
int CGameCallBack::LoadExtChunk(const char* body, int index) {
  if (!body || index < 0 || index >= extSizeCount_) return 0;
  if (index < autoExtModeCount_) {
    CCommonGeneral* mode = ModeObject(autoExtModes_[index]);
    return mode ? mode->LoadExt(body, index) : 0;
  }
  const int k = index - autoExtModeCount_;
  if (k < autoExtKindCount_) {
    auto* part = static_cast<CAutoSaveSubData*>(autoExtObjects_[k]);
    if (!part) return 0;
    part->LoadData(body, index);
    return 1;
  }
  return 0;
}
