// The choice screen's data and its step: taking the texts, the pointer and
// the keys, the pick with its short countdown, the time limit, the window
// toggle, the wheel into the backlog, the free buttons and the automatic
// choice walker.
#include "modes/story/common_select_message.h"

#include <algorithm>
#include <cstring>

#include "base/graphics/all_geo.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/input/mouse_status.h"
#include "base/input/select_log.h"
#include "base/input/window_fit.h"
#include "core/game_call_back.h"
#include "core/script_interpreter.h"
#include "host/host_text.h"
#include "host/host_window.h"
#include "modes/story/story_free_buttons.h"
#include "modes/story/text_slot.h"
#include "parts/buttons/page_up_down.h"
#include "parts/part_code.h"
#include "parts/window/number_font.h"

namespace {

// Turns the texts and limits a script supplies into one picked answer. Init resets the visit and
// captures the background, then each frame Calcu runs a fixed chain of stages in which a stage
// that uses the input returns at once, so one click or key does not serve two purposes. A pick
// goes from TakePick through a short countdown to End, and ExitDone later hands it to Answer,
// which moves the script. Screen places count from 0 and leave out scroll_, while picks count from
// 1 and include it, so place 1 at scroll 2 is pick 4.
constexpr int kKeyReturn = 13, kKeySpace = 32;
// Counted down only on frames that reach the pick stage: the first three of them ignore clicks and
// the fourth can take one, so a click carried over from the previous screen does not answer at
// once.
constexpr int kInputDelay = 3;

}  // namespace

// A row's place: the list's places are held, their products are not.
int CCommonSelectMessage::Row(int64_t v) {
  // The 64-bit product is limited to 2^30 either way, so callers can still add a picture offset or
  // size without overflowing an int. A value of 3000000000 becomes 1073741824.
  return static_cast<int>(std::clamp<int64_t>(v, -(int64_t{1} << 30), int64_t{1} << 30));
}

namespace {

}  // namespace

const char* CCommonSelectMessage::SeparatorLine() { return SjisLiteral("　　　　　　　　　　　　・"); }

CCommonSelectMessage::CCommonSelectMessage(CGameCallBack* game) : CCommonGeneral(game) {
  modeNumber_ = 9;
  g_currentModeNumber = 9;
  LoadSetup("SelectMessage", 512);
  ReadEnterExitSetup();
  ReadMustAllPrintFlag();
  ReadKeyMoveSetup();
  CreateUpDownButton();
  ReadSelectMessageSetup(*this, game_, &setup_);
  mustAllPrint_ = 1;
  // The layout of a choice is not known yet, so the ordinary cursor's values go in here; Init sets
  // them again from whichever cursor applies.
  const SelectCursorSetup& c = setup_.cursor;
  anime_.pattern = c.patterns;
  anime_.speed = c.frame;
}

CCommonSelectMessage::~CCommonSelectMessage() = default;

// Both halves are needed: places in the settings and a layout number from the script. ResetChoice
// zeroes the number, so the next choice is back to ordinary rows unless it is set again.
bool CCommonSelectMessage::SpecialLayout() const { return setup_.specialCount > 0 && furtherValue != 0; }

int CCommonSelectMessage::VisibleChoices() const {
  if (SpecialLayout() || !setup_.useScrollFlag) return choiceCount;
  // The lead lines use up rows of the same window. With 6 rows, 2 lead lines and 7 answers, 4
  // answers show at once; lead lines that fill the window leave 0.
  return std::clamp(setup_.rows - extraCount, 0, choiceCount);
}

void CCommonSelectMessage::ChoicePlace(int v, int* x, int* y) const {
  if (SpecialLayout()) {
    const int n = std::clamp(choiceCount, 1, kTexts);
    // The table is indexed by the number of answers first, then by the answer: the second of three
    // stands at specialPlaces[2][1]. A count without its own table entry falls back to a plain
    // column at x 0, one window height per answer.
    if (n <= setup_.specialCount && v >= 0 && v < n) {
      const auto& place = setup_.specialPlaces[static_cast<size_t>(n - 1)][static_cast<size_t>(v)];
      *x = place.first;
      *y = place.second;
    } else {
      *x = 0;
      *y = Row(int64_t{v} * setup_.specialWindowSizeY);
    }
    return;
  }
  // The answers continue below the lead lines. With 2 lead lines, messageY 100 and nextY 30, the
  // first visible answer stands at 100 + 2 * 30 = 160.
  const int row = extraCount + v;
  *x = Row(setup_.messageX + int64_t{row} * setup_.nextX);
  *y = Row(setup_.messageY + int64_t{row} * setup_.nextY);
}

