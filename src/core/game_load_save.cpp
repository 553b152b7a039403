// The game object's side of saving and loading: the slot look shared by the
// load and save screens, the quick save and quick load that the floating
// buttons and keys perform through those screens, the decisions of the
// floating buttons, and the boss screen.
#include <cstdint>

#include "base/graphics/box_painters.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "core/common_general.h"
#include "core/game_call_back.h"
#include "core/screen_services.h"
#include "saves/data_file_setup.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/scene_option_button.h"
#include "parts/part_code.h"

namespace {

constexpr int kLoadMode = 5, kSaveMode = 6;
// Quick and free entries share the numbers 5 and 6; the second argument of GetDisableButton, 0 for
// quick and 1 for free, tells them apart.
constexpr int kQuickLoadEntry = 5, kQuickSaveEntry = 6, kQuickConfigEntry = 12, kQuickBacklogEntry = 7;
constexpr int kFreeSaveEntry = 6, kFreeLoadEntry = 5, kFreeAutoEntry = 256, kFreeSkipEntry = 257,
              kFreeWindowOffEntry = 258;

// Decided by member 0: bit 0x80 with the low seven bits 0.
bool DecidedFirst(int code) { return code != PartCode::kNone && (code & 0xFF) == 0x80 && PartCode::IsKind(code, PartCode::kDecided); }
bool Pressing(int code) { return PartCode::IsKind(code, PartCode::kPressed) || PartCode::IsKind(code, PartCode::kBusy); }

}  // namespace

// Built on the first request and owned by this object. The pointer holds until
// DeleteDataFileSetup; a request after that builds a new one.
CDataFileSetup* CGameCallBack::GetDataFileSetup() {
  if (!dataFileSetup_) dataFileSetup_ = new CDataFileSetup();
  return dataFileSetup_;
}

void CGameCallBack::DeleteDataFileSetup() {
  delete dataFileSetup_;
  dataFileSetup_ = nullptr;
}

int CGameCallBack::CanQuickLoadNow() {
  // The cast gives null both for a missing mode object and for one that is no CQuickLoader, so one
  // test covers both.
  auto* load = dynamic_cast<CQuickLoader*>(ModeObject(kLoadMode));
  return setup_.quickLoadEnable && load && load->CanQuickLoad() ? 1 : 0;
}

void CGameCallBack::UpdateQuickLoadState() {
  CSceneOptionButton* b = floatingButtons_[kQuickLoadButton];
  if (!b) return;
  CCommonButton* button = b->Button();
  if (CanQuickLoadNow()) {
    button->enabled = 1;
    // Only an inactive button is raised to normal; one in any other state keeps it, so a refresh
    // does not disturb a press in progress.
    if (button->state == CCommonButton::kInactive) button->state = CCommonButton::kNormal;
  } else {
    button->enabled = 0;
    button->state = CCommonButton::kInactive;
  }
}

// Kind 6 saves and kind 5 loads through the mode objects, without changing the mode here. The save
// branch returns -1 whether or not it saved, so its outcome is read from lastQuickSaveOk_. A load
// returns 0 when it succeeded and -1 when QuickLoad failed.
int CGameCallBack::QuickLoadSave(int kind) {
  if (kind == kSaveMode) {
    // Cleared before the checks, so that an early return does not leave the result of the previous
    // save.
    lastQuickSaveOk_ = 0;
    auto* save = dynamic_cast<CQuickSaver*>(ModeObject(kSaveMode));
    if (!setup_.quickSaveEnable || !save) return -1;
    // A quick save carries no comment unless the game asks for one: the
    // lines are emptied for the save and given back afterwards.
    char kept[kSaveCommentLines] = {};
    if (!setup_.quickSaveCommentFlag)
      for (int i = 0; i < kSaveCommentLines; ++i) {
        // Zeroing the first char is enough to empty a C string. The rest of the text stays in
        // place, so putting that one char back restores the line: "abc" is kept as 'a' and becomes
        // whole again.
        kept[i] = saveComments_[i][0];
        saveComments_[i][0] = 0;
      }
    const int saved = save->QuickSave();
    lastQuickSaveOk_ = saved;
    if (!setup_.quickSaveCommentFlag)
      for (int i = 0; i < kSaveCommentLines; ++i) saveComments_[i][0] = kept[i];
    if (saved && setup_.quickSavePrint && setup_.noticeFlag) NoticeSaved();
    return -1;
  }
  if (kind == kLoadMode) {
    auto* load = dynamic_cast<CQuickLoader*>(ModeObject(kLoadMode));
    if (!setup_.quickLoadEnable || !load) return OnOtherQuickKind();
    // The capture has to come before QuickLoad to hold the screen as it was before the load.
    if (setup_.quickLoadGetScreen) CaptureScreen();
    if (!load->QuickLoad()) return -1;
    if (setup_.quickLoadPrint && setup_.noticeFlag) NoticeLoaded();
    return 0;
  }
  return OnOtherQuickKind();
}

