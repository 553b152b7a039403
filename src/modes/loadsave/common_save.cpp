#include "modes/loadsave/common_save.h"

#include <algorithm>

#include "base/graphics/screen_buffer.h"
#include "base/graphics/system_picture_list.h"
#include "core/game_call_back.h"
#include "host/host_dialog.h"
#include "host/host_text.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/common_button_group.h"
#include "saves/common_system_file.h"

namespace {

// The player is told in the words of the game's other boxes.
void ReportSaveFailure() { HostMessageBox("Error", SjisLiteral("セーブできませんでした"), kHostBoxOk); }

}  // namespace

CCommonSave::CCommonSave(CGameCallBack* game) : CCommonLoadSave(game, kMode, "save") {
  GetValueInt(&warningFlag_, "warningPrintFlag");
  GetValueString(&warningFileName_, "fileNameDialog");
  GetValueInt(&warningX_, "dialogX");
  GetValueInt(&warningY_, "dialogY");
  GetValueInt(&warningW_, "dialogSizeX");
  GetValueInt(&warningH_, "dialogSizeY");
  if (warningFlag_) {
    static const char* const kNames[2] = {"dialogOk", "dialogCancel"};
    warningButtons_ = std::make_unique<CCommonButtonGroup>(setupList_, 2, nullptr, nullptr, kNames);
    for (int i = 0; i < 2; ++i) {
      CCommonButton* b = warningButtons_->Button(i);
      if (!b) continue;
      warningButtons_->SetButtonPosition(i, b->x + warningX_, b->y + warningY_);
      b->picture = GetSystemPicture(3 + i);
      b->background = &warningPicture_;
    }
    if (CCommonButton* cancel = warningButtons_->Button(1)) cancel->cancel = 1;
  }
  GetValueInt(&commentLine_, "saveCommentLineNumber");
  // The game keeps four lines.
  commentLine_ = std::clamp(commentLine_, 1, 4);
  GetValueInt(&saveSound_, "saveSound");
  GetValueInt(&warningSound_, "warningSound");
  ReadVoices("saveVoiceNumber", "saveVoice%d", &saveVoices_);
  ReadVoices("warningVoiceNumber", "warningVoice%d", &warningVoices_);
  const char* name = nullptr;
  if (GetValueString(&name, "saveVoiceFixVar") && name) saveVoiceFixVar_ = game_->GetVarNumber(name);
  name = nullptr;
  if (GetValueString(&name, "warningVoiceFixVar") && name) warningVoiceFixVar_ = game_->GetVarNumber(name);
  GetValueInt(&quickSelectOk_, "quickSaveSelectOk");
  GetValueInt(&quickSetLastFlag_, "quickSetLastFlag");
  ReadFadeSetup();
}

CCommonSave::~CCommonSave() = default;

void CCommonSave::PlayWarning() {
  PlayNumberedSound(warningSound_);
  PlayVoiceOf(warningVoices_, warningVoiceFixVar_);
}

void CCommonSave::OpenWarning() {
  dialog_ = kWarningDialog;
  if (warningButtons_) warningButtons_->Init();
  PlayWarning();
  SetFullRedraw();
}

int CCommonSave::ChooseSlot(int index) {
  overwrite_ = 1;
  if (warningFlag_ && warningButtons_) {
    chosen_ = index;
    OpenWarning();
    return -1;
  }
  StartWait(index);
  PlayVoiceOf(saveVoices_, saveVoiceFixVar_);
  return -1;
}

int CCommonSave::RefuseSlot(int index) {
  overwrite_ = 0;
  StartWait(index);
  PlayVoiceOf(saveVoices_, saveVoiceFixVar_);
  return -1;
}

int CCommonSave::CalcuDialog1() {
  if (!warningButtons_) {
    CloseDialog();
    return -1;
  }
  const int decided = DecodeButtonResult(warningButtons_->Calcu(input_));
  if (decided < 0) return -1;
  if (decided == 0) {
    SaveToSlot();
    waiting_ = 0;
  }
  CloseDialog();
  return -1;
}

int CCommonSave::Execute(int) {
  SaveToSlot();
  waiting_ = 0;
  ResetPageButtons();
  ClearSlotAnime();
  SetFullRedraw();
  return -1;
}

int CCommonSave::SaveToSlot() {
  if (chosen_ < 0 || chosen_ >= SlotCount()) return -1;
  CLoadSaveSlot& slot = *Slot(chosen_);
  const int file = FileNumber(chosen_);
  // The system data go first, so that the slot never claims settings or
  // seen marks the system file does not hold; a failure there is told, and
  // the slot is still written.
  if (!game_->SaveSystemData()) HostMessageBox("Error", SjisLiteral("システムデータを保存できませんでした"), kHostBoxOk);
  const int written = slot.Save(file);
  slot.LoadSlotInfo(file);
  if (written < 0) {
    ReportSaveFailure();
    return -1;
  }
  if (CCommonSystemFile* sys = game_->SystemFile()) sys->lastSavedSlot = file + 1;
  // The save sound answers a save that was made.
  PlayNumberedSound(saveSound_);
  return 0;
}

int CCommonSave::QuickSave() {
  CLoadSaveSlot* s = SlotCount() > 0 ? Slot(0) : nullptr;
  if (!s) return 0;
  const int file = QuickFile();
  const int written = s->Save(file);
  s->LoadSlotInfo(file);
  if (written < 0) {
    ReportSaveFailure();
    return 0;
  }
  if (CCommonSystemFile* sys = game_->SystemFile()) {
    if (quickSetLastFlag_ == -1) sys->lastSavedSlot = 0;
    else if (quickSetLastFlag_ != 0) sys->lastSavedSlot = file + 1;
  }
  return 1;
}