// --- filled by the game object ----------------------------------------------------------------

void CCommonSelectMessage::PrepareBacklog() {
  game_->AddBackLog(SjisLiteral("　"), 255, 255, 255);
  const int* c = setup_.backlogMessageColor;
  game_->AddBackLog(setup_.backlogMessage.c_str(), c[0], c[1], c[2]);
}

// Slots hold the lead lines first and the answers after them. extraCount and furtherValue must be
// set before this call, because they decide whether a lead line is kept out of the backlog. A null
// text adds nothing to the backlog.
void CCommonSelectMessage::SetChoiceText(int index, const char* text, bool to_backlog) {
  if (index < 0 || index >= kTexts) return;
  CopyTextSlot(texts[index], kTextBytes, text, kTextBytes - 2);
  const bool quietLead = SpecialLayout() && furtherValue == 2 && index < extraCount;
  if (text && to_backlog && !quietLead) game_->AddBackLog(texts[index], 255, 255, 255);
  // Any new text starts the appearing over again, even one for an index already filled.
  appear_ = 0;
}

// Call this before the texts and counts of a new choice are written, since it wipes them all. The
// cursor, scroll and result of the last visit stay until Init.
void CCommonSelectMessage::ResetChoice() {
  choiceCount = extraCount = 0;
  timeLimit = remainingTime = timeoutAnswer = furtherValue = 0;
  std::memset(texts, 0, sizeof(texts));
  answered = windowOffOnReturn = 0;
}

void CCommonSelectMessage::Answer(int pick) {
  answered = pick;
  // The script goes on at the case of the pick, in the active level.
  if (CScriptInterpreter* s = game_->Interpreter(game_->ScriptLevel())) {
    const int at = s->SearchCase(pick);
    // Only a position above 0 moves the script. If no case matches, it runs on from where it
    // stood, and the run flag below is set either way.
    if (at > 0) s->pc = at;
  }
  game_->SetScriptRunFlag(1);
}

// --- entry and exit ---------------------------------------------------------------------------

int CCommonSelectMessage::Init() {
  cursor_ = previousCursor_ = keyCursor_ = -1;
  // ended_ must be cleared here, since Calcu does nothing while it is set, and a leftover
  // resultReady_ would make ExitDone answer without a pick.
  picked_ = pickCountdown_ = pick_ = resultReady_ = ended_ = 0;
  inputDelay_ = kInputDelay;
  autoCountdown_ = game_->Setup().autoDebugWait;
  anime_.Init();
  // The request to come back with the window hidden is good for one entry only, so it is taken and
  // cleared.
  windowOff_ = windowOffOnReturn;
  windowOffOnReturn = 0;
  game_->ResetFreeButtons();
  scroll_ = 0;
  answered = 0;
  // The number of scroll positions, at least 1. With 2 lead lines, 7 answers and 6 rows it is 4:
  // scroll_ runs from 0 to 3, and at 3 the four visible places show the last four answers.
  positions_ = setup_.useScrollFlag ? std::max(1, extraCount + choiceCount - setup_.rows + 1) : 1;
  if (setup_.useScrollFlag && upDown_) {
    // The pair's pictures are the shared system pictures, which every
    // screen loads again on entry.
    LoadUpDownPictures();
    upDown_->pageCount = positions_;
    upDown_->SetPage(0);
    upDown_->Init();
  }
  // An empty name leaves the pointer as it was, and an existing picture object is loaded again
  // instead of being replaced.
  auto load = [](std::unique_ptr<CPicture>& p, const std::string& name) {
    if (name.empty()) return;
    if (!p) p = std::make_unique<CPicture>();
    p->LoadDWQ(("sys\\" + name).c_str(), 0);
  };
  const SelectWindowSetup& w = WindowSetup();
  if (w.flag) load(window_, w.fileName);
  load(cursorPicture_, CursorSetup().fileName);
  if (SpecialLayout()) load(specialWindow_, setup_.specialWindowFileName);
  if (timeLimit > 0 && setup_.timerPrintType >= 2) load(timerPicture_, setup_.timerFileName);
  // From 2 on the seconds are shown, and from 3 on the part below a second gets its own font and
  // picture as well. The fonts receive raw pointers; the pictures stay owned by this screen.
  if (timeLimit > 0 && setup_.timerTimePrintFlag >= 2) {
    auto digits = [&](std::unique_ptr<CNumberFont>& font, std::unique_ptr<CPicture>& pic, const SelectTimerDigits& d) {
      load(pic, d.fileName);
      if (!font) font = std::make_unique<CNumberFont>();
      font->Init(pic.get(), d.sizeX, d.sizeY, d.digits, d.nextX, d.zeroFill, d.leftFlag);
    };
    digits(seconds_, digitPicture_, setup_.seconds);
    if (setup_.timerTimePrintFlag >= 3) digits(rest_, digitPicture2_, setup_.rest);
  }
  const SelectCursorSetup& c = CursorSetup();
  anime_.pattern = c.patterns;
  anime_.speed = c.frame;
  // A reversing cursor with blending gives 3 + 4 = 7. The counter is started again below because
  // its pattern, speed and type have just changed.
  anime_.type = (c.reverse ? 3 : 1) + (c.printType ? 4 : 0);
  anime_.Init();
  // The background the rows are drawn over, kept for the redraws.
  if (setup_.backPrintMode == 0) {
    BoxFill(0, 0, ScreenWidth, ScreenHeight, setup_.backColor[0], setup_.backColor[1], setup_.backColor[2]);
  } else if (setup_.backPrintMode == 1) {
    std::unique_ptr<CPicture> back;
    load(back, setup_.backFileName);
    if (back) back->Put(0, 0, 0);
  }
  // The capture has to come before any row is drawn, or old rows would be part of the background.
  // Higher modes draw a live background in Print and need no capture.
  if (setup_.backPrintMode <= 1 && commonPicture_) commonPicture_->GetScreen();
  game_->RestartChannelSounds();
  SetFullRedraw();
  return -1;
}

