/*
 * Steps the extras menu frame by frame. The constructor builds the panel and the optional all-on
 * parts, Init resets them at each entry, Calcu moves the state on and Print draws it. An open
 * dialog takes the whole frame in Calcu; otherwise the opening runs to its end before the panel
 * and the all-on button get input. A decided panel button goes through Choose, which changes the
 * mode itself or lets Special open a screen or start the story. AssignPictures has to run before
 * pictures are loaded, because it decides which system picture each button owns.
 */
#include "modes/extras/common_omake.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "base/graphics/screen_buffer.h"
#include "base/graphics/system_picture_list.h"
#include "base/input/mouse_status.h"
#include "base/lists/setting_range.h"
#include "base/tables/cg_list.h"
#include "base/tables/scene_progress.h"
#include "core/game_call_back.h"
#include "modes/minigame/common_mini_game.h"
#include "modes/system/menu_screen_setup.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/common_button_group.h"
#include "parts/buttons/menu_button_panel.h"
#include "parts/buttons/menu_button_setup.h"
#include "parts/part_code.h"
#include "parts/window/sys_picture.h"

namespace {

constexpr int kCharaCGMode = 16, kSelectCGMode = 17, kSelectSceneMode = 18, kCharaSceneMode = 20;
constexpr int kMusicMode = 8, kTitleMode = 4, kMiniGameMode = 40;
// System pictures stop at 199; a button past them draws nothing.
constexpr int kSystemPictures = 200;

CPicture* PictureNumber(int n) { return n >= 0 && n < kSystemPictures ? GetSystemPicture(n) : nullptr; }

}  // namespace

CCommonOmake::CCommonOmake(CGameCallBack* game) : CCommonGeneral(game) {
  modeNumber_ = kMode;
  g_currentModeNumber = kMode;
  const MenuScreenFields fields{basicCount_, extCount_, extModeCount_, checkVar_,  returnVar_, setup_,
                               openWait_,   openTime_, openType_,     openDeltaX_, openDeltaY_};
  // Times of the opening, in frames: their sum is the opening's length.
  ReadMenuScreenStart(*this, "omake", INT32_MAX / 2, &miniGameFlag_, &mustAllPrint_, fields);
  TakeMenuCounts(game_, fields);
  GetValueInt(&autoCGChara_, "autoCGCharaFlag");
  GetValueInt(&autoSceneChara_, "autoSceneCharaFlag");
  GetValueInt(&existFlag_[kPictures], "cgModeExistFlag");
  GetValueInt(&existFlag_[kScenes], "sceneModeExistFlag");
  GetValueInt(&existFlag_[kMusic], "bgmModeExistFlag");
  panel_ = std::make_unique<CMenuButtonPanel>(setup_.get(), backScriptFlag_ ? nullptr : commonPicture_);
  // The title button of each page is marked as the cancel button.
  for (int m = 0; m < panel_->ModeCount(); ++m)
    if (CCommonButton* title = panel_->Button(m, kTitle)) title->cancel = 1;
  GetValueString(&backgroundName_, "filenameBG");
  bgmNumber_ = 1;
  bgmRestart_ = 1;

  GetValueInt(&allOnUse_, "allOnButtonUseFlag");
  // Without this setting allOnButton_ and dialog_ stay null, so later code tests both before use.
  if (allOnUse_) {
    GetValueInt(&allOnType_, "allOnType");
    const char* var = nullptr;
    // Without a variable name allOnCheckVar_ stays -1, which Init takes as "no condition".
    if (GetValueString(&var, "allOnCheckVar") && var) allOnCheckVar_ = game_->GetVarNumber(var);
    GetValueInt(&allOnWarning_, "allOnWarningPrintFlag");
    if (allOnWarning_) {
      GetValueString(&dialogName_, "fileNameAllOnDialog");
      GetValueInt(&dialogX_, "allOnDialogX");
      GetValueInt(&dialogY_, "allOnDialogY");
      GetValueInt(&dialogSizeX_, "allOnDialogSizeX");
      GetValueInt(&dialogSizeY_, "allOnDialogSizeY");
      ClampPlaces(&dialogX_, &dialogY_, &dialogSizeX_, &dialogSizeY_);
    }
    allOnButton_ = std::make_unique<CCommonButton>(setupList_, "allOnButton", backScriptFlag_ ? nullptr : commonPicture_);
    // dialog_ exists only with the warning on. Calcu relies on that: a null dialog_ means the
    // click acts at once.
    if (allOnWarning_) {
      static const char* const kNames[2] = {"allOnDialogOk", "allOnDialogCancel"};
      dialog_ = MakeDialogButtons(setupList_, backScriptFlag_ ? nullptr : commonPicture_, kNames, dialogX_, dialogY_,
                                  true);
    }
  }
  AssignPictures();
  ReadBGMSetup();
  ReadFadeSetup();
  ReadEnterExitVoiceSetup();
}

