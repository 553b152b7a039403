/*
 * Runs a dialog of three buttons, two leading to the next mode and one closing the game. The
 * constructor reads the list and builds the buttons, Init loads the pictures and fetches the codec
 * result, Calcu turns a click into a mode change, and Print draws.
 */
#include "modes/system/common_codec_error.h"

#include <cstdio>

#include "base/graphics/screen_buffer.h"
#include "base/graphics/system_picture_list.h"
#include "core/game_call_back.h"
#include "core/mode_names.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/common_button_group.h"
#include "parts/window/sys_picture.h"

CCommonCodecError::CCommonCodecError(CGameCallBack* game) : CCommonGeneral(game) {
  modeNumber_ = kMode;
  g_currentModeNumber = kMode;
  LoadSetup("CodecError", 128);
  const char* next = nullptr;
  if (GetValueString(&next, "nextMode") && next) {
    const int n = ModeNameToNumber(next);
    // Only a positive number replaces the default mode 2.
    if (n > 0) errorNextMode_ = n;
  }
  ReadMustAllPrintFlag();
  ReadBackScriptSetup();
  GetValueString(&backgroundName_, "filenameBG");
  GetValueString(&dialogName_, "filenameDialog");
  GetValueInt(&dialogFlag_, "dialogFlag");
  GetValueInt(&dialogKeyX_, "dialogPrintX");
  GetValueInt(&dialogKeyY_, "dialogPrintY");
  static const char* const kNames[3] = {"notButton", "canButton", "exitButton"};
  group_ = std::make_unique<CCommonButtonGroup>(setupList_, 3, backScriptFlag_ ? nullptr : commonPicture_, nullptr,
                                                kNames);
  ReadFadeSetup();
  ReadEnterExitVoiceSetup();
  ReadDialogVoiceSetup();
  // Buttons 0, 1 and 2 get system pictures 3, 4 and 5; Init loads their files into them.
  for (int i = 0; i < 3; ++i)
    if (CCommonButton* b = group_->Button(i)) b->picture = GetSystemPicture(3 + i);
}

CCommonCodecError::~CCommonCodecError() = default;

int CCommonCodecError::Init() {
  dialogX_ = dialogKeyX_;
  dialogY_ = dialogKeyY_;
  if (dialogFlag_) {
    LoadNamedSysPicture(&dialog_, dialogName_);
    // -999 asks for centring, which needs the loaded picture's size: a 400 wide dialog on an 800
    // wide screen lands at x 200.
    if (dialogX_ == -999) dialogX_ = (ScreenWidth - dialog_.width) / 2;
    if (dialogY_ == -999) dialogY_ = (ScreenHeight - dialog_.height) / 2;
  }
  if (!backScriptFlag_ && commonPicture_) {
    LoadNamedSysPicture(commonPicture_, backgroundName_);
    // Background and dialog are drawn once and taken back as one picture, which is why Print draws
    // the dialog itself only with a back script.
    commonPicture_->Put(0, 0, 0);
    if (dialogFlag_) dialog_.Put(dialogX_, dialogY_, 1);
    commonPicture_->Resize(ScreenWidth, ScreenHeight);
    commonPicture_->GetScreen();
    commonPicture_->loaded = 1;
  }
  for (int i = 0; i < 3; ++i)
    if (CCommonButton* b = group_->Button(i)) LoadNamedSysPicture(b->picture, b->fileName);
  codecLevel_ = game_->GetCodecCheckResult();
  // Codec level 0 disables going on with movies; any other level leaves the choice open.
  if (CCommonButton* can = group_->Button(kWithMovies)) can->enabled = codecLevel_ == 0 ? 0 : 1;
  group_->Init();
  SetFullRedraw();
  return 0;
}

int CCommonCodecError::Calcu() {
  switch (DecodeButtonResult(group_->CalcuIfEnabled(input_))) {
    case kWithoutMovies:
      game_->SetMoviesOff(1);
      return ChangeMode(errorNextMode_);
    case kWithMovies:
      return ChangeMode(errorNextMode_);
    case kQuit:
      game_->PostClose();
      return -1;
    default:
      return -1;
  }
}

int CCommonCodecError::Print() {
  PrintBackground();
  if (backScriptFlag_ && dialogFlag_) dialog_.Put(dialogX_, dialogY_, 1);
  group_->Print();
  return 0;
}
