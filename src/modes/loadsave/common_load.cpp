#include "modes/loadsave/common_load.h"

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "core/game_call_back.h"

CCommonLoad::CCommonLoad(CGameCallBack* game) : CCommonLoadSave(game, kMode, "load") {
  GetValueInt(&loadSound_, "loadSound");
  GetValueInt(&cannotLoadSound_, "cannotLoadSound");
  ReadVoices("loadVoiceNumber", "loadVoice%d", &loadVoices_);
  ReadVoices("cannotLoadVoiceNumber", "cannotLoadVoice%d", &cannotLoadVoices_);
  GetValueInt(&quickSelectOk_, "quickLoadSelectOk");
  // Back to the title the special exit fade keys apply.
  exitSpecialMode_ = 4;
  ReadFadeSetup();
}

CCommonLoad::~CCommonLoad() = default;

int CCommonLoad::Init() {
  loaded_ = 0;
  confirmed_ = 0;
  return CCommonLoadSave::Init();
}

int CCommonLoad::ChooseSlot(int index) {
  StartWait(index);
  PlayNumberedSound(loadSound_);
  PlayVoiceOf(loadVoices_, -1);
  return -1;
}

int CCommonLoad::RefuseSlot(int) {
  PlayNumberedSound(cannotLoadSound_);
  PlayVoiceOf(cannotLoadVoices_, -1);
  return -1;
}

// The wait after the choice has run: the screen fades out and the load
// itself happens in the exit hook, before the game state changes.
int CCommonLoad::Execute(int) {
  confirmed_ = 1;
  return ChangeMode(-1);
}

void CCommonLoad::ExitDone() {
  if (!confirmed_) return;
  confirmed_ = 0;
  if (chosen_ < 0 || chosen_ >= SlotCount()) return;
  CreateExitScreen();
  if (Slot(chosen_)->Load(FileNumber(chosen_)) < 0) {
    // Nothing of the file reached the game: the screen stays, as it was.
    RefuseSlot(chosen_);
    ClassInit();
    return;
  }
  game_->ReEnterModeAfterLoad();
  if (fadePicture0_ && fadePicture0_->PixelsUsable()) fadePicture0_->Put(0, 0, 0);
  SetFullRedraw();
  loaded_ = 1;
}

int CCommonLoad::CanQuickLoad() {
  CLoadSaveSlot* s = SlotCount() > 0 ? Slot(0) : nullptr;
  if (!s) return 0;
  s->LoadSlotInfo(QuickFile());
  return s->hasData;
}

int CCommonLoad::QuickLoad() {
  CLoadSaveSlot* s = SlotCount() > 0 ? Slot(0) : nullptr;
  if (!s) return 0;
  s->LoadSlotInfo(QuickFile());
  const int v = s->CheckVersion();
  if (!s->hasData || (v != 0 && v != 1)) return 0;
  game_->StopSeAndVoice();
  CreateExitScreen();
  if (s->Load(QuickFile()) < 0) return 0;
  game_->ReEnterModeAfterLoad();
  if (fadePicture0_ && fadePicture0_->PixelsUsable()) fadePicture0_->Put(0, 0, 0);
  SetFullRedraw();
  return 1;
}