// Turns a free button's decision into the code handed to the mode: kind 3 gives 0xF0000083, a
// negative kind gives 0xF0000000. The sound is passed on for any code that carries one, even when
// the result is 0.
int CGameCallBack::TakeFreeButton(CSceneOptionButton* button, int code, int kind, int* out_code, int* out_sound) {
  if (!button || code == PartCode::kNone) return 0;
  if (PartCode::HasSound(code) && out_sound) *out_sound = PartCode::SoundOf(code);
  // Only a decision: a press that is still running carries member 0 too.
  if (DecidedFirst(code)) {
    button->Button()->Init();
    if (out_code) *out_code = kind < 0 ? static_cast<int>(0xF0000000u) : static_cast<int>(0xF0000080u | static_cast<uint32_t>(kind));
    return 1;
  }
  return 0;
}

int CGameCallBack::CheckFloatingButtons(int x, int y) const {
  for (int i : {kFreeAutoButton, kFreeSkipButton}) {
    const CSceneOptionButton* b = floatingButtons_[i];
    if (b && b->Button() && b->Button()->CheckPoint(x, y)) return 1;
  }
  return 0;
}

// First collects a code from each button that may act now, then settles them in a fixed order:
// quick save or quick load, config, backlog, the free buttons, and last the option button. A
// button that is absent or not asked keeps kNone, which DecidedFirst rejects; that is why the
// branches below use floatingButtons_ without a null test.
int CGameCallBack::CheckFreeButtons() {
  int codes[kFloatingButtonCount];
  for (int& c : codes) c = PartCode::kNone;
  if (IsFloatingOff()) return PartCode::kNone;
  CCommonGeneral* m = ModeObject(currentMode_);
  auto quick = [m](int entry) { return m ? m->GetDisableButton(entry, 0, 0) : 0; };
  auto freeOn = [m](int entry) {
    const int e = m ? m->GetDisableButton(entry, 1, 0) : 0;
    // A free button is usable at 0 and at 2, a quick button only at 0. Without a mode object both
    // count as usable.
    return e == 0 || e == 2;
  };
  auto ask = [&](int i) {
    if (floatingButtons_[i]) codes[i] = floatingButtons_[i]->Calcu(inputStatus_);
  };
  const bool replay = IsSceneReplay() != 0;
  ask(kOptionButton);
  // In a scene replay the save and load buttons, quick and free, are not even asked, so they take
  // no input.
  if (!replay) {
    if (quick(kQuickSaveEntry) == 0) ask(kQuickSaveButton);
    if (quick(kQuickLoadEntry) == 0) ask(kQuickLoadButton);
    if (freeOn(kFreeSaveEntry)) ask(kFreeSaveButton);
    if (freeOn(kFreeLoadEntry)) ask(kFreeLoadButton);
  }
  if (quick(kQuickConfigEntry) == 0) ask(kQuickConfigButton);
  if (quick(kQuickBacklogEntry) == 0 && BacklogAllowedFrom(currentMode_)) ask(kQuickBacklogButton);
  if (freeOn(kFreeAutoEntry)) ask(kFreeAutoButton);
  if (freeOn(kFreeSkipEntry)) ask(kFreeSkipButton);
  if (freeOn(kFreeWindowOffEntry)) ask(kFreeWindowOffButton);

  bool quickDone = false;
  if (DecidedFirst(codes[kQuickSaveButton])) {
    // State, mode number and thumbnail are taken afresh here because QuickLoadSave does not take
    // them itself.
    SnapshotState();
    SetSaveModeNumber(currentMode_);
    MakeThumbnail();
    QuickLoadSave(kSaveMode);
    floatingButtons_[kQuickSaveButton]->Button()->Init();
    // A save can make a quick load possible, so the load button is brought up to date at once.
    UpdateQuickLoadState();
    quickDone = true;
  } else if (DecidedFirst(codes[kQuickLoadButton])) {
    // Tested again at the decision, since the button's look changes only when UpdateQuickLoadState
    // runs.
    if (CanQuickLoadNow()) {
      QuickLoadSave(kLoadMode);
    } else if (setup_.quickLoadErrorSound >= 1) {
      // The setting counts from 1: a value of 1 plays system sound 0, and 0 means silence.
      PlaySystemSe(setup_.quickLoadErrorSound - 1, 0);
    }
    floatingButtons_[kQuickLoadButton]->Button()->Init();
    UpdateQuickLoadState();
    quickDone = true;
  }
  const int option = codes[kOptionButton];
  // After a quick save or load the config, backlog and free buttons are passed over for this
  // frame; an option decision made in the same frame still goes out.
  if (quickDone && DecidedFirst(option)) {
    floatingButtons_[kOptionButton]->Button()->Init();
    return option;
  }
  if (!quickDone) {
    if (DecidedFirst(codes[kQuickConfigButton])) {
      floatingButtons_[kQuickConfigButton]->Button()->Init();
      return static_cast<int>(0xF0000081u);
    }
    if (DecidedFirst(codes[kQuickBacklogButton])) {
      floatingButtons_[kQuickBacklogButton]->Button()->Init();
      return static_cast<int>(0xF0000082u);
    }
    // The order fixes the codes, as kind is 3 + k: save 0xF0000083, load 84, auto 85, skip 86,
    // window off 87. They follow on from 81 for config and 82 for backlog.
    const int freeButtons[5] = {kFreeSaveButton, kFreeLoadButton, kFreeAutoButton, kFreeSkipButton,
                                kFreeWindowOffButton};
    for (int k = 0; k < 5; ++k) {
      int out = PartCode::kNone, sound = 0;
      if (TakeFreeButton(floatingButtons_[freeButtons[k]], codes[freeButtons[k]], 3 + k, &out, &sound)) return out;
    }
    // With nothing decided, a button still held down answers busy in place of the option button's
    // code, unless the option button is itself being pressed. A refused code counts as busy only
    // for quick load.
    if (!Pressing(option)) {
      for (int i = 0; i < kFloatingButtonCount; ++i) {
        if (i == kOptionButton) continue;
        if (Pressing(codes[i]) || (i == kQuickLoadButton && PartCode::IsKind(codes[i], PartCode::kRefused)))
          return PartCode::kBusyCode;
      }
    }
  }
  return option;
}

// GameFrame calls this after the floating parts, so it covers them. The full redraw is asked for
// because the painting bypasses the changed rectangles. Type 2 without a usable picture leaves the
// frame as drawn.
void CGameCallBack::PrintBossComing() {
  SetFullRedraw();
  if (setup_.bossComingType == 1) {
    CBoxFill().Paint(0, 0, ScreenWidth, ScreenHeight, setup_.bossComingColorR, setup_.bossComingColorG,
                     setup_.bossComingColorB);
  } else if (setup_.bossComingType == 2 && bossPicture_ && bossPicture_->PixelsUsable()) {
    bossPicture_->Put(0, 0, 0);
  }
}
