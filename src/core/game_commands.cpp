// The script's commands as the game carries them out: the dispatcher of
// every code the interpreter hands over, the message kinds (messages,
// waits, the screen-capture transition, choices) and the small system
// commands that only keep a value. Layer and sound commands have their own
// files.
#include <algorithm>
#include <cstring>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "core/back_script_player.h"
#include "core/command_args.h"
#include "core/common_general.h"
#include "core/game_call_back.h"
#include "core/script_codes.h"
#include "core/story_screens.h"
#include "effects/effect_control.h"
#include "host/host_dialog.h"
#include "host/sjis.h"
#include "saves/common_system_file.h"
#include "parts/window/common_message_window.h"
#include "parts/window/face_control.h"
#include "parts/window/game_mouse.h"
#include "parts/window/message_cursor.h"

using namespace script;

namespace {

// Copies a label text: at most 62 bytes, never half a character, two NULs.
void CopyLabel(char (&field)[ScriptLevelState::kSlotBytes], const char* text) {
  std::memset(field, 0, sizeof(field));
  if (!text) return;
  std::memcpy(field, text, SjisFitLength(text, strnlen(text, sizeof(field) * 4), sizeof(field) - 2));
}

}  // namespace

CMessagePage* CGameCallBack::MessageScreen() const {
  return dynamic_cast<CMessagePage*>(ModeObject(10));
}

CChoicePage* CGameCallBack::ChoiceScreen() const {
  return dynamic_cast<CChoicePage*>(ModeObject(9));
}

CBackLogHistory* CGameCallBack::BackLogScreen() const { return dynamic_cast<CBackLogHistory*>(ModeObject(7)); }

void CGameCallBack::AddBackLog(const char* text, int red, int green, int blue) {
  if (CBackLogHistory* log = BackLogScreen()) log->AddLine(text, red, green, blue);
}

void CGameCallBack::SetBackLogColor(int back, int red, int green, int blue) {
  if (CBackLogHistory* log = BackLogScreen()) log->RecolorLine(back, red, green, blue);
}

// The backlog's separator lines, after every message.
void CGameCallBack::AddStartBackLog() {
  if (CBackLogHistory* log = BackLogScreen()) log->AddSeparators();
}