void CCommonSelectMessage::ExitDone() {
  // Leaving for a menu or the backlog also ends this screen's turn, but without a result, so the
  // script must not be moved then.
  if (resultReady_) Answer(pick_);
}

// The item is a visible place, not an answer number, and one out of range is ignored. The pointer
// goes to the middle of the cursor area: a row at x 100 with deltaX -10 and width 200 gives 190.
void CCommonSelectMessage::MoveMouseTo(int item) {
  if (item < 0 || item >= VisibleChoices()) return;
  const SelectCursorSetup& c = CursorSetup();
  int x = 0, y = 0;
  ChoicePlace(item, &x, &y);
  x += c.deltaX + c.sizeX / 2;
  y += c.deltaY + c.sizeY / 2;
  // The game's own pointer moves too, so that the hit test follows even
  // where the system refuses to move its pointer.
  if (CMouseStatus* m = game_->GetMouseStatus()) {
    m->x = x;
    m->y = y;
  }
  WarpPointerTo(x, y);
}

// --- the step ---------------------------------------------------------------------------------

int CCommonSelectMessage::ChoiceAt(int px, int py) const {
  // The clickable area is the cursor picture's rectangle, not the text. The right and bottom edges
  // are outside, so x 90 with width 200 covers 90 to 289, and where areas overlap the lowest place
  // wins.
  const SelectCursorSetup& c = CursorSetup();
  const int visible = VisibleChoices();
  for (int v = 0; v < visible; ++v) {
    int x = 0, y = 0;
    ChoicePlace(v, &x, &y);
    x += c.deltaX;
    y += c.deltaY;
    if (px >= x && px < x + c.sizeX && py >= y && py < y + c.sizeY) return v;
  }
  return -1;
}

int CCommonSelectMessage::End() {
  resultReady_ = 1;
  // Calcu may still be called during the exit fade; this keeps it from taking a second pick.
  ended_ = 1;
  if (game_->GetSystemParam(210)) game_->SetSystemParam(6, 0);
  return ChangeMode(-1);
}

// The two numbers must name the same answer: pick equals visible + scroll_ + 1. One finds the
// backlog line, the other is what the script gets.
void CCommonSelectMessage::TakePick(int visible, int pick) {
  if (setup_.selectSound > 0) game_->PlaySystemSe(setup_.selectSound - 1, 0);
  // The answers are the last lines written: the picked one counts back from
  // the write position.
  const int* c = setup_.backlogSelectColor;
  // With 4 answers, the second one (place 1, scroll 0) gives 4 - 1 = 3 lines back. This must run
  // before the separators are added, as they move the write position.
  game_->SetBackLogColor(choiceCount - (visible + scroll_), c[0], c[1], c[2]);
  for (int i = 0; i < 3; ++i) game_->AddBackLog(SeparatorLine(), 128, 128, 128);
  pick_ = pick;
  picked_ = 1;
  // Counted in frames, lowered before it is tested: 10 ends on the tenth frame after the pick, and
  // 0 or 1 on the next frame.
  pickCountdown_ = setup_.clickingTime;
  SetFullRedraw();
}

