/*
 * Runs the input side of the button: each Calcu call turns the lock, the enabled flag, the pointer
 * and the keys into a state change and at most one event code. A press moves the state to pressed,
 * where stateCount measures the click time before the decision is reported. The drawing side reads
 * the same state, and the state changes here clear the animation counters of the other states so
 * that a look starts from its first frame.
 */
#include "parts/buttons/common_button.h"

#include "base/graphics/picture.h"
#include "base/input/input_status.h"
#include "base/input/mouse_status.h"
#include "base/input/my_key_status.h"
#include "parts/buttons/button_setup.h"
#include "parts/part_code.h"
#include "parts/part_math.h"

using PartCode::Make;

CCommonButton::CCommonButton(CNameList* l, const char* name, CPicture* back) : list(l) {
  SetSize(1, 1);
  if (l) {
    setup = new CButtonSetup(l, name, nullptr, nullptr, 0);
    setup->SetToButton(this);
    // The background is stored just when there is a list; CCommonButtonGroup builds its members
    // without one and sets their background itself.
    background = back;
  }
  Init();
}

// The destructor frees the setup even for CCommonBackButton, whose own Release does nothing.
CCommonButton::~CCommonButton() { CCommonButton::Release(); }

void CCommonButton::Release() {
  delete setup;
  setup = nullptr;
}

void CCommonButton::Init() {
  lock = 0;
  state = kNormal;
  stateCount = 0;
  enteredOnce = leftOnce = 0;
  ResetAnimeCount();
  if (!enabled) state = kInactive;
}

// Resets the hit area and the picture sources along with the size, so custom values must be set
// afterwards. It uses tateYoko as it is at the call: when set, looks are stacked downward, and a
// height of 20 gives 0, 20, 40, 60.
void CCommonButton::SetSize(int width, int height) {
  sizeX = width;
  sizeY = height;
  checkSizeX = width;
  checkSizeY = height;
  for (int i = 0; i < kStates; ++i) {
    picSrcX[i] = tateYoko ? 0 : PartInt(int64_t{i} * width);
    picSrcY[i] = tateYoko ? PartInt(int64_t{i} * height) : 0;
  }
}

int CCommonButton::MakeReturnCode(int kind, int sound, int number, int volume_type) {
  return Make(static_cast<PartCode::Kind>(kind), sound, number, volume_type);
}

void CCommonButton::EnterState(int s) {
  state = s;
  stateCount = 0;
  ResetOtherAnime();
}

// Also drops a press in progress, without an event code.
int CCommonButton::Idle() {
  state = enabled ? kNormal : kInactive;
  ResetOtherAnime();
  return PartCode::kNone;
}

int CCommonButton::Calcu(const CInputStatus* input) {
  if (!visible) return PartCode::kNone;
  // A lock of 2 gives two idle calls and takes input on the third. A hidden button returned above,
  // so its lock does not count down.
  if (lock > 0) {
    --lock;
    return Idle();
  }
  if (!input) return Idle();
  // A refused click is answered but changes no state; -1 stands for the number since nothing was
  // decided.
  if (!enabled) {
    state = kInactive;
    ResetOtherAnime();
    if (!CheckClick(input)) return PartCode::kNone;
    if (silentRefusal) return PartCode::kBusyCode;
    if (badSound == 0) return PartCode::kNone;
    return Make(PartCode::kSoundOnly, badSound, -1, volumeType);
  }
  // With a clickTime of 8 the press itself reports kPressed, the next seven calls are busy and the
  // eighth decides. The click sound went out with the press, so the decision carries 0.
  if (state == kPressed) {
    ++stateCount;
    ResetOtherAnime();
    if (stateCount < clickTime) return PartCode::kBusyCode;
    return Make(PartCode::kDecided, 0, number, volumeType);
  }
  if (CheckClick(input)) {
    EnterState(kPressed);
    if (0 < clickTime) return Make(PartCode::kPressed, clickSound, -1, volumeType);
    // Without a click time the press is the decision, so this code has to carry the sound itself.
    return Make(PartCode::kDecided, clickSound, number, volumeType);
  }
  const int on = HitTest(input);
  ++stateCount;
  if (state == kNormal) {
    if (on) {
      enteredOnce = 1;
      EnterState(kOver);
      return Make(PartCode::kEntered, enterWait ? 0 : enterSound, -1, volumeType);
    }
    // leftOnce keeps the exit sound from playing on a button that the pointer has not left since
    // Init.
    if (leftOnce && stateCount == exitWait && exitSound > 0) return Make(PartCode::kSoundOnly, exitSound, -1, volumeType);
    return PartCode::kNone;
  }
  if (state == kOver) {
    if (!on) {
      leftOnce = 1;
      EnterState(kNormal);
      return Make(PartCode::kLeft, exitWait ? 0 : exitSound, -1, volumeType);
    }
    // With an enterWait of 5 the entered code is silent and the fifth call with the pointer still
    // over sends the sound; leaving earlier skips it. With 0 the sound went out on entry, and
    // stateCount, at least 1 here, cannot match.
    if (enteredOnce && stateCount == enterWait && enterSound > 0)
      return Make(PartCode::kSoundOnly, enterSound, -1, volumeType);
    return PartCode::kNone;
  }
  return PartCode::kNone;  // inactive, enabled again without Init
}

// Cancel, wheel and accelerator keys work wherever the pointer is; the left button needs a hit.
int CCommonButton::CheckClick(const CInputStatus* input) const {
  const CMouseStatus* m = input ? input->mouse : nullptr;
  if (m) {
    if (cancel && m->GetButton(kMouseRight)) return 1;
    const int wheel = upDownReverse ? -m->wheel : m->wheel;
    if (up && wheel > 0) return 1;
    if (down && wheel < 0) return 1;
    if (m->GetButton(kMouseLeft) && HitTest(input)) return 1;
  }
  // Keys outside 1..255 would index past the key table: they are no key.
  if (input && input->key)
    for (int k : accelKey)
      if (k >= 1 && k <= 255 && (input->key->GetKey(k) & 1)) return 1;
  return 0;
}

int CCommonButton::HitTest(const CInputStatus* input) const {
  if (!input || !input->mouse) return 0;
  return CheckPoint(input->mouse->x, input->mouse->y);
}

// The area is half open: x 100, checkDeltaX 4 and checkSizeX 16 accept 104 to 119. Unless
// printMode is 0, the picture is asked too, at checkPicX and checkPicY and not at the current
// look, so the clickable shape stays the same in every state.
int CCommonButton::CheckPoint(int px, int py) const {
  const long long dx = static_cast<long long>(px) - checkDeltaX - x;
  const long long dy = static_cast<long long>(py) - checkDeltaY - y;
  if (dx < 0 || dy < 0 || dx >= checkSizeX || dy >= checkSizeY) return 0;
  if (printMode == 0) return 1;
  if (!picture) return 0;
  return picture->HitTest(static_cast<int>(checkPicX + dx), static_cast<int>(checkPicY + dy));
}