int CGameCallBack::Function(int code, int count, int* args, int extra) {
  const char* text = reinterpret_cast<const char*>(args);
  const int a1 = Arg(count, args, 0, 0);
  const int a2 = Arg(count, args, 1, 0);
  CMessagePage* message = MessageScreen();
  switch (static_cast<uint32_t>(code)) {
    case kMessage:
    case kMessageNoWindow:
    case kMessageKeepWindow:
      ScriptMessage(code, count, text, extra);
      break;
    case kWait:
      ScriptWait(a1);
      break;
    case kCapture:
      ScriptCapture(count, args);
      break;
    case kChoice:
      ScriptChoice(count, args);
      break;
    case 0x33330007:
      ScriptMusic(count, args);
      break;
    case kVoice:
      ScriptVoice(count, args, extra);
      break;
    case 0x33330009:
      ScriptSe(count, args);
      break;
    case 0x33330011:
      if (!SkippingScreen()) CaptureScreen();
      break;
    case 0x33330012:
      if (effectControl_) effectControl_->ResetAllLayers();
      std::fill(std::begin(script_.layerVariable), std::end(script_.layerVariable), 0);
      if (message) message->holdFlag = 0;
      break;
    case 0x33330013:
      if (SkippingScreen() || !effectControl_ || count < 2) break;
      if (a2 == -1) {
        effectControl_->ResetLayer(a1);
      } else {
        effectControl_->SetEffect(a1, a2, count - 2, args + 2);
      }
      break;
    case 0x33330014:
      if (effectControl_ && count >= 1) effectControl_->ResetLayer(a1);
      break;
    case 0x33330015:
      LoadLayerPicture(count, text);
      break;
    case 0x33330016: {
      // The record is the layer's own: only the 32 layers there are.
      if (!effectControl_ || a1 < 0 || a1 >= kLayerMax) break;
      if (layerFlags_[a1] & kLayerLockPlace) break;
      EffectLayer& r = effectControl_->layers[a1];
      static constexpr int kWords[8][2] = {{15, 7}, {16, 8}, {17, 9}, {18, 10}, {23, -1}, {24, -1}, {25, -1}, {26, -1}};
      for (int i = 0; i < 8 && i + 1 < count; ++i) {
        r[kWords[i][0]] = args[i + 1];
        if (kWords[i][1] >= 0) r[kWords[i][1]] = args[i + 1];
      }
      break;
    }
    case 0x33330017:
      messageWindowShown_ = 1;
      break;
    case 0x33330018:
      SetCGFlagCommand(count, args);
      break;
    case 0x3333001A:
      SetFilmFlagCommand(count, args);
      break;
    case 0x3333001B:
      SetNextMessage(count, args);
      break;
    case 0x3333001C:
      PrepareMessage(count, args);
      break;
    case 0x3333001E: {
      const int v = count == 2 ? 0 : count;
      script_.autoValue = v;
      SetSystemParam(6, v);
      break;
    }
    case 0x3333001F:
      PreloadLayerPicture(count, text);
      break;
    case 0x33330028:
      if (count < 1) break;
      if (a1 > 0) SetFrameTime(a1);
      if (a1 == 0) RestoreFrameTime();
      break;
    case 0x33330029:
      RestoreFrameTime();
      break;
    case kDebugText:
      AddDebugText(text);
      break;
    case 0x33330050:
      CopyLabel(script_.positionLabel1, text);
      break;
    case 0x33330051:
      CopyLabel(script_.positionLabel2, text);
      break;
    case 0x33330053:
      if (count > 0) script_.configValue = count;
      if (count < 0) script_.configValue = 0;
      break;
    case 0x33330054:
      script_.windowDesign = count;
      if (messageWindow_) messageWindow_->scriptIndex = count;
      break;
    case 0x33330055:
      script_.mouseDesign = count;
      if (gameMouse_) gameMouse_->scriptIndex = count;
      break;
    case 0x33330056:
      script_.cursorDesign = count;
      if (messageCursor_) messageCursor_->scriptIndex = count;
      break;
    case 0x33330057:
    case 0x33330058:
    case 0x33330059:
    case 0x3333005A: {
      const int i = code - 0x33330057;
      const int v = count == -1 ? 0 : count;
      scriptSwitch_[i] = v;
      if (v > 0 && ((i == 0 && setup_.autoMessageCheckKillShift) || (i == 2 && setup_.cannotSkipCheckKillShift)))
        SetShiftSkip(0);
      break;
    }
    case 0x3333005B:
      script_.pageValue = count;
      if (message && message->pageMode) message->pageValue = count;
      break;
    case 0x3333005C:
      if (count == 1 && message) message->holdFlag = 1;
      break;
    case 0x3333005D:
      if (count == 1) script_.fastForwardExtra = 1;
      break;
    case 0x3333005E:
      OnScriptValue(count);
      break;
    case 0x3333005F:
      script_.windowKind = count;
      if (messageWindow_)
        messageWindow_->fontTypeIndex = count < messageWindow_->fontTypeCount ? count : messageWindow_->fontTypeCount - 1;
      break;
    case 0x33330060:
      script_.renameLayerMask = static_cast<uint32_t>(count);
      break;
    case 0x33330061: {
      if (count < 5) break;
      const int value = GetVar(args[3]);
      const int want = args[4];
      const bool match = want == 0 || want == 1 ? value == 0 || value == 1 : value == want;
      if (match) SetCGFlagCommand(3, args);
      break;
    }
    case 0x33330062:
      if (count >= 2) SetVar(a1, a2);
      break;
    case 0x33330063:
      // Only the layers there are.
      if (count >= 2 && a1 >= 0 && a1 < std::min(setup_.LayerCount(), ScriptLevelState::kLayerVariables))
        script_.layerVariable[a1] = static_cast<int16_t>(a2);
      break;
    case 0x33330064:
      if (face_ && count >= 1) face_->SetFaceType(a1, std::max(Arg(count, args, 1, 0), 0));
      break;
    case 0x33330065:
      if (face_ && count >= 1) face_->SetForcedFace(a1);
      break;
    case 0x33330066:
      script_.nextSeFadeTime = a1;
      break;
    case 0x33330067:
      script_.nextVoiceFadeTime = a1;
      break;
    case 0x33330068:
      SetSeVolume(count, args);
      break;
    case 0x33330069:
      SetVoiceVolume(count, args);
      break;
    case 0x3333006A:
      SetMusicVolume(count, args);
      break;
    case 0x3333006C:
      if (systemFile_ && count >= 1) systemFile_->SetCharaVoiceFlag(a1, 1);
      break;
    case 0x3333006D:
      // Flag a1 of the whole movie set, whatever its groups.
      if (systemFile_ && count >= 1 && a1 >= 0)
        systemFile_->SetMovieFlag(a1 / systemFile_->MovieBitsPerGroup(), a1 % systemFile_->MovieBitsPerGroup());
      break;
    case 0x3333006E:
      if (message) message->value6E = a1;
      break;
    case 0x3333006F:
      if (message) message->value6F = a1;
      break;
    case kCall:
    case kCall16:
    case kReplace:
      ScriptCall(code, text);
      break;
    default:
      break;
  }
  return 0;
}

// --- messages, waits, transitions, choices ----------------------------------------