// Returns -1 when the frame may go on, -2 when a button holds the mouse so that Calcu must stop
// before the click reaches an answer, and otherwise the result of the mode change.
int CCommonSelectMessage::FreeButtons() {
  const int b = game_->CheckFreeButtons();
  if (b == -1) return -1;
  const int index = DecodeButtonResult(b);
  if (const int mode = FreeButtonScreen(index); mode >= 0) {
    if (mode == 12) game_->SetModeParam(12, 9);
    game_->PrepareMenuOpen(mode, 9);
    game_->SetModeParam(mode, 9);
    return ChangeMode(mode);
  }
  if (!FreeButtonSwitch(game_, index) && index == 7) {
    if (setup_.useScrollFlag && positions_ > 1 && upDown_) upDown_->Init();
    if (setup_.windowOffSound > 0) game_->PlaySystemSe(setup_.windowOffSound - 1, 0);
    windowOff_ = 1;
    SetFullRedraw();
  }
  if (PartCode::IsKind(b, PartCode::kPressed) || PartCode::IsKind(b, PartCode::kBusy)) return -2;
  return -1;
}

// The key cursor moves over the visible answers and scrolls at their ends.
int CCommonSelectMessage::Keys() {
  keyMovedNow_ = 0;
  if (!keyMoveEnable_) return 0;
  int step = 0;
  // Later tests override earlier ones, so Down or Right wins if opposite keys arrive in the same
  // frame.
  if (keyMoveUpDown_ && game_->CheckKeyTrig(VK_UP)) step = -1;
  if (keyMoveUpDown_ && game_->CheckKeyTrig(VK_DOWN)) step = 1;
  if (keyMoveLeftRight_ && game_->CheckKeyTrig(VK_LEFT)) step = -1;
  if (keyMoveLeftRight_ && game_->CheckKeyTrig(VK_RIGHT)) step = 1;
  if (step == 0) return 0;
  const int visible = VisibleChoices();
  if (visible <= 0) return 0;
  // The first key press starts from the answer under the pointer; later ones go on from the last
  // key place. With no answer there, Down begins at the first place and Up at the last.
  if (keyCursor_ < 0) keyCursor_ = cursor_;
  if (step > 0) {
    if (keyCursor_ < visible - 1) {
      ++keyCursor_;
    } else if (scroll_ < positions_ - 1) {
      ++scroll_;
      SetFullRedraw();
    }
  } else {
    if (keyCursor_ > 0) {
      --keyCursor_;
    } else if (keyCursor_ < 0) {
      keyCursor_ = visible - 1;
    } else if (scroll_ > 0) {
      --scroll_;
      SetFullRedraw();
    }
  }
  keyCursor_ = std::clamp(keyCursor_, 0, visible - 1);
  if (upDown_ && setup_.useScrollFlag) upDown_->SetPage(scroll_);
  // The keys choose only by moving the pointer: Calcu finds the answer under it later in the same
  // frame, and the pick reads that cursor_.
  MoveMouseTo(keyCursor_);
  keyMovedNow_ = 1;
  return 1;
}

