// The message screen's step: the characters a frame reveals, the advance by
// click, key, wheel, automatic reading, timed reading and skip, hiding the
// window, the free buttons and short-cut keys, and the two wait kinds.
#include <algorithm>
#include <cstdint>

#include "base/input/mouse_status.h"
#include "base/graphics/screen_buffer.h"
#include "core/game_call_back.h"
#include "modes/story/common_print_message.h"
#include "modes/story/story_free_buttons.h"
#include "parts/part_code.h"

namespace {

constexpr int kKeyReturn = 13, kKeySpace = 32, kKeyA = 65;
constexpr int kWholePage = 10000;
constexpr int kTitleMode = 4;
// Waits and elapsed times stay within this of zero however long a page
// stays up.
constexpr int kHeld = 1 << 30;

int Countdown(int wait, int ms) { return static_cast<int>(std::max<int64_t>(int64_t{wait} - ms, -kHeld)); }

// A page's number carries its script above the message number; the read
// marks are kept per script, under the message number itself.
int MessageOf(int id) { return id & 0xFFFF; }
int ScriptOf(int id) { return static_cast<int>(static_cast<uint32_t>(id) >> 16); }
// A page without a number counts as read.
bool PageRead(CGameCallBack* game, int id) { return id == -1 || game->IsMessageRead(MessageOf(id), ScriptOf(id)); }

}  // namespace

int CCommonPrintMessage::ClickInput() const {
  const CMouseStatus* m = game_->GetMouseStatus();
  const bool click = m && m->trig[kMouseLeft];
  const bool wheelClick = setup_.wheelDownIsClick && m && m->wheel < 0;
  return click || game_->CheckKeyTrig(kKeyReturn) || wheelClick;
}

int CCommonPrintMessage::CompleteInput() const {
  if (skipNow_) return 1;
  return game_->GetScriptSwitch57() <= 0 && game_->GetScriptSwitch58() <= 0 && ClickInput();
}

void CCommonPrintMessage::Release(bool mark_read) {
  if (mark_read && messageId != -1) game_->SetMessageRead(MessageOf(messageId), ScriptOf(messageId));
  released_ = 1;
  game_->SetScriptRunFlag(1);
}

int CCommonPrintMessage::OpenSubScreen(int mode) {
  game_->PrepareMenuOpen(mode, 10);
  return ChangeMode(mode);
}

int CCommonPrintMessage::Calcu() {
  ++frameCounter;
  const int ms = game_->FrameState().frameElapsed;
  // 2. Frames this frame stands for.
  int n;
  if (commandKind == kKindFrameWait) {
    n = std::max(game_->AdjustSkipFrame(std::max(waitLength, 1)), 1);
    waitLength -= n;
  } else if (commandKind == kKindWipeWait) {
    n = std::max(game_->AdjustSkipFrame(std::max(wipeLength - wipeThird, 1)), 1);
    wipePrevious_ = wipeThird;
    wipeThird += n;
  } else {
    n = std::max(game_->AdjustSkipFrame(0), 1);
  }
  framesAdvanced_ = n;
  // 3. The characters of this frame; the remainder carries slow speeds.
  const bool autoOn = game_->GetSystemParam(6) != 0;
  int speed;
  if (oneShotSpeed_) {
    speed = setup_.autoMessageSpeed[oneShotSpeed_ - 1];
  } else {
    speed = autoOn ? setup_.autoMessageSpeed[autoIndex_] : setup_.messageSpeed[speedIndex_];
  }
  const int64_t t = static_cast<int64_t>(ms) * speed + remainder_;
  budget_ = static_cast<int>(std::min<int64_t>(t / 1000, kWholePage));
  remainder_ = static_cast<int>(t % 1000);
  // 4, 5.
  game_->EffectCalcu();
  const bool timed = game_->GetScriptSwitch57() > 0;
  const bool skipLock = game_->GetScriptSwitch59() > 0;
  const bool menuLock = game_->IsFloatingOff() > 0;
  skipPrevious_ = skipNow_;
  skipNow_ = game_->GetShiftSkip() && !timed && !skipLock ? 1 : 0;
  // 6. A play the game started by itself is only watched.
  if (game_->GetStoryStartFlag()) return CheckReplayHold();
  // The skip-film button, while the game offers it: its decision runs the
  // script on to the end of the film, so the click ends here.
  if (!timed && !menuLock && game_->CheckSkipFilmButton()) return -1;
  // 8. The free buttons, while the page waits for the player.
  const bool waitKind = commandKind == kKindFrameWait || commandKind == kKindWipeWait;
  const int b = timed || menuLock || waitKind || printing_ || windowOff ? -1 : game_->CheckFreeButtons();
  // 9. Stopping automatic reading and skip.
  const CMouseStatus* m = game_->GetMouseStatus();
  if (m) {
    const bool right = setup_.rightSkipOffIsClick ? m->trig[kMouseRight] : m->button[kMouseRight];
    const bool left = m->trig[kMouseLeft] && !game_->CheckFloatingButtons(m->x, m->y);
    if (left || right || m->wheel > 0) {
      if (autoOn) game_->SetSystemParam(6, 0);
      if (skipNow_) {
        game_->SetShiftSkip(0);
        skipNow_ = 0;
      }
    }
  }
  // 10.
  if (commandKind == kKindFrameWait) return StepFrameWait(b);
  if (commandKind == kKindWipeWait) return StepWipeWait(b);
  return StepMessage(b);
}

