/*
 * Builds a set of buttons from chained setups, passes one input step to them in index order and
 * reduces their answers to one code. Once a member is pressed or decided, held_ and heldIndex_
 * direct input to it alone, and the others get null input, which makes them idle. Init clears the
 * hold and resets the members.
 */
#include "parts/buttons/common_button_group.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "parts/buttons/button_setup.h"
#include "parts/buttons/common_button.h"
#include "parts/part_code.h"

void PrintButtons(CCommonButton* const* buttons, int count) {
  for (int i = 0; i < count; ++i)
    if (buttons[i] && buttons[i]->visible && buttons[i]->picture) buttons[i]->Print();
}

CCommonButtonGroup::CCommonButtonGroup(CNameList* list, int count, CPicture* background, const char* prefix,
                                       const char* const* names) {
  count_ = std::max(count, 0);
  // At least one slot is allocated even for a count of 0, and the trailing () sets the slots to
  // null.
  setups = new CButtonSetup*[count_ ? count_ : 1]();
  buttons = new CCommonButton*[count_ ? count_ : 1]();
  for (int i = 0; i < count_; ++i) {
    char name[300];
    if (names)
      std::snprintf(name, sizeof name, "%s", names[i] ? names[i] : "");
    else if (prefix)
      std::snprintf(name, sizeof name, "%s%d", prefix, i + 1);
    else
      std::snprintf(name, sizeof name, "button%d", i + 1);
    // Without a list the button builds no setup of its own, so the group's setups array is the one
    // owner and Release deletes each setup once.
    buttons[i] = new CCommonButton(nullptr, name, nullptr);
    // The previous setup must be complete by now. An 80 x 20 member at (10, 10) puts the next at
    // (90, 30); a PrintY key of 10 brings it back into line.
    setups[i] = new CButtonSetup(list, name, i > 0 ? setups[i - 1] : nullptr, nullptr, 0);
    setups[i]->SetToButton(buttons[i]);
    if (background) buttons[i]->background = background;
  }
}

CCommonButtonGroup::~CCommonButtonGroup() { CCommonButtonGroup::Release(); }

void CCommonButtonGroup::Release() {
  for (int i = 0; i < count_; ++i) {
    if (setups) delete setups[i];
    if (buttons) delete buttons[i];
  }
  delete[] setups;
  delete[] buttons;
  setups = nullptr;
  buttons = nullptr;
  count_ = 0;
}

void CCommonButtonGroup::Init() {
  held_ = 0;
  heldIndex_ = -1;
  for (int i = 0; i < count_; ++i) buttons[i]->Init();
}

int CCommonButtonGroup::CalcuIfEnabled(const CInputStatus* input) {
  // While disabled the members are not polled at all, so their states and locks stand still.
  return enabled ? Calcu(input) : PartCode::kNone;
}

int CCommonButtonGroup::Calcu(const CInputStatus* input) {
  if (held_) {
    // The idle step takes the others out of the pointer-over look while the held member waits for
    // its decision.
    for (int i = 0; i < count_; ++i)
      if (i != heldIndex_ && buttons[i]->visible) buttons[i]->Calcu(nullptr);
    const int c = buttons[heldIndex_]->Calcu(input);
    return PartCode::IsKind(c, PartCode::kDecided) ? PartCode::WithIndex(c, heldIndex_) : c;
  }
  int result = PartCode::kNone;
  for (int i = 0; i < count_; ++i) {
    CCommonButton* b = buttons[i];
    // A member pressed earlier in this same loop wins: if two share a key, the lower index takes
    // it and the other just idles.
    if (held_) {
      if (b->visible) b->Calcu(nullptr);
      continue;
    }
    const int c = b->Calcu(input);
    if (c == PartCode::kNone) continue;
    // Without a press the last code in index order wins: when member 0 is left and member 1
    // entered in one frame, the entered code is returned.
    result = c;
    if (PartCode::IsKind(c, PartCode::kPressed) || PartCode::IsKind(c, PartCode::kDecided)) {
      held_ = 1;
      heldIndex_ = i;
      result = PartCode::WithIndex(c, i);
    }
  }
  return result;
}

void CCommonButtonGroup::Print() { PrintButtons(buttons, count_); }

// Moves the button but not its setup; the look and the hit area both follow, as they are computed
// from x and y.
void CCommonButtonGroup::SetButtonPosition(int index, int x, int y) {
  if (index < 0 || index >= count_) return;
  buttons[index]->x = x;
  buttons[index]->y = y;
}

CCommonButton* CCommonButtonGroup::Button(int index) const {
  return index >= 0 && index < count_ ? buttons[index] : nullptr;
}

std::unique_ptr<CCommonButtonGroup> MakeDialogButtons(CNameList* list, CPicture* background,
                                                      const char* const* names, int x, int y, bool cancel) {
  auto group = std::make_unique<CCommonButtonGroup>(list, 2, background, nullptr, names);
  // The places read from the list count from the dialog's corner: (20, 60) in a dialog at (200,
  // 100) becomes (220, 160).
  for (int i = 0; i < 2; ++i)
    if (CCommonButton* b = group->Button(i)) group->SetButtonPosition(i, b->x + x, b->y + y);
  // A false cancel does not clear the flag that the button's own key may have set.
  if (CCommonButton* b = group->Button(1); b && cancel) b->cancel = 1;
  return group;
}
