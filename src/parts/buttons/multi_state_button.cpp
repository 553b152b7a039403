/*
 * Builds two-look buttons from a settings list and joins them into radio groups. SetState chooses
 * the look, and Init, Calcu and Current then work on that look alone. A group polls its radios
 * under one hold and records a decision in selected, but the looks follow only when SetSelect is
 * called. Building a group leaves each radio in state 0, so SetSelect is also what first gives the
 * selected one its second look.
 */
#include "parts/buttons/multi_state_button.h"

#include <algorithm>
#include <cstdio>

#include "parts/buttons/button_setup.h"
#include "parts/buttons/common_button.h"
#include "parts/part_code.h"

CCommonMultiStateButton::CCommonMultiStateButton(CNameList* l, CPicture* background, const char* name,
                                                 const int* position, const CButtonSetup* base, int pic_src_flag)
    : list(l) {
  if (!name) name = "button";
  buttons = new CCommonButton*[kStateCount];
  setups = new CButtonSetup*[kStateCount];
  char key[300];
  std::snprintf(key, sizeof key, "%s%d", name, 1);
  setups[0] = new CButtonSetup(l, key, base, nullptr, pic_src_flag);
  if (position) setups[0]->ReadPrintXY(position[0], position[1]);
  std::snprintf(key, sizeof key, "%s%d", name, 2);
  // The second look takes the first as its base and the first look's final place as its default,
  // so the first must be fully read before this.
  setups[1] = new CButtonSetup(l, key, setups[0], nullptr, 0);
  setups[1]->ReadPrintXY(setups[0]->printX, setups[0]->printY);
  for (int i = 0; i < kStateCount; ++i) {
    buttons[i] = new CCommonButton(nullptr, key, nullptr);
    setups[i]->SetToButton(buttons[i]);
    if (background) buttons[i]->background = background;
  }
}

CCommonMultiStateButton::~CCommonMultiStateButton() { CCommonMultiStateButton::Release(); }

// The pointers are nulled so that a second call does nothing. The check and radio classes override
// this with an empty body, so their buttons are freed by the base destructor, which names this
// version.
void CCommonMultiStateButton::Release() {
  if (buttons)
    for (int i = 0; i < kStateCount; ++i) delete buttons[i];
  if (setups)
    for (int i = 0; i < kStateCount; ++i) delete setups[i];
  delete[] buttons;
  delete[] setups;
  buttons = nullptr;
  setups = nullptr;
}

// A state outside 0 and 1 shows neither look: Current then returns null and Calcu reports nothing.
void CCommonMultiStateButton::SetState(int s) {
  state = s;
  for (int i = 0; i < kStateCount; ++i) shown[i] = i == s ? 1 : 0;
}

void CCommonMultiStateButton::Init() {
  if (!buttons) return;
  for (int i = 0; i < kStateCount; ++i) {
    // Only the shown look is set up, so a change of state needs another Init for the new look.
    if (!shown[i]) continue;
    CCommonButton* b = buttons[i];
    b->enabled = enabled ? stateEnabled[i] : 0;
    if (!b->enabled) b->state = CCommonButton::kInactive;
    b->Init();
  }
}

bool CCommonMultiStateButton::CurrentShown() const {
  return buttons && state >= 0 && state < kStateCount && shown[state];
}

CCommonButton* CCommonMultiStateButton::Current() const { return CurrentShown() ? buttons[state] : nullptr; }

int CCommonMultiStateButton::Calcu(const CInputStatus* input) {
  if (!visible || !CurrentShown()) return PartCode::kNone;
  const int c = buttons[state]->Calcu(input);
  // Codes that have a number get the state index in place of the button's own.
  return PartCode::HasNumber(c) ? PartCode::WithIndex(c, state) : c;
}

void CCommonMultiStateButton::SetEnable(int flag) {
  enabled = flag;
  if (!buttons) return;
  // Both looks are updated, so the hidden one already has the right flag when the state changes.
  for (int i = 0; i < kStateCount; ++i) {
    buttons[i]->enabled = flag ? stateEnabled[i] : 0;
    if (!buttons[i]->enabled) buttons[i]->state = CCommonButton::kInactive;
  }
}

void CCommonMultiStateButton::SetPosition(int x, int y) {
  if (!buttons) return;
  for (int i = 0; i < kStateCount; ++i) {
    buttons[i]->x = x;
    buttons[i]->y = y;
  }
}