int CCommonPrintMessage::CheckReplayHold() const {
  const CMouseStatus* m = game_->GetMouseStatus();
  return m && (m->button[kMouseLeft] || m->button[kMouseRight]) ? kTitleMode : -1;
}

// The game object writes the waits' counters itself, so they release the
// script whenever they have run out.
int CCommonPrintMessage::StepFrameWait(int) {
  if (CompleteInput()) waitLength = 0;
  if (waitLength <= 0) Release(false);
  return -1;
}

int CCommonPrintMessage::StepWipeWait(int) {
  if (CompleteInput()) wipeThird = wipeLength;
  if (IsWipeDone()) Release(false);
  return -1;
}

void CCommonPrintMessage::UpdateAutoWait(int ms) {
  if (game_->GetSystemParam(6) == 0) {
    autoWait_ = 1;
    return;
  }
  if (hasVoice_ || !printing_) autoWait_ = Countdown(autoWait_, ms);
}

void CCommonPrintMessage::PrintingStep() {
  if (skipNow_ && (skipUnread_ || PageRead(game_, messageId))) {
    budget_ = kWholePage;
    Release(true);
    printing_ = 0;
    return;
  }
  if (game_->GetScriptSwitch57() <= 0 && game_->GetScriptSwitch58() <= 0 && ClickInput()) {
    if (game_->GetSystemParam(6)) game_->SetSystemParam(6, 0);
    budget_ = kWholePage;
    printing_ = 0;
  }
}

int CCommonPrintMessage::StepMessage(int b) {
  const int ms = game_->FrameState().frameElapsed;
  const bool timed = game_->GetScriptSwitch57() > 0;
  const bool menuLock = game_->IsFloatingOff() > 0;
  const bool toggleAllowed = game_->ScriptState().autoValue <= 0 && !timed && !menuLock;
  const CMouseStatus* m = game_->GetMouseStatus();
  const int offButton = game_->Setup().windowOffMouseButton;
  const bool offClick = m && offButton >= 0 && offButton <= 2 && m->trig[offButton];
  // 1. A free button.
  if (b != -1) {
    const int index = DecodeButtonResult(b);
    if (const int screen = FreeButtonScreen(index); screen >= 0) {
      if (screen == 12) game_->SetModeParam(12, 10);
      return OpenSubScreen(screen);
    }
    if (!FreeButtonSwitch(game_, index) && index == 7 && toggleAllowed) {
      windowOff = 1;
      game_->SetSystemParam(6, 0);
      SetFullRedraw();
    }
    if (PartCode::IsKind(b, PartCode::kPressed) || PartCode::IsKind(b, PartCode::kBusy)) return -1;
  }
  // 2.
  voiceWait_ = Countdown(voiceWait_, ms);
  UpdateAutoWait(ms);
  if (released_) return -1;
  // 3.
  if (printing_) {
    PrintingStep();
    return -1;
  }
  // 4. A hidden window comes back on any click, Space or its button.
  if (windowOff) {
    if ((m && (m->trig[kMouseLeft] || m->trig[kMouseRight])) || game_->CheckKeyTrig(kKeySpace) || offClick) {
      if (game_->GetSystemParam(6)) game_->SetSystemParam(6, 0);
      windowOff = 0;
      SetFullRedraw();
    }
    return -1;
  }
  // 5.
  if ((offClick || game_->CheckKeyTrig(kKeySpace)) && toggleAllowed) {
    windowOff = 1 - windowOff;
    SetFullRedraw();
    return -1;
  }
  // 6. The wheel into the backlog.
  if (m && m->wheel > 0 && game_->FrameState().backLogWheelBlock == 0 && !timed && !menuLock) {
    game_->SnapshotState();
    if (setup_.backlogSound > 0) game_->PlaySystemSe(setup_.backlogSound - 1, 0);
    game_->SetModeParam(7, 10);
    return ChangeMode(7);
  }
  // 7, 8. The advance.
  bool autoDue = game_->GetSystemParam(6) != 0 && autoWait_ <= 0;
  bool click = ClickInput();
  if (timed) {
    autoDue = false;
    click = timedElapsed_ >= setup_.autoMessageLastWait && (!setup_.autoMessageWaitVoiceFlag || voiceWait_ <= 0);
    timedElapsed_ = static_cast<int>(std::min<int64_t>(int64_t{timedElapsed_} + ms, kHeld));
  }
  if (click || autoDue) {
    if (!autoDue && game_->GetSystemParam(6)) game_->SetSystemParam(6, 0);
    Release(true);
    return -1;
  }
  // 9. Skip passes read messages, and the one it was switched on at.
  if (skipNow_ && (!skipPrevious_ || skipUnread_ || PageRead(game_, messageId))) {
    Release(true);
    return -1;
  }
  // 10.
  if (!timed && !menuLock && game_->CheckKeyTrig(kKeyA)) game_->SetSystemParam(6, 1);
  // 11, 12.
  if (b != -1 || timed || menuLock) return -1;
  const int next = game_->ShortCutKeys(10);
  if (next == -1) return -1;
  if (game_->GetSystemParam(6)) game_->SetSystemParam(6, 0);
  return ChangeMode(next);
}