void CGameCallBack::ScriptMessage(int code, int number, const char* text, int extra) {
  if (code == static_cast<int>(kMessage)) messageWindowShown_ = 1;
  if (code == static_cast<int>(kMessageNoWindow)) messageWindowShown_ = 0;
  const int override = script_.messageWindowOverride;
  if (override != -1) {
    if (override == 0 || override == 1) messageWindowShown_ = override;
    script_.messageWindowOverride = -1;
  }
  if (CMessagePage* m = MessageScreen()) {
    const int id = static_cast<int>((static_cast<uint32_t>(script_.scriptNumber[scriptLevel_]) << 16) |
                                    (static_cast<uint32_t>(number) & 0xFFFFu));
    m->StartMessage(code, id, text, extra);
  }
  script_.lastMessageNumber = number;
  // A fast forward that stops at unread text stops at this message when it
  // was not read, also in scripts that do not announce it beforehand.
  if (script_.fastForward && script_.stopAtUnread && !IsMessageRead(number, -1)) {
    script_.fastForward = 0;
    script_.fastForwardSkipsScreen = 0;
  }
  if (!script_.fastForward) {
    if (currentMode_ != 10) RequestMode(10);
    SetFullRedraw();
  } else if (setup_.mustSetMessageFlag) {
    SetMessageRead(number, -1);
  }
}

void CGameCallBack::ScriptWait(int length) {
  const int override = script_.messageWindowOverride;
  if (override == 0 || override == 1) {
    messageWindowShown_ = override;
    script_.messageWindowOverride = -1;
  }
  if (IsBackScriptActive()) {
    if (script_.backScript) script_.backScript->SetWait(length);
    return;
  }
  CMessagePage* m = MessageScreen();
  if (m) {
    m->commandKind = static_cast<int>(kWait);
    m->waitLength = length;
  }
  if (length == 0) {
    // The message screen is drawn whole at once, under the floating parts:
    // the areas they saved show the screen before it, and putting those
    // back at the frame's end would bring a piece of that screen back (the
    // answered choice's time bar under the pointer over the dialog opened
    // next). They are saved anew when the parts are drawn.
    if (m)
      if (CCommonGeneral* screen = ModeObject(10)) {
        screen->Print();
        ClearFloatingMarks();
      }
    return;
  }
  if (!script_.fastForward) {
    RequestMode(10);
    SetFullRedraw();
  }
}

void CGameCallBack::DrawStoryScreen() {
  // Hidden layers stay hidden in story play only (as in EffectPrint).
  const int only_shown = IsBackScriptActive() ? 0 : 1;
  if (effectControl_) effectControl_->Print(0, only_shown);
  if (messageWindowShown_)
    if (CMessagePage* m = MessageScreen()) m->PrintWindow();
  if (effectControl_) effectControl_->Print(1, only_shown);
}

void CGameCallBack::ScriptCapture(int count, const int* args) {
  const int wipe = Arg(count, args, 0, 0);
  const int length = Arg(count, args, 1, 0);
  CPicture* to = GetScreenPicture(1);
  if (IsBackScriptActive()) {
    DrawStoryScreen();
    windowWipeNumber_ = wipe;
    windowWipeTime_ = length;
    if (to) to->GetScreen();
    if (script_.backScript) script_.backScript->StartTransition(wipe, length);
    return;
  }
  if (SkippingScreen()) return;
  DrawStoryScreen();
  windowWipeNumber_ = wipe;
  windowWipeTime_ = length;
  if (to) to->GetScreen();
  if (CMessagePage* m = MessageScreen()) {
    m->commandKind = static_cast<int>(kCapture);
    m->wipeNumber = wipe;
    m->wipeLength = length;
    m->wipeThird = 0;
  }
  RequestMode(10);
  SetFullRedraw();
}

