// The parts the game object draws over the finished frame: the store of the
// screen areas they cover, put back (or forgotten) at every frame before the
// mode draws, and the floating option, scene, skip-film, quick and free
// buttons, each made when its create flag of the "game" list asks for it.
// The order they are drawn in is PrintFloatingStage's.
#include "base/input/input_status.h"
#include "core/common_general.h"
#include "core/game_call_back.h"
#include "parts/buttons/button_setup.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/scene_option_button.h"
#include "parts/floating_layer_back.h"
#include "parts/window/notice.h"
#include "parts/part_code.h"

namespace {

struct FloatingButtonInfo {
  const char* name;
  int firstSlot;
};

// In the order of CGameCallBack::FloatingButton.
constexpr FloatingButtonInfo kFloating[] = {
    {"optionButton", 4},        {"sceneButton", 8},         {"skipFilmButton", 12},
    {"quickSaveButton", 14},    {"quickLoadButton", 15},    {"quickConfigButton", 16},
    {"quickBacklogButton", 18}, {"freeSaveButton", 20},     {"freeLoadButton", 22},
    {"freeAutoButton", 24},     {"freeSkipButton", 26},     {"freeWindowOffButton", 28},
};

// The current mode's table entries that the buttons go by.
constexpr int kQuickLoadEntry = 5, kQuickSaveEntry = 6, kQuickConfigEntry = 12;
constexpr int kFreeSaveEntry = 6, kFreeLoadEntry = 5, kFreeAutoEntry = 256, kFreeSkipEntry = 257,
              kFreeWindowOffEntry = 258;

}  // namespace

void CGameCallBack::CreateFloatingParts() {
  g_notSrcCopyFlagEnable = setup_.notSrcCopyFlagEnable ? 1 : 0;
  floatingBack_ = new CFloatingLayerBack();
  CreatePointerParts();
  const int flags[kFloatingButtonCount] = {
      setup_.optionButtonCreateFlag,      setup_.sceneButtonCreateFlag && (setup_.sceneButtonMode & 1),
      setup_.skipFilmButtonCreateFlag,    setup_.quickSaveButtonCreateFlag,
      setup_.quickLoadButtonCreateFlag,   setup_.quickConfigButtonCreateFlag,
      setup_.quickBacklogButtonCreateFlag, setup_.freeSaveButtonCreateFlag,
      setup_.freeLoadButtonCreateFlag,    setup_.freeAutoButtonCreateFlag,
      setup_.freeSkipButtonCreateFlag,    setup_.freeWindowOffButtonCreateFlag,
  };
  for (int i = 0; i < kFloatingButtonCount; ++i)
    if (flags[i]) floatingButtons_[i] = new CSceneOptionButton(kFloating[i].name, floatingBack_, kFloating[i].firstSlot);
  if (CSceneOptionButton* b = floatingButtons_[kQuickLoadButton]) b->Button()->silentRefusal = 1;
  CreateWindowParts();
}

void CGameCallBack::ReleaseFloatingParts() {
  ReleaseWindowParts();
  for (CSceneOptionButton*& b : floatingButtons_) {
    delete b;
    b = nullptr;
  }
  delete floatingBack_;
  floatingBack_ = nullptr;
}

// Every floating part saves the screen under it into its slots right before
// it draws, and the next frame puts the slots back lowest first
// (EraseFloatingParts). Where two areas overlap, the part drawn later must
// therefore hold the lower slot: the stage draws in descending slot order,
// notice (32), the button refreshes (scene 8, the floating buttons 4 and
// 14-28, skip film 12), message cursor (2), game mouse cursor (0). Within the
// refreshes the order is the frame step's own, so two of those buttons that
// overlap can leave a trace of the one drawn first.
void CGameCallBack::PrintFloatingStage() {
  if (notice_) {
    const int n = notice_->Calcu(1);
    if (n > 0) PlaySystemSe(n - 1, 0);
  }
  if (frame_.buttonRefresh[0]) ShowSceneButton();
  if (frame_.buttonRefresh[1]) ShowFloatingButtons();
  if (frame_.buttonRefresh[2]) ShowSkipFilmButton();
  PrintCursors();
}

void CGameCallBack::EraseFloatingParts() {
  if (floatingBack_) floatingBack_->RestoreAll();
}

void CGameCallBack::ClearFloatingMarks() {
  if (floatingBack_) floatingBack_->ClearAllSaved();
}

int CGameCallBack::CheckSceneButton() {
  CSceneOptionButton* b = floatingButtons_[kSceneButton];
  return b ? b->Calcu(inputStatus_) : PartCode::kNone;
}

void CGameCallBack::ResetFreeButtons() {
  for (int i : {kOptionButton, kQuickSaveButton, kQuickLoadButton, kQuickConfigButton, kQuickBacklogButton,
                kFreeSaveButton, kFreeLoadButton, kFreeAutoButton, kFreeSkipButton, kFreeWindowOffButton})
    if (floatingButtons_[i]) floatingButtons_[i]->Init();
}

