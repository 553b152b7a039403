/*
 * Builds a flat, mode-major table of buttons from a setup and runs one row of it. The constructor
 * fills the table and two masks of ones, Init merges those masks with the setup's flags into the
 * current row, and Calcu polls that row under a single hold kept in held and heldIndex.
 * currentMode picks the row for polling and drawing alike, so Init has to run again after it
 * changes, to set the new row's flags and drop the hold. The opening animations change none of the
 * panel's own fields.
 */
#include "parts/buttons/menu_button_panel.h"

#include <algorithm>
#include <cmath>

#include "parts/buttons/button_setup.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/common_button_group.h"
#include "parts/buttons/menu_button_setup.h"
#include "parts/part_math.h"
#include "parts/part_code.h"

// A null setup leaves perMode at 0, so total is 0, the loop that reads s never runs, and the panel
// behaves as one without buttons.
CMenuButtonPanel::CMenuButtonPanel(const CMenuButtonSetup* s, CPicture* background) : setup(s) {
  if (s) {
    basicCount = s->basicCount;
    extCount = s->extCount;
    perMode = s->perMode;
    extModeCount = s->extModeCount;
    setupsFlag = s->setupsFlag;
  }
  const int total = ModeCount() * perMode;
  buttons = new CCommonButton*[total ? total : 1]();
  existMask = new int[total ? total : 1];
  enableMask = new int[total ? total : 1];
  for (int i = 0; i < total; ++i) {
    buttons[i] = new CCommonButton(nullptr, "", nullptr);
    // The flat index splits back into mode and button: with perMode 5, entry 7 is button 2 of mode
    // 1.
    if (const CButtonSetup* bs = s->Setup(i / perMode, i % perMode)) bs->SetToButton(buttons[i]);
    buttons[i]->background = background;
    existMask[i] = enableMask[i] = 1;
  }
}

// The number of buttons to delete is worked out again from extModeCount and perMode, so neither
// may change after construction.
CMenuButtonPanel::~CMenuButtonPanel() {
  const int total = ModeCount() * perMode;
  for (int i = 0; buttons && i < total; ++i) delete buttons[i];
  delete[] buttons;
  delete[] existMask;
  delete[] enableMask;
}

CCommonButton* CMenuButtonPanel::Button(int mode, int b) const {
  if (mode < 0 || mode > extModeCount || b < 0 || b >= perMode) return nullptr;
  return buttons[mode * perMode + b];
}

CCommonButton* CMenuButtonPanel::ModeButton(int b) const { return Button(currentMode, b); }

void CMenuButtonPanel::Init() {
  held = 0;
  heldIndex = -1;
  if (!ModeValid()) return;
  for (int b = 0; b < perMode; ++b) {
    const int i = currentMode * perMode + b;
    CCommonButton* btn = buttons[i];
    // A button needs both the panel's mask and the setup's flag, so the owner can hide or disable
    // one by clearing its mask entry before Init.
    btn->visible = existMask[i] && setup->Exist(currentMode, b) ? 1 : 0;
    btn->enabled = enableMask[i] && setup->Enable(currentMode, b) ? 1 : 0;
    if (!btn->enabled) btn->state = CCommonButton::kInactive;
    btn->Init();
  }
}

int CMenuButtonPanel::Calcu(const CInputStatus* input) {
  if (!ModeValid()) return PartCode::kNone;
  // While a button is held it alone gets the real input, and the other visible ones are polled
  // with null. Calcu never clears the hold; Init does.
  if (held) {
    for (int b = 0; b < perMode; ++b)
      if (b != heldIndex && ModeButton(b)->visible) ModeButton(b)->Calcu(nullptr);
    CCommonButton* h = ModeButton(heldIndex);
    if (!h) return PartCode::kNone;
    const int c = h->Calcu(input);
    return PartCode::IsKind(c, PartCode::kDecided) ? PartCode::WithIndex(c, heldIndex) : c;
  }
  int result = PartCode::kNone;
  for (int b = 0; b < perMode; ++b) {
    CCommonButton* btn = ModeButton(b);
    // The hold may have been taken earlier in this same loop, in which case the remaining buttons
    // get no input and cannot replace the result.
    if (held) {
      if (btn->visible) btn->Calcu(nullptr);
      continue;
    }
    const int c = btn->Calcu(input);
    if (c == PartCode::kNone) continue;
    if (PartCode::IsKind(c, PartCode::kDecided)) {
      held = 1;
      heldIndex = b;
      result = PartCode::WithIndex(c, b);
      continue;
    }
    if (PartCode::IsKind(c, PartCode::kPressed)) {
      held = 1;
      heldIndex = b;
    } else if (setup->animeAdjust && (PartCode::IsKind(c, PartCode::kEntered) || PartCode::IsKind(c, PartCode::kLeft))) {
      // The buttons' animations restart together.
      for (int k = 0; k < perMode; ++k) ModeButton(k)->ResetAnimeCount();
    }
    // Among codes that take no hold the last one wins: if button 0 reports left and button 2
    // entered, the caller gets entered.
    result = c;
  }
  return result;
}