int CCommonSelectMessage::Calcu() {
  const int ms = game_->FrameState().frameElapsed;
  const CMouseStatus* m = game_->GetMouseStatus();
  // 1. Answers still appearing.
  if (setup_.firstAppearType && appear_ < setup_.firstAppearTime) {
    ++appear_;
    game_->CheckFreeButtons();
    return -1;
  }
  if (ended_) return -1;
  // 2. The short wait after a pick.
  if (picked_) {
    if (--pickCountdown_ > 0) return -1;
    return End();
  }
  // 3. Free buttons.
  if (!windowOff_ && setup_.optionOk && OptionsAllowed()) {
    const int r = FreeButtons();
    if (r == -2) return -1;
    if (r != -1) return r;
  }
  // 4, 5. Keys and page buttons.
  Keys();
  // After a key move the pair already has its page from Keys, so it is not asked again in that
  // frame.
  if (setup_.useScrollFlag && !SpecialLayout() && !windowOff_ && !keyMovedNow_ && upDown_) {
    const int code = upDown_->Calcu(game_->GetInputStatus());
    const int page = DecodeButtonResult(code);
    if (page >= 0) {
      scroll_ = std::clamp(page, 0, positions_ - 1);
      SetFullRedraw();
      return -1;
    }
  }
  // 6. The cursor animation; a hidden window comes back.
  anime_.Step(1);
  const int offButton = game_->Setup().windowOffMouseButton;
  const bool offClick = m && offButton >= 0 && offButton <= 2 && m->trig[offButton];
  if (windowOff_) {
    // The click that brings the window back ends here; otherwise it could also pick the answer
    // that appears under it.
    if ((m && (m->trig[kMouseLeft] || m->trig[kMouseRight])) || game_->CheckKeyTrig(kKeySpace) || offClick) {
      if (setup_.windowOnSound > 0) game_->PlaySystemSe(setup_.windowOnSound - 1, 0);
      windowOff_ = 0;
      SetFullRedraw();
    }
    return -1;
  }
  // 7. The answer under the pointer.
  previousCursor_ = cursor_;
  cursor_ = m ? ChoiceAt(m->x, m->y) : -1;
  if (cursor_ != previousCursor_) SetFullRedraw();
  // 8. The pick.
  if (inputDelay_ > 0) {
    --inputDelay_;
  } else {
    CSelectLog* walker = game_->Setup().autoDebugMode ? game_->SelectLog() : nullptr;
    if (walker && choiceCount > 0 && --autoCountdown_ <= 0) {
      const int p = std::clamp(walker->GetNextSelect(choiceCount), 0, choiceCount - 1);
      // The walker may choose an answer outside the visible rows, so the place can be negative or
      // too large. TakePick adds scroll_ again, which still gives the right backlog line: answer 5
      // at scroll 2 passes 3.
      TakePick(p - scroll_, p + 1);
      return -1;
    }
    // Return picks only where key movement is enabled, and both ways need an answer under the
    // pointer.
    const bool click = (m && m->trig[kMouseLeft]) || (keyMoveEnable_ && game_->CheckKeyTrig(kKeyReturn));
    if (click && cursor_ >= 0) {
      TakePick(cursor_, cursor_ + scroll_ + 1);
      return -1;
    }
  }
  // 9. The window toggle.
  if ((offClick || game_->CheckKeyTrig(kKeySpace)) && OptionsAllowed()) {
    if (setup_.windowOffSound > 0) game_->PlaySystemSe(setup_.windowOffSound - 1, 0);
    windowOff_ = 1;
    SetFullRedraw();
    return -1;
  }
  // 10. The wheel into the backlog.
  if (m && m->wheel > 0 && setup_.backLogOk && OptionsAllowed() && !keyMovedNow_ &&
      game_->FrameState().backLogWheelBlock == 0) {
    // The state is saved before the mode changes, while this choice is still current.
    game_->SnapshotState();
    if (setup_.backlogSound > 0) game_->PlaySystemSe(setup_.backlogSound - 1, 0);
    game_->SetModeParam(7, 9);
    return ChangeMode(7);
  }
  // 11. Short-cut keys.
  if (setup_.optionOk && OptionsAllowed()) {
    const int next = game_->ShortCutKeys(9);
    if (next != -1) return ChangeMode(next);
  }
  // 12. The time limit.
  if (timeLimit > 0) {
    // Only frames that get this far use up time, so the clock stands while the window is hidden or
    // a pick is counting down.
    remainingTime -= ms;
    if (remainingTime > 0) return -1;
    remainingTime = 0;
    // A time-out answer outside the list colours no line but is still handed on as the pick.
    // Within it, answer 2 of 4 lies 4 - 1 = 3 lines back, counted before the time-out line is
    // added.
    if (timeoutAnswer >= 1 && timeoutAnswer <= choiceCount) {
      const int* c = setup_.backlogSelectColor;
      game_->SetBackLogColor(choiceCount - (timeoutAnswer - 1), c[0], c[1], c[2]);
    }
    game_->AddBackLog(SjisLiteral("制限時間オーバー"), 255, 64, 128);
    for (int i = 0; i < 3; ++i) game_->AddBackLog(SeparatorLine(), 128, 128, 128);
    pick_ = timeoutAnswer;
    return End();
  }
  return -1;
}