void CGameCallBack::RequestFloatingButtons() { frame_.buttonRefresh[1] = 1; }
void CGameCallBack::RequestSceneButton() { frame_.buttonRefresh[0] = 1; }

void CGameCallBack::RequestSkipFilmButton() {
  if (skipFilmAvailable_) frame_.buttonRefresh[2] = 1;
}

int CGameCallBack::CheckSkipFilmButton() {
  CSceneOptionButton* b = floatingButtons_[kSkipFilmButton];
  if (!b || !skipFilmAvailable_) return 0;
  const int code = b->Calcu(inputStatus_);
  if (code == PartCode::kNone || !PartCode::IsKind(code, PartCode::kDecided)) return 0;
  SkipFilm();
  return 1;
}

// The film is skipped only on the story screen and never in a scene replay,
// where the replay itself decides what is shown. The script runs on without
// stopping at messages and without drawing, up to the end of the scene,
// where the script loop ends the fast forward again.
void CGameCallBack::SkipFilm() {
  if (currentMode_ != 10 || IsSceneReplay()) return;
  skipFilmAvailable_ = 0;
  for (int& s : sceneSkip_) s = 1;
  script_.fastForward = 1;
  script_.fastForwardSkipsScreen = 1;
  script_.fastForwardToSceneEnd = 1;
  script_.stopAtUnread = 0;
  SetScriptRunFlag(1);
}

void CGameCallBack::PrintSceneButton() {
  if (CSceneOptionButton* b = floatingButtons_[kSceneButton]) b->Print(1);
}

void CGameCallBack::PrintSkipFilmButton() {
  if (CSceneOptionButton* b = floatingButtons_[kSkipFilmButton]) b->Print(1);
}

void CGameCallBack::PrintFloatingButtons() {
  for (int i : {kOptionButton, kQuickSaveButton, kQuickLoadButton, kQuickConfigButton, kQuickBacklogButton})
    if (floatingButtons_[i]) floatingButtons_[i]->Print(1);
  UpdateFreeButton(floatingButtons_[kFreeSaveButton], kFreeSaveEntry);
  UpdateFreeButton(floatingButtons_[kFreeLoadButton], kFreeLoadEntry);
  UpdateFreeButton(floatingButtons_[kFreeAutoButton], kFreeAutoEntry);
  UpdateFreeButton(floatingButtons_[kFreeSkipButton], kFreeSkipEntry);
  UpdateFreeButton(floatingButtons_[kFreeWindowOffButton], kFreeWindowOffEntry);
}

void CGameCallBack::UpdateFreeButton(CSceneOptionButton* b, int entry) {
  if (!b) return;
  b->Print(1);
  CCommonGeneral* m = ModeObject(currentMode_);
  const int disabled = m ? m->GetDisableButton(entry, 1, 0) : 0;
  CCommonButton* button = b->Button();
  button->enabled = disabled ? 0 : 1;
  if (disabled) button->state = CCommonButton::kInactive;
  b->Print(1);
}

void CGameCallBack::ShowFloatingButtons() {
  frame_.buttonRefresh[1] = 0;
  if (IsFloatingOff()) return;
  CCommonGeneral* m = ModeObject(currentMode_);
  auto quickEntry = [m](int entry) { return m ? m->GetDisableButton(entry, 0, 0) : 0; };
  auto show = [this](int i) {
    if (floatingButtons_[i]) floatingButtons_[i]->Print(1);
  };
  show(kOptionButton);
  const bool replay = IsSceneReplay() != 0;
  if (!replay && quickEntry(kQuickLoadEntry) == 0) show(kQuickLoadButton);
  if (!replay && quickEntry(kQuickSaveEntry) == 0) show(kQuickSaveButton);
  if (quickEntry(kQuickConfigEntry) == 0) show(kQuickConfigButton);
  if (quickEntry(7) == 0 && BacklogAllowedFrom(currentMode_)) show(kQuickBacklogButton);
  if (!replay) {
    ShowFreeButton(floatingButtons_[kFreeSaveButton], kFreeSaveEntry);
    ShowFreeButton(floatingButtons_[kFreeLoadButton], kFreeLoadEntry);
  }
  ShowFreeButton(floatingButtons_[kFreeAutoButton], kFreeAutoEntry);
  ShowFreeButton(floatingButtons_[kFreeSkipButton], kFreeSkipEntry);
  ShowFreeButton(floatingButtons_[kFreeWindowOffButton], kFreeWindowOffEntry);
}

void CGameCallBack::ShowSceneButton() {
  frame_.buttonRefresh[0] = 0;
  if (IsSceneReplay()) PrintSceneButton();
}

void CGameCallBack::ShowSkipFilmButton() {
  frame_.buttonRefresh[2] = 0;
  if (!IsSceneReplay()) PrintSkipFilmButton();
}

void CGameCallBack::ShowFreeButton(CSceneOptionButton* b, int entry) {
  if (!b) return;
  CCommonGeneral* m = ModeObject(currentMode_);
  const int e = m ? m->GetDisableButton(entry, 1, 0) : 0;
  if (e == 0 || e == 2) b->Print(1);
}