void CGameCallBack::ScriptChoice(int count, const int* args) {
  messageWindowShown_ = 0;
  CChoicePage* choice = ChoiceScreen();
  if (choice) choice->ResetChoice();
  // [n, k, n + k string numbers, A, B, C, 0]; the interpreter has checked
  // that the words are there.
  // The interpreter hands over [n, k, the m = n + k string numbers, A, B,
  // C, 0] with count m + 4.
  const bool have = args && count >= 4;
  const int m_in = have ? count - 4 : 0;
  const int n_in = have ? args[0] : 0;
  const int k_in = have ? args[1] : 0;
  // The choice screen holds 64 texts.
  const int k = std::clamp(k_in, 0, std::min(CChoicePage::kTexts, m_in));
  const int n = std::clamp(n_in, 0, std::min(CChoicePage::kTexts, m_in) - k);
  const int a = have ? args[2 + m_in] : 0;
  const int b = have ? args[3 + m_in] : 0;
  const int c = have ? args[4 + m_in] : 0;
  script_.choiceTimeLimit = a;
  if (choice) {
    choice->PrepareBacklog();
    choice->choiceCount = n;
    choice->extraCount = k;
    // The layout decides which texts the backlog takes.
    choice->furtherValue = c;
    CScriptInterpreter* s = Interpreter(scriptLevel_);
    for (int i = 0; i < n + k; ++i) {
      const char* t = s ? s->GetString(args[2 + i]) : nullptr;
      if (!t) t = "";
      // The lead texts carry a mark in their first byte.
      if (i < k && t[0] != '\0') ++t;
      choice->SetChoiceText(i, t);
    }
    int limit = a;
    if (a < 0) limit = std::max(GetVar(a == INT32_MIN ? 0 : -a), 0);
    choice->timeLimit = limit;
    choice->remainingTime = limit;
    choice->timeoutAnswer = b == 0 ? n + 1 : b;
    choice->furtherValue = c;
  }
  script_.fastForward = 0;
  script_.fastForwardSkipsScreen = 0;
  script_.fastForwardToSceneEnd = 0;
  script_.fastForwardExtra = 0;
  RequestMode(9);
}

// --- next message, flags ----------------------------------------------------------------

void CGameCallBack::SetNextMessage(int count, const int* args) {
  if (count <= 0 || !args) {
    voiceSyncFlag_ = 0;
    return;
  }
  const int a1 = args[0];
  if (a1 >= 0) script_.lastMessageNumber = a1;
  if (a1 != -1 && script_.fastForward && script_.stopAtUnread && !IsMessageRead(a1, -1)) {
    script_.fastForward = 0;
    script_.fastForwardSkipsScreen = 0;
  }
  const int a2 = Arg(count, args, 1, 0);
  if (a2 == 0) script_.messageWindowOverride = -1;
  if (a2 == 1) script_.messageWindowOverride = 0;
  if (a2 == 2) script_.messageWindowOverride = 1;
  voiceSyncFlag_ = 0;
}

void CGameCallBack::PrepareMessage(int count, const int* args) {
  if (face_) face_->Init();
  if (count <= 0 || !args) return;
  const int a1 = args[0];
  if (a1 != -1 && script_.stopAtUnread && script_.fastForward && script_.fastForwardSkipsScreen &&
      !IsMessageRead(a1, -1))
    script_.fastForwardSkipsScreen = 0;
  script_.faceKind = Arg(count, args, 1, 3);
  const int a3 = Arg(count, args, 2, -1);
  script_.messageWindowOverride = a3;
  if (a3 == 1) {
    messageWindowShown_ = 0;
  } else if (a3 == 2) {
    messageWindowShown_ = 1;
  } else {
    messageWindowShown_ = script_.faceKind == 0 ? 1 : 0;
  }
}

void CGameCallBack::SetCGFlagCommand(int count, const int* args) {
  if (IsBackScriptActive() && !setup_.backScriptSetCGOkFlag) return;
  if (script_.fastForward && !setup_.mustSetCGFlag) return;
  if (setup_.offLayerDontSetCG && count >= 3) {
    const int layer = args[2];
    if (layer >= 0 && layer < kLayerMax && (script_.hiddenLayerMask >> layer & 1u)) return;
  }
  if (systemFile_ && count >= 2) systemFile_->SetCGFlag(args[0] - 1, args[1] - 1);
}

void CGameCallBack::SetFilmFlagCommand(int count, const int* args) {
  if (IsBackScriptActive() && !setup_.backScriptSetCGOkFlag) return;
  if (script_.fastForward && !setup_.mustSetFilmFlag) return;
  if (!systemFile_ || count < 1) return;
  const int script = script_.scriptNumber[scriptLevel_];
  // A film the player has seen before may be skipped: the story screen then
  // offers the skip-film button until it is used or the play state is reset.
  if (!IsBackScriptActive() && systemFile_->CheckFilmFlag(script, args[0] - 1)) skipFilmAvailable_ = 1;
  systemFile_->SetFilmFlag(script, args[0] - 1);
}

// The player's hiding of the message window (the menu's window-off): the
// message screen's own switch, which a click or Space clears again; the
// script's window switch is left as it is. Only a change asks for a whole
// new frame. A menu opened over the choice hides the choice's window
// instead, when the choice comes back.
void CGameCallBack::SetMessageWindowOff(int flag) {
  CCommonGeneral* menu = ModeObject(13);
  if (CChoicePage* c = ChoiceScreen(); c && menu && menu->GetParam() == 9) {
    c->windowOffOnReturn = flag ? 1 : 0;
    return;
  }
  CMessagePage* m = MessageScreen();
  const int off = flag ? 1 : 0;
  if (!m || m->windowOff == off) return;
  m->windowOff = off;
  SetFullRedraw();
}
