#include "modes/play/play_screen.h"

#include "base/graphics/picture.h"
#include "core/game_call_back.h"
#include "core/mode_names.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/page_up_down.h"
#include "parts/part_code.h"
#include "parts/window/sys_picture.h"

CPlayScreen::CPlayScreen(CGameCallBack* game, int mode, const char* list) : CCommonGeneral(game) {
  modeNumber_ = mode;
  g_currentModeNumber = mode;
  hasList_ = LoadSetup(list, 512) == 1;
  ReadMustAllPrintFlag();
  GetValueString(&backgroundName_, "filenameBG");
}

CPlayScreen::~CPlayScreen() { ReleasePlay(); }

void CPlayScreen::ReleasePlay() {
  joined_.reset();
  pages_.reset();
  upPicture_.reset();
  downPicture_.reset();
  if (upDown_ == ownUpDown_) upDown_ = nullptr;
  ownUpDown_ = nullptr;
  ownBack_.reset();
  backPicture_.reset();
  if (backButton_ == ownBackButton_) backButton_ = nullptr;
  ownBackButton_ = nullptr;
}

void CPlayScreen::ReadCommonSetup() {
  ReadEnterExitSetup();
  ReadQuickButtonSetup();
  ReadFreeButtonSetup();
  ReadDateLayerSetup();
  ReadAnimeLayerSetup();
  CreateBackButton();
  if (backButton_ || backButtonType_ != 0) return;
  // The base leaves a type-0 button to its mode: ours reads the "back"
  // button keys and answers the right button as well.
  ownBack_ = std::make_unique<CCommonBackButton>(setupList_, "back", nullptr);
  ownBack_->cancel = 1;
  ownBack_->number = 0;
  // Its picture is loaded at each entry, so a game that never opens the
  // screen is never told that the picture is missing.
  backPicture_ = NewEmptyPicture();
  ownBack_->picture = backPicture_.get();
  ownBackButton_ = backButton_ = ownBack_.get();
}

void CPlayScreen::LoadBackground() {
  if (backScriptFlag_ || !backgroundName_ || !commonPicture_) return;
  LoadSysPicture(commonPicture_, backgroundName_);
}

void CPlayScreen::ResetBackButton() {
  if (!backButton_) return;
  backButton_->Init();
  // Ours, or the one the mode base built from the screen's keys (its
  // picture is the shared system picture, which every screen reloads).
  CPicture* picture = backPicture_ ? backPicture_.get() : backButton_ == ownBackButton_ ? backButton_->picture : nullptr;
  if (picture) LoadSysPicture(picture, backFileName_);
}

bool CPlayScreen::StepBackButton() {
  if (!backButton_) return false;
  return DecodeButtonResult(backButton_->Calcu(input_)) == 0;
}

void CPlayScreen::PrintBackButton() {
  if (backButton_) backButton_->Print();
}

int CPlayScreen::Leave(bool restore) {
  if (restore) game_->RaiseRestoreRequest();
  const int opener = GetParam();
  if (opener >= 1 && opener < kModeCount && opener != modeNumber_) return ChangeMode(opener);
  // Opened by a script: the screen stays current and the script goes on
  // once it has left.
  resumeScript_ = true;
  return ChangeMode(-1);
}

void CPlayScreen::CallFromScript(int, int*) {
  openedByScript_ = true;
  game_->SnapshotState();
}

void CPlayScreen::ExitDone() {
  if (resumeScript_) game_->SetScriptRunFlag(1);
  resumeScript_ = false;
  openedByScript_ = false;
}

void CPlayScreen::CreatePagePair() {
  CreateUpDownButton();
  if (!upDown_ && upDownButtonType_ == 0) {
    pages_ = std::make_unique<CPageUpDown>(setupList_, nullptr);
    upPicture_ = NewEmptyPicture();
    downPicture_ = NewEmptyPicture();
    pages_->buttons[0]->picture = upPicture_.get();
    pages_->buttons[1]->picture = downPicture_.get();
    ownUpDown_ = upDown_ = pages_.get();
  }
  joined_ = std::make_unique<CCommonUpdownBack>(backButton_, upDown_);
}

void CPlayScreen::SetPagePair(int pageCount) {
  if (upDown_) {
    upDown_->pageCount = pageCount;
    upDown_->SetPage(0);
    upDown_->Init();
  }
  if (joined_) joined_->Init();
}

void CPlayScreen::SetPagePairPage(int page) {
  if (upDown_) upDown_->SetPage(page);
}

void CPlayScreen::LoadPagePictures() {
  if (upPicture_) LoadSysPicture(upPicture_.get(), upFileName_);
  if (downPicture_) LoadSysPicture(downPicture_.get(), downFileName_);
  // The pair the mode base built loads its own.
  if (!pages_ && upDown_ && upDown_ == ownUpDown_) LoadUpDownPictures();
}

int CPlayScreen::StepBackAndPages() {
  if (!joined_) return StepBackButton() ? 0 : -1;
  const int k = DecodeButtonResult(joined_->Calcu(input_));
  if (k < 0) return -1;
  joined_->Init();
  if (upDown_) upDown_->Init();
  if (backButton_) backButton_->Init();
  return k;
}

void CPlayScreen::PrintPagePair() {
  if (upDown_) upDown_->Print();
  PrintBackButton();
}
