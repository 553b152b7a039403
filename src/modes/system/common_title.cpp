#include "modes/system/common_title.h"

#include <algorithm>
#include <cstdio>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/system_picture_list.h"
#include "base/input/mouse_status.h"
#include "base/input/select_log.h"
#include "core/game_call_back.h"
#include "core/mode_names.h"
#include "modes/story/common_back_log.h"
#include "modes/system/menu_screen_setup.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/common_button_group.h"
#include "parts/buttons/menu_button_panel.h"
#include "parts/buttons/menu_button_setup.h"
#include "parts/part_code.h"

namespace {

constexpr int kBacklogMode = 7;
constexpr int kLoadMode = 5, kConfigMode = 12, kExtrasMode = 15;
constexpr int kStartCountLimit = 2147483646;

}  // namespace

CCommonTitle::CCommonTitle(CGameCallBack* game) : CCommonGeneral(game) {
  modeNumber_ = kMode;
  g_currentModeNumber = kMode;
  drawsChangesOnly_ = true;
  const MenuScreenFields fields{basicCount_,    extCount_,           extModeCount_,        checkVar_,
                               returnVar_,     setup_,              menuStartWait_,       menuStartEffectTime_,
                               menuStartEffectType_, menuStartDeltaX_, menuStartDeltaY_};
  // The menu start counts up to the sum of its two frame counts.
  ReadMenuScreenStart(*this, "title", kMaxFrames, &miniGameFlag_, &mustAllPrint_, fields);
  // "mustAllPrintFlag" (which "miniGameFlag" sets, the area buttons being
  // drawn over the title) asks for the whole title every frame. The title
  // draws what changed whenever anything it shows changes (its background,
  // its buttons' and the areas' looks, its back script), so a whole redraw
  // of a frame that changed nothing would give the same pixels: it is left
  // out.
  mustAllPrint_ = 0;
  GetValueInt(&autoRestartTime_, "autoRestartTime");
  GetValueString(&backgroundName_, "filenameBG");
  GetValueInt(&scriptEndIsModeEnd_, "scriptEndIsModeEnd");
  const char* restart = nullptr;
  if (GetValueString(&restart, "restartNextMode") && restart) {
    const int n = ModeNameToNumber(restart);
    if (n > 0) restartMode_ = n;
  }
  TakeMenuCounts(game_, fields);
  panel_ = std::make_unique<CMenuButtonPanel>(setup_.get(), backScriptFlag_ ? nullptr : commonPicture_);
  // Menu position i shares system picture 3 + i on every page, behind the
  // mini-game screen's area buttons when those take the first numbers.
  int areaMode = 0;
  if (game_->ReadMiniGameInt(&areaMode, "areaButtonMode") && areaMode) {
    // The actual area count: "miniGameCheckNumber", which defaults to
    // "addMiniGame" as the mini-game screen reads it.
    game_->ReadMiniGameInt(&pictureBase_, "addMiniGame");
    game_->ReadMiniGameInt(&pictureBase_, "miniGameCheckNumber");
    pictureBase_ = std::clamp(pictureBase_, 0, 196);
  }
  for (int m = 0; m < panel_->ModeCount(); ++m)
    for (int b = 0; b < panel_->ButtonCount(); ++b)
      if (CCommonButton* button = panel_->Button(m, b)) button->picture = GetSystemPicture(pictureBase_ + 3 + b);
  ReadBGMSetup();
  // The title's music defaults: the first piece, restarted on entry.
  bgmNumber_ = 1;
  GetValueInt(&bgmNumber_, "bgmNumber");
  bgmRestart_ = 1;
  GetValueInt(&bgmRestart_, "bgmRestartFlag");
  ReadFadeSetup();
  ReadEnterExitVoiceSetup();
}

CCommonTitle::~CCommonTitle() = default;

void CCommonTitle::LoadButtonPictures() {
  char path[300];
  for (int b = 0; b < panel_->ButtonCount(); ++b) {
    CCommonButton* button = panel_->ModeButton(b);
    if (!button || !button->picture || !button->fileName) continue;
    std::snprintf(path, sizeof(path), "sys\\%s", button->fileName);
    button->picture->LoadDWQ(path, 0);
  }
}

int CCommonTitle::Init() {
  newGamePending_ = 0;
  if (auto* backlog = dynamic_cast<CCommonBackLog*>(game_->ModeObject(kBacklogMode))) backlog->ClearLog();
  game_->SetLayerOffBits(0);
  menuStartCount_ = 0;
  if (!countedStart_) {
    countedStart_ = 1;
    game_->SetStartCount(std::min(game_->GetStartCount(), kStartCountLimit - 1) + 1);
  }
  game_->StopSeAndVoice();
  game_->ResetForTitle();
  for (int k = 100; k < 200; ++k) game_->SetVar(k, 0);
  for (int k = 300; k < 1000; ++k) game_->SetVar(k, 0);
  extMode_ = 0;
  if (extModeCount_ > 0 && checkVar_ >= 0) extMode_ = game_->GetVar(checkVar_);
  extMode_ = std::clamp(extMode_, 0, extModeCount_);
  panel_->currentMode = extMode_;
  idleCount_ = 0;
  game_->RestoreFrameTime();
  autoStartCount_ = game_->Setup().autoDebugWait;
  if (!backScriptFlag_ && commonPicture_ && backgroundName_) {
    char path[300];
    std::snprintf(path, sizeof(path), "sys\\%s", backgroundName_);
    commonPicture_->LoadDWQ(path, 0);
  }
  LoadButtonPictures();
  panel_->Init();
  // The mini-game areas of the title live once its menu is there.
  if (miniGameFlag_ && MenuStartTotal() == 0) game_->SetMiniGameAreaMode(modeNumber_);
  SetFullRedraw();
  return 0;
}