void CMenuButtonPanel::Print() {
  if (ModeValid()) PrintButtons(buttons + currentMode * perMode, perMode);
}

void CMenuButtonPanel::AppendLook(std::vector<int64_t>* out) const {
  out->push_back(currentMode);
  if (!ModeValid()) return;
  for (int i = 0; i < perMode; ++i) {
    const CCommonButton* b = buttons[currentMode * perMode + i];
    // The 1 or 0 goes in front of each button's own values, so a hidden button still leaves its
    // mark in the sequence.
    out->push_back(b && b->visible && b->picture ? 1 : 0);
    if (b && b->visible && b->picture) b->AppendLook(out);
  }
}

void CMenuButtonPanel::PrintAnime(int t, int total, int type, int dx, int dy) {
  if (!ModeValid()) return;
  const int T = std::max(total, 1);
  // Without bit 0 the buttons are drawn at full strength. The offsets below shrink to 0 as t
  // reaches T: with total 20, t 5 and dx 80, f is 25 when fading and ox is 60.
  const int f = type & 1 ? std::clamp(PartInt(int64_t{t} * 100 / T), 0, 100) : 100;
  const int ox = PartInt((int64_t{T} - t) * dx / T);
  const int oy = PartInt((int64_t{T} - t) * dy / T);
  const int kind = type / 2;
  // Reveals use neither the fade nor the offsets. Type 13 gives kind 6, which is variant 0.
  if (kind >= 6 && kind <= 11) {
    PrintReveal(t, T, kind - 6);
    return;
  }
  if (kind < 0 || kind > 5 || f <= 0) return;
  const int z = std::min(PartInt(int64_t{t} * 100 / T), 100);
  if (kind >= 3 && z <= 0) return;
  for (int i = 0; i < perMode; ++i) {
    CCommonButton* b = ModeButton(i);
    if (!b->visible) continue;
    switch (kind) {
      case 0:
        b->PrintPercent(f, ox, oy);
        break;
      case 1:
      case 2: {
        // The shared offset is turned by the button's share of a full circle, so the buttons come
        // in from different sides: with 4 buttons, button 1 turns (60, 0) into about (0, 60). Kind
        // 2 adds one more turn over the whole opening.
        double a = static_cast<double>(i) / perMode * 6.28318;
        if (kind == 2) a += static_cast<double>(t) / T * 6.28318;
        const int rx = PartInt(ox * std::cos(a) - oy * std::sin(a) + 0.5);
        const int ry = PartInt(ox * std::sin(a) + oy * std::cos(a) + 0.5);
        b->PrintPercent(f, rx, ry);
        break;
      }
      case 3:
        b->PrintZoom(z, z, f, 0, 0);
        break;
      case 4:
        b->PrintZoom(100, z, f, 0, 0);
        break;
      default:
        b->PrintZoom(z, 100, f, 0, 0);
        break;
    }
  }
}

void CMenuButtonPanel::PrintReveal(int t, int total, int variant) {
  if (!ModeValid() || perMode <= 0) return;
  const int T = std::max(total, 1);
  const int p = std::clamp(PartInt(int64_t{t} * 10000 / T), 0, 10000);
  const int n = perMode;
  // Each button starts one slot after the one before and takes span to open. With 4 buttons slot
  // is 1111 and span 5556, so the last starts at 3333 and is fully open at 8889, before p reaches
  // 10000. At p 5000 button 0 is at 89 percent and button 3 at 30.
  const int slot = 10000 / (2 * n + 1);
  const int span = std::max(10000 - n * slot, 1);
  for (int i = 0; i < n; ++i) {
    CCommonButton* b = ModeButton(i);
    const int l = p - i * slot;
    if (!b->visible || l < 0) continue;
    const int pct = std::min(l * 100 / span, 100);
    switch (variant) {
      case 0: b->PrintSlideFromTop(pct); break;
      case 1: b->PrintSlideFromBottom(pct); break;
      case 2: b->PrintSlideFromLeft(pct); break;
      case 3: b->PrintSlideFromRight(pct); break;
      case 4: b->PrintOpenVertical(pct); break;
      default: b->PrintOpenHorizontal(pct); break;
    }
  }
}