// --- radio group -------------------------------------------------------------

CCommonRadioButtonGroup::CCommonRadioButtonGroup(CNameList* l, const char* name, CPicture* background, int n)
    : list(l), count(std::max(n, 0)) {
  radios = new CCommonRadioButton*[count ? count : 1]();
  for (int i = 0; i < count; ++i) {
    char key[300];
    // The radio adds its look number to this key: with name "sel", the second radio reads
    // "sel2Button1" and "sel2Button2".
    std::snprintf(key, sizeof key, "%s%dButton", name ? name : "", i + 1);
    if (i == 0) {
      radios[i] = new CCommonRadioButton(l, background, key, nullptr, nullptr, 1);
    } else {
      // By default a radio sits directly to the right of the previous one's second look: a base at
      // x 100 with width 40 puts it at 140.
      const CButtonSetup* base = radios[i - 1]->setups[1];
      const int position[2] = {base->printX + base->sizeX, base->printY};
      radios[i] = new CCommonRadioButton(l, background, key, position, base, 1);
    }
  }
}

CCommonRadioButtonGroup::~CCommonRadioButtonGroup() { CCommonRadioButtonGroup::Release(); }

void CCommonRadioButtonGroup::Release() {
  for (int i = 0; radios && i < count; ++i) delete radios[i];
  delete[] radios;
  radios = nullptr;
  // With count at 0 the other methods' loops do nothing after a release.
  count = 0;
}

CCommonRadioButton* CCommonRadioButtonGroup::Radio(int index) const {
  return index >= 0 && index < count ? radios[index] : nullptr;
}

// An index outside the group, such as -1, puts every radio in state 0.
void CCommonRadioButtonGroup::SetSelect(int index) {
  selected = index;
  for (int i = 0; i < count; ++i) {
    radios[i]->SetState(i == index ? 1 : 0);
    radios[i]->Init();
  }
  held = -1;
}

int CCommonRadioButtonGroup::Calcu(const CInputStatus* input) {
  int result = PartCode::kNone, best = 0;
  for (int i = 0; i < count; ++i) {
    CCommonRadioButton* r = radios[i];
    // A press sets held inside this loop, so later radios lose their input in the same frame. Once
    // the held radio has decided it is also the selected one, so no radio is polled until
    // SetSelect clears the hold.
    const bool polled = (held == -1 || held == i) && i != selected;
    if (!polled) {
      if (r->visible && r->CurrentShown() && r->Current()->visible) r->Current()->Calcu(nullptr);
      continue;
    }
    if (!r->visible || !r->CurrentShown()) continue;
    int c = r->Current()->Calcu(input);
    if (c == PartCode::kNone) continue;
    if (PartCode::HasNumber(c)) c = PartCode::WithIndex(c, r->state);
    // A decision outranks a press and a press outranks the rest; on a tie the earlier radio wins.
    // If radio 0 reports left and radio 2 a press, the press is returned.
    int priority = 1;
    if (PartCode::IsKind(c, PartCode::kPressed)) {
      priority = 3;
      held = i;
    } else if (PartCode::IsKind(c, PartCode::kDecided)) {
      priority = 5;
    }
    if (priority > best) {
      result = c;
      best = priority;
    }
    if (PartCode::IsKind(c, PartCode::kDecided)) {
      selected = i;
      // A decided code carries the radio's index, whereas other numbered codes carry its state.
      result = PartCode::WithIndex(c, i);
    }
  }
  return result;
}

void CCommonRadioButtonGroup::Print() {
  for (int i = 0; i < count; ++i) {
    CCommonButton* b = radios[i]->visible ? radios[i]->Current() : nullptr;
    if (b) b->Print();
  }
}

void CCommonRadioButtonGroup::SetPicture(CPicture* picture, int index) {
  for (int i = 0; i < count; ++i) {
    if (index != -1 && i != index) continue;
    // Setting both looks keeps the picture in place when the selection moves.
    for (int s = 0; s < CCommonMultiStateButton::kStateCount; ++s) radios[i]->buttons[s]->picture = picture;
  }
}

void CCommonRadioButtonGroup::ResetAnime() {
  for (int i = 0; i < count; ++i) {
    CCommonButton* b = radios[i]->visible ? radios[i]->Current() : nullptr;
    if (b) b->ResetAnimeCount();
  }
}