int CCommonTitle::Leave(int mode) { return ChangeMode(mode); }

int CCommonTitle::RequestNewGame(int value) {
  newGamePending_ = 1;
  newGameValue_ = value;
  return ChangeMode(-1);
}

int CCommonTitle::ChooseSpecial(int index) {
  int special = -1;
  int value = 0;
  if (index < basicCount_) {
    special = setup_->GetSpecialMode(index);
    value = 4 - index;
  } else {
    // Ext buttons follow the basic ones: the entry is counted from the
    // first ext button, whatever the number of basic buttons.
    const int entry = index - basicCount_;
    special = extModeCount_ > 0 && setup_->extSpecialModes && entry >= 0 && entry < extCount_
                  ? setup_->extSpecialModes[entry]
                  : 0;
    value = index - 4;
  }
  game_->SetSceneReplay(0);
  if (special > 0 && special < kModeCount) {
    game_->SetModeParam(special, kMode);
    return Leave(special);
  }
  return RequestNewGame(value);
}

int CCommonTitle::Calcu() {
  const bool clicked = mouse_ && (mouse_->trig[kMouseLeft] || mouse_->trig[kMouseRight]);
  int decided = -1;
  if (menuStartCount_ < MenuStartTotal()) {
    // The menu is still appearing: a click only finishes the animation.
    if (clicked) {
      menuStartCount_ = MenuStartTotal();
    } else {
      ++menuStartCount_;
    }
    if (miniGameFlag_ && menuStartCount_ == MenuStartTotal()) game_->SetMiniGameAreaMode(modeNumber_);
  } else {
    const int code = panel_->Calcu(input_);
    decided = DecodeButtonResult(code);
    if (decided < 0 && game_->Setup().autoDebugMode && game_->SelectLog() && !game_->SelectLog()->finished) {
      if (--autoStartCount_ <= 0) {
        game_->SetBackScriptFlag(0);
        game_->RestoreFrameTime();
        return RequestNewGame(0);
      }
    }
  }
  if (decided >= 0) {
    game_->SetBackScriptFlag(0);
    game_->RestoreFrameTime();
    switch (decided) {
      case kStory:
        return RequestNewGame(0);
      case kLoad:
        game_->SnapshotState();
        game_->SetSceneReplay(0);
        game_->SetModeParam(kLoadMode, kMode);
        return Leave(kLoadMode);
      case kConfig:
        game_->SnapshotState();
        game_->SetModeParam(kConfigMode, kMode);
        return Leave(kConfigMode);
      case kExtras:
        return Leave(kExtrasMode);
      case kQuit:
        game_->PostClose();
        return -1;
      default:
        if (decided < basicCount_ || decided >= 5) return ChooseSpecial(decided);
        return -1;
    }
  }
  if (autoRestartTime_ > 0 && ++idleCount_ >= autoRestartTime_) return Leave(restartMode_);
  if (scriptEndIsModeEnd_ && backScriptFlag_ && backScriptEnded_) return Leave(restartMode_);
  return -1;
}

void CCommonTitle::AfterExitFade() {
  if (!newGamePending_) return;
  if (createExitScreen_) CreateExitScreen();
  game_->SetSceneReplay(0);
  game_->ResetPlayState(0, 0, newGameValue_ != 0 ? returnVar_ : -1, newGameValue_);
  game_->SetScriptRunFlag(1);
  newGamePending_ = 0;
}

void CCommonTitle::ExitDone() { AfterExitFade(); }

int CCommonTitle::Print() {
  // The title is drawn whole while its menu comes in and when its background
  // or the set of buttons it shows changes. A button that looks otherwise
  // (lit, pressed, animated: the menu's or a mini-game area's) is drawn
  // again alone on the background kept under it; at rest nothing is drawn.
  const bool menuShown = menuStartCount_ >= menuStartWait_;
  const bool opening = menuShown && menuStartCount_ < MenuStartTotal();
  if (opening) SetFullRedraw();
  const CPicture* background = backScriptFlag_ ? nullptr : commonPicture_;
  shown_.Begin({menuShown, opening, panel_->currentMode, static_cast<int64_t>(reinterpret_cast<intptr_t>(background)),
                background ? static_cast<int64_t>(background->contentsCount) : 0});
  if (menuShown && !opening) {
    for (int b = 0; b < panel_->ButtonCount(); ++b) shown_.Add(panel_->ModeButton(b));
    // Drawn over the title by the mode base after this.
    if (const CCommonButtonGroup* areas = miniGameFlag_ ? game_->MiniGameAreaButtons() : nullptr)
      for (int k = 0; k < areas->Count(); ++k) shown_.Add(areas->Button(k));
  }
  if (!shown_.InPlace()) SetFullRedraw();
  PrintBackground();
  shown_.AfterBackground(IsFullUpdate() != 0);
  if (!PrintMenuOpening(*panel_, menuStartCount_, menuStartWait_, menuStartEffectTime_, menuStartEffectType_,
                        menuStartDeltaX_, menuStartDeltaY_))
    return 0;
  panel_->Print();
  return 0;
}

void CCommonTitle::PrintForEnterScreen() {
  SetFullRedraw();
  panel_->Calcu(nullptr);
  Print();
}
