// The game's status record of a save slot (GAMESTATUS) and the snapshot it
// is taken from. Every filler gets the whole chunk (header included,
// cleared by the slot file) and writes from byte 32 on; every reader gets
// the same bytes and checks what it takes before any of it changes the
// play. Offsets below count from the start of the chunk. The other chunks
// are in game_save_chunks.cpp.
#include <algorithm>
#include <cstring>
#include <string>

#include "base/graphics/picture.h"
#include "base/sound/music_control.h"
#include "base/sound/se_control.h"
#include "base/sound/voice_control.h"
#include "core/common_general.h"
#include "core/game_call_back.h"
#include "core/game_lists.h"
#include "core/mode_names.h"
#include "core/save_record_bytes.h"
#include "core/script_interpreter.h"
#include "core/story_screens.h"
#include "effects/effect_control.h"
#include "host/host_dialog.h"
#include "parts/window/common_message_window.h"
#include "parts/window/game_mouse.h"
#include "parts/window/message_cursor.h"

using namespace save_bytes;

namespace {

// GAMESTATUS places.
enum : size_t {
  // The fields lie close together, so a size cannot grow without moving its neighbours: the sound
  // table at 208 takes 512 bytes up to 720, and the voice table at 736 takes 512 up to the voice
  // names at 1248. The writer and the reader share these offsets.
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
// Upper bound for the sound and the voice table in the record. At 64 bytes an entry it holds 8
// entries; a longer live table is cut so that it does not run into the next field.
constexpr size_t kTableBytes = 512;
constexpr int kMaxSavedFrameTime = 10000;
constexpr size_t kNameField = 16;
// A control script whose first code word is at least this large makes the record one of the new
// form.
constexpr int kNewFormHeaderWords = 32;
constexpr int kStackWords = GameSnapshot::kStackWords;
// In the new form the stack words 0 to 249 of a level hold return points, and the words from 250
// on hold return positions of the same index.
constexpr int kNewFormPoints = 250;

}  // namespace

// --- the snapshot ----------------------------------------------------------------------

void CGameCallBack::SnapshotState() {
  // SaveGameState writes the level, script numbers, positions, stacks, layer variables and window
  // flag from this copy, not from the live values. It therefore has to be taken before a
  // sub-screen is opened, as OpenSubScreen and the short-cut keys do.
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
      // A level without an interpreter is reset, so that no position or stack of an earlier
      // snapshot stays behind in it.
      level = GameSnapshot::Level();
      continue;
    }
    level.pc = in->pc;
    level.gosubDepth = in->gosubDepth;
    // Both stacks are copied in full, whatever the depth is, because the form of the record
    // decides later which of them is written.
    std::copy(in->returnPosition, in->returnPosition + kStackWords, level.returnPosition);
    std::copy(in->returnPoint, in->returnPoint + kStackWords, level.returnPoint);
  }
}