CCommonOmake::~CCommonOmake() { ReleaseOmake(); }

// The panel goes before the setup it was built from. Each reset leaves a null pointer, so a second
// call does nothing.
void CCommonOmake::ReleaseOmake() {
  dialog_.reset();
  allOnButton_.reset();
  panel_.reset();
  setup_.reset();
}

// Menu position i shares one system picture on every page. With the
// mini-game area buttons on, those hold pictures 1..n, so the menu starts
// after the areas the mini-game screen actually has (its own count can be
// larger than "miniGameCheckNumber"), and no two buttons share a picture.
void CCommonOmake::AssignPictures() {
  // With 5 areas and 4 menu positions the base is 3 + 5 = 8: the menu gets pictures 8 to 11, the
  // all-on button 12 and the dialog 13 and 14. Numbers from 200 on become null pictures.
  int areaMode = 0, areas = 0;
  if (game_->ReadMiniGameInt(&areaMode, "areaButtonMode") && areaMode) {
    game_->ReadMiniGameInt(&areas, "miniGameCheckNumber");
    // The cast gives null when mode 40 has no object or one of another type; the count from the
    // settings then stands alone.
    if (auto* mini = dynamic_cast<CCommonMiniGame*>(game_->ModeObject(kMiniGameMode)))
      areas = std::max(areas, static_cast<int>(mini->Areas().size()));
  }
  pictureBase_ = 3 + std::clamp(areas, 0, kSystemPictures);
  const int n = panel_->ButtonCount();
  for (int m = 0; m < panel_->ModeCount(); ++m)
    for (int b = 0; b < n; ++b)
      if (CCommonButton* button = panel_->Button(m, b)) button->picture = PictureNumber(pictureBase_ + b);
  if (allOnButton_) allOnButton_->picture = PictureNumber(pictureBase_ + n);
  if (dialog_)
    for (int i = 0; i < 2; ++i)
      if (CCommonButton* b = dialog_->Button(i)) b->picture = PictureNumber(pictureBase_ + n + 1 + i);
}

// Runs when the opening is over: from Init if there is none, from Calcu at its last frame, or from
// SkipMenuStart.
void CCommonOmake::ShowAreas() {
  if (miniGameFlag_) game_->SetMiniGameAreaMode(kMode);
}

void CCommonOmake::CloseDialog() { dialogOpen_ = 0; }

