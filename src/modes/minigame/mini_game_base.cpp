/*
 * Gives games their neutral defaults and the helpers for input, sounds, results and card-table
 * frames. A game's step reads the mouse here and leaves at most one sound request with the owner;
 * its print step then relies on the clear and end flags set by Win and Lose.
 */
#include "modes/minigame/mini_game_base.h"

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/input/mouse_status.h"
#include "modes/minigame/all_mini_game.h"

CMiniGameBase::CMiniGameBase(CAllMiniGame* owner, int paramCount, const MiniGameParam* params)
    : owner(owner), paramCount(paramCount), params(params) {}

CMiniGameBase::~CMiniGameBase() = default;

void CMiniGameBase::End() {}
int CMiniGameBase::Init() { return -1; }
int CMiniGameBase::Calcu() { return -1; }
int CMiniGameBase::Print() { return -1; }
int CMiniGameBase::IsClear() { return clear; }
int CMiniGameBase::GetEndFlag() { return endFlag; }

int CMiniGameBase::Param(int number, int fallback) const {
  // A null params ends the loop at once and yields the fallback.
  for (int i = 0; params && i < paramCount; ++i)
    if (params[i].number == number) return params[i].value;
  return fallback;
}

// Without a mouse status the position is -1, which games can test as outside.
int CMiniGameBase::MouseX() const { return mouseStatus ? mouseStatus->x : -1; }
int CMiniGameBase::MouseY() const { return mouseStatus ? mouseStatus->y : -1; }
bool CMiniGameBase::Click(int button) const { return mouseStatus && mouseStatus->trig[button] != 0; }
bool CMiniGameBase::Held(int button) const { return mouseStatus && mouseStatus->button[button] != 0; }

void CMiniGameBase::RequestSound(int sound) {
  // There is a single slot, so a later request in the same step replaces an earlier one.
  if (owner) owner->soundRequest = sound;
}

bool CMiniGameBase::RedrawPending() { return IsFullUpdate() != 0; }

void CMiniGameBase::PrintSolved(CPicture* picture) {
  SetFullRedraw();
  if (picture) picture->Put(0, 0, 0);
}

void CMiniGameBase::Win() {
  clear = 1;
  RequestSound(kMiniGameSoundClear);
}

void CMiniGameBase::Lose() {
  endFlag = 1;
  RequestSound(kMiniGameSoundGameOver);
}

bool CMiniGameBase::ToggleSelection(int32_t* selected, int clicked) {
  // With 5 selected, a click on 8 is refused and 5 stays selected; a click on 5 gives -1.
  if (clicked != *selected && *selected >= 0) return false;
  RequestSound(kMiniGameSoundClick);
  *selected = clicked == *selected ? -1 : clicked;
  SetFullRedraw();
  return true;
}

// The selection stays set after a judged pair, good or bad, so the caller decides what becomes of
// it.
bool CMiniGameBase::PairClick(int32_t* selected, int clicked, const std::function<bool()>& pairs) {
  if (ToggleSelection(selected, clicked)) return false;
  if (pairs()) {
    RequestSound(kMiniGameSoundGood);
    return true;
  }
  RequestSound(kMiniGameSoundBad);
  return false;
}

bool CMiniGameBase::BeginTableFrame(CPicture* picture, bool moving, const std::function<void()>& ended, bool* redraw) {
  if (clear || endFlag) {
    PrintSolved(picture);
    // Clear takes precedence when both flags are set. On this path *redraw is left unwritten.
    if (!clear) ended();
    return false;
  }
  // Must come before the query below so that a moving card counts as a pending redraw.
  if (moving) SetFullRedraw();
  *redraw = RedrawPending();
  if (*redraw && picture) picture->Put(0, 0, 0);
  return true;
}