// Puts the snapshot back: layers and their pictures first, then the scripts, then the positions
// within them. The snapshot itself is not changed, so it can be restored again.
void CGameCallBack::RestoreState() {
  const GameSnapshot& s = snapshot_;
  messageWindowShown_ = s.messageWindowShown;
  if (effectControl_) {
    effectControl_->RestoreLayers();
    for (int i = 0; i < effectControl_->LayerCount(); ++i) {
      const char* name = effectControl_->SnapshotName(i);
      CPicture* picture = effectControl_->GetLayerPicture(i);
      // A layer with an empty name is skipped. A picture that fails to load is reported and the
      // loop goes on with the next layer.
      if (name[0] != '\0' && picture && !picture->LoadDWQ(name, 0)) HostMessageBox("LOADDWQ ERROR", name);
    }
  }
  std::copy(std::begin(s.layerVariable), std::end(s.layerVariable), script_.layerVariable);
  // The level is used as an index below, hence the clamp to the existing levels.
  scriptLevel_ = std::clamp(s.scriptLevel, 0, GameSnapshot::kLevels - 1);
  std::copy(std::begin(s.scriptNumber), std::end(s.scriptNumber), script_.scriptNumber);
  // Level 0 keeps the script it has; only the levels above it are loaded again.
  for (int l = 1; l <= scriptLevel_; ++l) LoadLevelScript(l, s.scriptNumber[l]);
  for (int l = 0; l < GameSnapshot::kLevels; ++l) {
    CScriptInterpreter* in = interpreters_[l];
    if (!in) continue;
    const GameSnapshot::Level& level = s.levels[l];
    // Positions and stacks are written after the scripts are loaded, so the snapshot's values are
    // the ones that remain.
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
  // The number is stored only after a successful load. On failure the level keeps its former
  // number.
  script_.scriptNumber[level] = number;
  return true;
}

// --- GAMESTATUS ---------------------------------------------------------------------------

int CGameCallBack::SaveGameState(char* c) {
  if (!c) return 0;
  // The date variable holds month times 100 plus day: 1225 gives month 12 and day 25. A negative
  // variable number means there is none, and the date is then 0.
  const int date = specialVars_[1] >= 0 ? GetVar(specialVars_[1]) : 0;
  Put(c, kGameMonth, date / 100);
  Put(c, kGameDay, date % 100);
  Put(c, kGameWeekday, DayOfWeek(date));
  // This is the mode the player came from, as set by SetSaveModeNumber, and not the current one. A
  // load thus resumes there and not in a menu screen.
  Put(c, kResumeMode, saveModeNumber_);
  const CScriptInterpreter* control = interpreters_[0];
  // The control script of level 0 alone decides the form, for the stacks of all levels alike.
  const bool new_form = control && control->loaded && control->code[0] >= kNewFormHeaderWords;
  Put(c, kRecordForm, new_form ? 1 : 0);
  const GameSnapshot& s = snapshot_;
  Put(c, kLevel, s.scriptLevel);
  Put(c, kScript1, s.scriptNumber[1]);
  Put(c, kScript2, s.scriptNumber[2]);
  Put(c, kScript3, s.scriptNumber[3]);
  Put(c, kLastMessage, script_.lastMessageNumber);
  if (const CMessagePage* m = MessageScreen()) {
    // Without a message screen these two words stay at the zeros of the cleared chunk.
    Put(c, kLineCount, m->lineCount);
    Put(c, kCommandKind, m->commandKind);
  }
  Put(c, kChoiceKey, script_.choiceTimeLimit);
  const CChoicePage* choice = ChoiceScreen();
  if (choice) {
    // The first word is the total and the second the leading extras within it. With 3 choices and
    // 2 extras, 5 and 2 are stored, and the reader gets the 3 back by subtraction.
    Put(c, kChoiceTexts, choice->choiceCount + choice->extraCount);
    Put(c, kChoiceLeads, choice->extraCount);
  }
  Put(c, kMusic, script_.musicNumber);
  Put(c, kMusicArgument, script_.musicArgument);
  Put(c, kMusicVolume, musicControl_ ? musicControl_->Volume() : 100);
  Put(c, kWindowShown, s.messageWindowShown);
  Put(c, kFrameTime, frameTime_);
  // With the flag set, the number is read from its variable at the moment of saving. Otherwise the
  // value kept from before, perhaps from a load, is written again.
  if (setup_.specialNumberForSaveSetFlag && specialNumberForSaveVar_ >= 0)
    savedSpecialNumber_ = GetVar(specialNumberForSaveVar_);
  Put(c, kSpecialNumber, savedSpecialNumber_);
  Put(c, kHiddenLayers, static_cast<int32_t>(script_.hiddenLayerMask));
  Put(c, kWindowKind, script_.windowKind);
  Put(c, kRenameLayers, static_cast<int32_t>(script_.renameLayerMask));
  if (seControl_) {
    // The smaller size wins: 4 entries copy 256 bytes, 16 entries are cut to 512.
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
    // With more than sixteen layers, low -1 and high 2 give the entry 0x02FF. The lower layers
    // then keep only their low byte, so only values from -128 to 127 come back unchanged.
    const int16_t low = s.layerVariable[k], high = s.layerVariable[16 + k];
    const bool packed = layers > 16;
    PutShort(c, kLayerVariables + 2 * k,
             packed ? static_cast<int16_t>((low & 0xFF) | (high & 0xFF) << 8) : low);
    if (packed) PutShort(c, kUpperLayerVariables + 2 * k, high);
  }
  for (int l = 0; l < GameSnapshot::kLevels; ++l) Put(c, kLevelPcs + 4 * l, s.levels[l].pc);
  Put(c, kConfigValue, script_.configValue);
  Put(c, kFastForwardExtra, script_.fastForwardExtra);
  // These words have a meaning only for a save made from a choice; LoadGameState reads them under
  // the same mode.
  if (saveModeNumber_ == 9 && choice) {
    Put(c, kChoiceLimit, choice->timeLimit);
    Put(c, kChoiceTimeout, choice->timeoutAnswer);
    Put(c, kChoiceRemaining, choice->remainingTime);
    Put(c, kChoiceFurther, choice->furtherValue);
  }
  // Switches 1 to 3 are stored in places 0 to 2; element 0 is not part of the record.
  for (int k = 0; k < 3; ++k) Put(c, kScriptSwitches + 4 * k, scriptSwitch_[k + 1]);
  // The save comment lines.
  for (int k = 0; k < kSaveCommentLines; ++k)
    PutText(c + kCommentLines + kSaveCommentBytes * k, saveComments_[k], kSaveCommentBytes - 1);
  for (int l = 0; l < GameSnapshot::kLevels; ++l) {
    const GameSnapshot::Level& level = s.levels[l];
    // Each level has its own block: level 2 starts at 1952 + 2 * 1024 = 4000, with the depth at
    // 4000 and the first stack word at 4004.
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
  // LoadGameState compares this version with the game's own to decide whether to search for the
  // message or choice again, so this chunk has to be read before the status record.
  loadedVersion_ = Get(c, 36);
  return 1;
}

// Takes over a status record in numbered steps whose order matters: scripts before positions,
// stacks before the resume point, and counts and mode before LoadMessage uses them. Returns 0 when
// the record is refused.
int CGameCallBack::LoadGameState(const char* c) {
  if (!c) return 0;
  // Checked before anything changes: the level, the scripts it names and
  // the mode must be this game's.
  const int level = Get(c, kLevel);
  // The record does not hold the script of level 0. The running one fills that place so that the
  // index equals the level.
  const int scripts[4] = {script_.scriptNumber[0], Get(c, kScript1), Get(c, kScript2), Get(c, kScript3)};
  const int mode = Get(c, kResumeMode);
  if (level < 0 || level >= GameSnapshot::kLevels) return 0;
  // Only the scripts up to the saved level must exist; numbers of higher levels are not looked at.
  for (int l = 1; l <= level; ++l)
    if (!lists_ || !lists_->ScriptName(scripts[l])) return 0;
  if (mode < 1 || mode >= kModeCount) return 0;
  const bool new_form = Get(c, kRecordForm) == 1;

  // The other chunks of this load say whether they refused their record.
  loadRefused_ = 0;
  // 1. The scripts of the levels.
  scriptLevel_ = level;
  for (int l = 1; l <= level; ++l)
    if (!LoadLevelScript(l, scripts[l])) {
      HostProblemLine("a saved script could not be loaded: " + std::string(lists_->ScriptName(scripts[l])));
      // Back to the control script's level. The later steps are not run, so the current mode and
      // the positions stay as they were.
      scriptLevel_ = 0;
      return 0;
    }
  // 2. The hidden layers.
  script_.hiddenLayerMask = static_cast<uint32_t>(Get(c, kHiddenLayers));
  // The flags are the inverse of the mask: a mask of 5 hides layers 0 and 2 and shows the others.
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
  // The live parts get the design numbers as well, since they keep an index of their own.
  if (messageWindow_) messageWindow_->scriptIndex = script_.windowDesign;
  if (messageCursor_) messageCursor_->scriptIndex = script_.cursorDesign;
  if (gameMouse_) gameMouse_->scriptIndex = script_.mouseDesign;
  for (int k = 0; k < 3; ++k) scriptSwitch_[k + 1] = Get(c, kScriptSwitches + 4 * k);
  script_.renameLayerMask = static_cast<uint32_t>(Get(c, kRenameLayers));
  const int layers = effectControl_ ? effectControl_->LayerCount() : 16;
  bool upper_kept = false;
  // If all sixteen upper words are zero, the high bytes of the packed entries are used instead.
  // For a record whose upper values really are zero, both ways give zero.
  for (int k = 0; k < 16; ++k) upper_kept = upper_kept || GetShort(c, kUpperLayerVariables + 2 * k) != 0;
  for (int k = 0; k < 16; ++k) {
    const int16_t entry = GetShort(c, kLayerVariables + 2 * k);
    if (layers > 16) {
      // The cast to a signed byte restores negative values: 0x02FF gives -1 here, and its high
      // byte gives 2.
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
    // All words go into the return positions first, even in the new form, where the first 250 are
    // return points. RestoreStack follows for the levels in use.
    for (int w = 0; w < kStackWords; ++w) in->returnPosition[w] = Get(c, at + 4 + 4 * static_cast<size_t>(w));
  }
  if (new_form) {
    for (int l = 0; l <= scriptLevel_; ++l)
      if (CScriptInterpreter* in = interpreters_[l]) in->RestoreStack();
    // The levels below the active one are waiting for the script they called, so they continue
    // after that call. At level 2 these are levels 0 and 1; the active level is handled in step 6.
    for (int l = 0; l < scriptLevel_; ++l) {
      CScriptInterpreter* in = interpreters_[l];
      const int after = in ? in->PositionAfterCall(in->CallNumber()) : -1;
      // A negative result means no such place, and the saved position stays.
      if (after >= 0) in->pc = after;
    }
  }
  // 5. Screens, frame time, music, the mode.
  CMessagePage* message = MessageScreen();
  if (message) {
    // LoadMessage reads this count for the backlog, so it is limited to the lines the screen has.
    // A kind outside the known range leaves the screen's kind unchanged.
    message->lineCount = std::clamp(Get(c, kLineCount), 0, CMessagePage::kLines);
    const int kind = Get(c, kCommandKind);
    if (kind >= CMessagePage::kKindWindow && kind <= CMessagePage::kKindWipeWait) message->commandKind = kind;
  }
  CChoicePage* choice = ChoiceScreen();
  if (choice) {
    const int texts = std::clamp(Get(c, kChoiceTexts), 0, CChoicePage::kTexts);
    // The extras cannot exceed the total: a total of 5 with 9 extras becomes 5 extras and no
    // choices, never a negative count.
    choice->extraCount = std::clamp(Get(c, kChoiceLeads), 0, texts);
    choice->choiceCount = texts - choice->extraCount;
  }
  script_.lastMessageNumber = Get(c, kLastMessage);
  script_.choiceTimeLimit = Get(c, kChoiceKey);
  const int music = Get(c, kMusic);
  // A negative number stands for no music, so whatever plays now is stopped.
  if (music < 0) {
    StopBGM(-1);
  } else {
    PlayBGM(music, Get(c, kMusicArgument), -9999, -1, -1);
    if (musicControl_) musicControl_->SetVolume(std::clamp(Get(c, kMusicVolume), 0, 100));
  }
  // Sets only the mode numbers. The enter and exit steps of ChangeMode are not run here;
  // ReEnterModeAfterLoad initialises the mode's object afterwards.
  SetCurrentMode(mode);
  // 6. Where the story resumes.
  CScriptInterpreter* active = interpreters_[scriptLevel_];
  const bool older = loadedVersion_ < version_;
  // A message or a choice resumes where it was saved (searched again only
  // in a save of an older version); the user-command rule is for the other
  // screens but the title.
  if (active && mode == 10) {
    if (older && script_.lastMessageNumber >= 0) active->SearchMessage(script_.lastMessageNumber);
  } else if (active && mode == 9) {
    if (older) active->SearchSelect(script_.choiceTimeLimit);
  } else if (active && mode != 4 && new_form) {
    const int after = active->PositionAfterUserCommand(active->UserCommandNumber());
    if (after >= 0) active->pc = after;
  }
  if (mode == 9 && choice) {
    const int limit = Get(c, kChoiceLimit);
    // A negative limit names a variable: -25 takes the value of variable 25, and a negative value
    // there counts as 0.
    choice->timeLimit = limit < 0 ? std::max(GetVar(-limit), 0) : limit;
    choice->timeoutAnswer = Get(c, kChoiceTimeout);
    choice->remainingTime = Get(c, kChoiceRemaining);
    choice->furtherValue = Get(c, kChoiceFurther);
  }
  // 7. Names, the special number and the frame time.
  SetPlayerName(TakeText(c + kFamilyName, kNameField).c_str(), TakeText(c + kGivenName, kNameField).c_str());
  for (int k = 0; k < kSaveCommentLines; ++k)
    SetSaveComment(TakeText(c + kCommentLines + kSaveCommentBytes * k, kSaveCommentBytes - 1).c_str(), k);
  // Kept so that a later save writes the same number again unless the setup has it read from the
  // variable.
  savedSpecialNumber_ = Get(c, kSpecialNumber);
  script_.fastForwardExtra = Get(c, kFastForwardExtra);
  // A damaged save's frame time of minutes or days would stop the play:
  // beyond ten seconds a frame the current one stays.
  const int frame_time = Get(c, kFrameTime);
  // 10000 is still accepted and 10001 is not. Zero and negative values are passed over without a
  // message, and the current frame time stays.
  if (frame_time > kMaxSavedFrameTime)
    HostProblemLine("the saved frame time of " + std::to_string(frame_time) + " ms is not taken");
  else if (frame_time > 0)
    SetFrameTime(frame_time);
  return 1;
}