int CCommonOmake::Init() {
  openCount_ = 0;
  game_->RestoreFrameTime();
  // The mini-game screen is made after this one: its areas are known now.
  AssignPictures();
  menuPage_ = 0;
  // The page is read from the variable at each entry and then clamped, so a value outside 0 to
  // extModeCount_ can't select a page that isn't there.
  if (extModeCount_ > 0 && checkVar_ >= 0) menuPage_ = game_->GetVar(checkVar_);
  menuPage_ = std::clamp(menuPage_, 0, extModeCount_);
  panel_->currentMode = menuPage_;
  game_->StopFastForward();
  game_->SetStoryStartFlag(0);
  if (!backScriptFlag_ && commonPicture_) LoadNamedSysPicture(commonPicture_, backgroundName_);
  const int n = panel_->ButtonCount();
  // Positions 0 to 2 are the galleries and the music room. One that the game lacks is hidden on
  // every page, and its mask entry is cleared. The mask is flat with n entries a page: with 6
  // buttons, position 2 of page 1 is entry 8.
  for (int p = 0; p < 3; ++p)
    if (!existFlag_[p] && p < n)
      for (int m = 0; m < panel_->ModeCount(); ++m) {
        if (CCommonButton* b = panel_->Button(m, p)) b->visible = b->enabled = 0;
        panel_->existMask[m * n + p] = 0;
      }
  panel_->Init();
  // All pages share these picture numbers, so the files are loaded again at each entry, after the
  // page is chosen.
  for (int b = 0; b < n; ++b)
    if (CCommonButton* button = panel_->ModeButton(b)) LoadNamedSysPicture(button->picture, button->fileName);
  // With a length of 0 Calcu never enters its opening branch, so the areas have to be shown here.
  if (OpeningTotal() == 0) ShowAreas();
  CloseDialog();
  // Tested at entry only: a change of the variable while the menu is open counts from the next
  // Init.
  allOnShown_ = allOnUse_ && (allOnCheckVar_ < 0 || game_->GetVar(allOnCheckVar_) != 0) ? 1 : 0;
  if (allOnShown_ && allOnButton_) {
    allOnButton_->Init();
    LoadNamedSysPicture(allOnButton_->picture, allOnButton_->fileName);
    if (allOnWarning_ && dialog_) {
      LoadNamedSysPicture(commonPicture2_ ? commonPicture2_ : &dialogPicture_, dialogName_);
      for (int i = 0; i < 2; ++i)
        if (CCommonButton* b = dialog_->Button(i)) LoadNamedSysPicture(b->picture, b->fileName);
    }
  }
  SetFullRedraw();
  return 0;
}

// Sets the counter to the full length, so the next Calcu goes straight to the buttons.
void CCommonOmake::SkipMenuStart() {
  openCount_ = OpeningTotal();
  ShowAreas();
}

// Returns -1 while the menu stays, otherwise what the mode change returned.
int CCommonOmake::Calcu() {
  if (dialogOpen_) {
    SetFullRedraw();
    return DialogCalcu();
  }
  // A wait of 10 and a time of 20 make 30 frames. A click ends them early, and since this branch
  // returns, the same click isn't also handed to a button in this frame.
  if (openCount_ < OpeningTotal()) {
    if (++openCount_ >= OpeningTotal()) {
      openCount_ = OpeningTotal();
      ShowAreas();
    } else if (mouse_ && (mouse_->trig[kMouseLeft] || mouse_->trig[kMouseRight])) {
      SkipMenuStart();
    }
    return -1;
  }
  const int code = panel_->Calcu(input_);
  const int allOn = allOnShown_ && allOnButton_ ? allOnButton_->Calcu(input_) : PartCode::kNone;
  // Both codes may carry a sound in one frame; the all-on button's is preferred and only one is
  // played. Sound numbers count from 1, so 3 plays system sound 2 and 0 is silent.
  const int sounding = PartCode::HasSound(allOn) ? allOn : code;
  if (PartCode::HasSound(sounding) && PartCode::SoundOf(sounding) > 0)
    game_->PlaySystemSe(PartCode::SoundOf(sounding) - 1, 0);
  // The panel has priority: the all-on click is looked at only when no numbered menu button was
  // decided in this frame.
  if (!PartCode::IsKind(code, PartCode::kDecided) || !PartCode::HasNumber(code)) {
    if (PartCode::IsKind(allOn, PartCode::kDecided)) {
      if (dialog_) {
        dialogOpen_ = 1;
        dialog_->Init();
        SetFullRedraw();
      } else {
        // Without the warning there is no dialog to ask: the click is the
        // OK answer.
        DialogCalcu();
        if (allOnButton_) allOnButton_->Init();
      }
    }
    return -1;
  }
  game_->SetBackScriptFlag(0);
  game_->RestoreFrameTime();
  return Choose(PartCode::NumberOf(code));
}

// A number from 1 to kModeCount - 1 opens that screen, with this menu's mode number as its
// parameter. Anything else, 0 included, starts the story with the value meant for returnVar_.
int CCommonOmake::Special(int special, int value) {
  game_->SetSceneReplay(0);
  if (special > 0 && special < kModeCount) {
    game_->SetModeParam(special, kMode);
    return ChangeMode(special);
  }
  // The control script runs at the end of this frame and opens the story.
  game_->ResetPlayState(0, 0, returnVar_, value);
  game_->SetScriptRunFlag(1);
  return -1;
}

int CCommonOmake::Choose(int index) {
  switch (index) {
    case kPictures:
      // With the auto flag the character screen is skipped: the list is put on its first row and
      // the selection screen opens directly. The scenes below work the same way.
      if (!autoCGChara_) return ChangeMode(kCharaCGMode);
      if (CCgList* list = game_->CgList()) list->currentRow = 0;
      game_->SetModeParam(kSelectCGMode, kMode);
      return ChangeMode(kSelectCGMode);
    case kScenes:
      if (!autoSceneChara_) return ChangeMode(kCharaSceneMode);
      if (CSceneProgress* scenes = game_->SceneProgress()) scenes->currentGroup = 0;
      game_->SetModeParam(kSelectSceneMode, kMode);
      return ChangeMode(kSelectSceneMode);
    case kMusic:
      return ChangeMode(kMusicMode);
    case kTitle:
      return ChangeMode(kTitleMode);
    default:
      break;
  }
  // The sign of the value tells the two button groups apart. With basicCount_ 6, positions 4 and 5
  // give -1 and -2, while position 6 is entry 0 of the further buttons and gives 1.
  if (index < basicCount_) return Special(setup_->GetSpecialMode(index), 3 - index);
  const int entry = index - basicCount_;
  // An entry without a special mode gets 0, which Special turns into a story start.
  const int special = extModeCount_ > 0 && setup_->extSpecialModes && entry < extCount_
                          ? setup_->extSpecialModes[entry]
                          : 0;
  return Special(special, entry + 1);
}

// Answer 0 is OK and 1 is cancel; any other result leaves the dialog open. Without a dialog the
// answer stays 0, so a direct call acts as OK.
int CCommonOmake::DialogCalcu() {
  int decided = 0;
  if (dialog_) {
    const int code = dialog_->CalcuIfEnabled(input_);
    decided = DecodeButtonResult(code);
  }
  if (decided == 0) {
    // allOnType_ is a set of bits: 1 marks the pictures, 2 the scenes, 3 both.
    if ((allOnType_ & kAllPictures) && game_->CgList()) game_->CgList()->SetAll();
    if ((allOnType_ & kAllScenes) && game_->SceneProgress()) game_->SceneProgress()->SetAllScene();
  }
  if (decided == 0 || decided == 1) {
    CloseDialog();
    panel_->Init();
    if (allOnButton_) allOnButton_->Init();
    SetFullRedraw();
  }
  return -1;
}

int CCommonOmake::Print() {
  if (dialogOpen_) SetFullRedraw();
  PrintBackground();
  // Until the opening reports that it is done, the buttons below are not drawn.
  if (!PrintMenuOpening(*panel_, openCount_, openWait_, openTime_, openType_, openDeltaX_, openDeltaY_)) return 0;
  panel_->Print();
  if (allOnShown_ && allOnButton_) allOnButton_->Print();
  // Drawn last, so that the dialog lies over the menu. Its picture is chosen by the same test as
  // in Init, which loaded it.
  if (allOnWarning_ && dialogOpen_ && dialog_) {
    CPicture* picture = commonPicture2_ ? commonPicture2_ : &dialogPicture_;
    picture->Blt(dialogX_, dialogY_, 0, 0, dialogSizeX_, dialogSizeY_, 1);
    dialog_->Print();
  }
  return 0;
}

void CCommonOmake::PrintForEnterScreen() {
  SetFullRedraw();
  // A step with null input carries no click, and its result is dropped, so drawing the entering
  // screen can't choose anything.
  panel_->Calcu(nullptr);
  Print();
}
