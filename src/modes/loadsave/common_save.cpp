/*
 * Decides what a click on the save screen leads to and carries out the write. A used slot enters
 * through ChooseSlot and an empty one through RefuseSlot; from there the path goes, as the list's
 * flags say, through the comment dialog, the overwrite warning or the plain click wait, and ends
 * in SaveToSlot, which writes to chosen_. chosen_ therefore has to be set before a dialog opens
 * and kept until it is decided. QuickSave goes round all this and writes the quick file directly.
 */
#include "modes/loadsave/common_save.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/graphics/screen_buffer.h"
#include "base/graphics/system_picture_list.h"
#include "base/lists/setting_range.h"
#include "core/game_call_back.h"
#include "host/host_dialog.h"
#include "parts/text/edit_box.h"
#include "host/host_text.h"
#include "modes/loadsave/save_dialog_extra.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/common_button_group.h"
#include "saves/common_system_file.h"

namespace {

// The edit box's field for the comment, and where the slot keeps its lines.
constexpr int kCommentField = 2;
constexpr size_t kStatusHead = 32, kStatusLines = 6032, kLineBytes = 256;
constexpr size_t kCommentStartBytes = 254;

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
  ClampPlaces(&warningX_, &warningY_, &warningW_, &warningH_);
  if (warningFlag_) {
    static const char* const kNames[2] = {"dialogOk", "dialogCancel"};
    warningButtons_ = MakeDialogButtons(setupList_, nullptr, kNames, warningX_, warningY_, true);
    for (int i = 0; i < 2; ++i)
      if (CCommonButton* b = warningButtons_->Button(i)) {
        b->picture = GetSystemPicture(3 + i);
        // The button holds a plain pointer to the picture; both are members and the picture is
        // declared first, so it outlives the buttons.
        b->background = &warningPicture_;
      }
  }
  GetValueInt(&commentFlag_, "commentInputFlag");
  GetValueString(&commentFileName_, "fileNameDialog2");
  GetValueInt(&commentX_, "dialogX2");
  GetValueInt(&commentY_, "dialogY2");
  // Everything in the dialog is placed from its corner.
  commentX_ = std::clamp(commentX_, -(1 << 16), 1 << 16);
  commentY_ = std::clamp(commentY_, -(1 << 16), 1 << 16);
  GetValueInt(&commentW_, "dialogSizeX2");
  GetValueInt(&commentH_, "dialogSizeY2");
  GetValueInt(&notControlIme_, "notControlIME");
  GetValueInt(&textBoxX_, "textBoxPrintX");
  GetValueInt(&textBoxY_, "textBoxPrintY");
  // The comment needs the game's edit box.
  if (!game_->GetEditBox()) commentFlag_ = 0;
  if (commentFlag_) {
    static const char* const kNames[2] = {"dialogOk2", "dialogCancel2"};
    commentButtons_ = MakeDialogButtons(setupList_, nullptr, kNames, commentX_, commentY_, true);
    for (int i = 0; i < 2; ++i)
      if (CCommonButton* b = commentButtons_->Button(i)) {
        b->picture = GetSystemPicture(5 + i);
        b->background = &commentPicture_;
      }
    extra_ = std::make_unique<CSaveDialogExtra>(setupList_, game_, dataSetup_->picSizeX, dataSetup_->picSizeY);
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

// The comment dialog goes first when both dialogs are enabled; the warning then follows from
// CalcuDialog2, which is why overwrite_ is remembered. With neither, the slot is saved after the
// click wait.
int CCommonSave::ChooseSlot(int index) {
  overwrite_ = 1;
  if (commentFlag_) {
    chosen_ = index;
    StartCommentInput(index);
    return -1;
  }
  if (warningFlag_ && warningButtons_) {
    chosen_ = index;
    OpenWarning();
    return -1;
  }
  StartWait(index);
  PlayVoiceOf(saveVoices_, saveVoiceFixVar_);
  return -1;
}

// Called for an empty slot, so despite the name it saves as well. overwrite_ is 0, which keeps
// CalcuDialog2 from asking about overwriting, and the comment starts empty since there is no line
// to take over.
int CCommonSave::RefuseSlot(int index) {
  overwrite_ = 0;
  if (commentFlag_) {
    chosen_ = index;
    StartCommentInput(-1);
    return -1;
  }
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
    // Result 0 is OK, any other decision cancels. The save happens at once, with no click wait,
    // while chosen_ still names the slot; CloseDialog then puts the page controls back to page_.
    SaveToSlot();
    waiting_ = 0;
  }
  CloseDialog();
  return -1;
}

void CCommonSave::StartCommentInput(int index) {
  dialog_ = kCommentDialog;
  if (commentButtons_) commentButtons_->Init();
  if (commentFileName_) {
    char path[300];
    std::snprintf(path, sizeof path, "sys\\%s", commentFileName_);
    commentPicture_.LoadDWQ(path, 0);
  }
  if (commentButtons_)
    for (int i = 0; i < 2; ++i)
      if (CCommonButton* b = commentButtons_->Button(i); b && b->picture && b->fileName) {
        char path[300];
        std::snprintf(path, sizeof path, "sys\\%s", b->fileName);
        b->picture->LoadDWQ(path, 0);
      }
  CEditBox* box = game_->GetEditBox();
  if (!box) return;
  box->SetSettingList(setupList_);
  box->SetNotControlIme(notControlIme_);
  box->LoadSetting("textInput", kCommentField);
  CEditBox::Field& f = box->GetField(kCommentField);
  // Set after LoadSetting so that the place relative to the dialog's corner is the one that holds.
  f.x = commentX_ + textBoxX_;
  f.y = commentY_ + textBoxY_;
  // The slot's line, whatever the file held, ends within its field and
  // within what the box is given.
  char initial[kCommentStartBytes + 1] = {};
  if (index >= 0 && index < SlotCount()) {
    const uint8_t* line = Slot(index)->gameStatus + kStatusHead + kStatusLines +
                          static_cast<size_t>(commentLine_ - 1) * kLineBytes;
    // Whole double-byte characters only.
    size_t n = 0;
    while (n < kCommentStartBytes && line[n]) {
      const uint8_t c = line[n];
      // These are the lead byte ranges of Shift-JIS. A pair that starts at byte 253 would need 255
      // bytes, so the copy stops before it, and a lead byte followed by the end is dropped rather
      // than passed on as half a character.
      const size_t len = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC) ? 2 : 1;
      if (n + len > kCommentStartBytes || (len == 2 && !line[n + 1])) break;
      n += len;
    }
    std::memcpy(initial, line, n);
    initial[n] = 0;
  }
  box->ImeOn();
  box->Clear();
  box->SetText(initial);
  if (extra_) extra_->TakePreview();
  SetFullRedraw();
}

int CCommonSave::CalcuDialog2() {
  if (!commentButtons_) {
    CloseDialog();
    return -1;
  }
  const int decided = DecodeButtonResult(commentButtons_->Calcu(input_));
  if (decided < 0) return -1;
  if (CEditBox* box = game_->GetEditBox()) box->ImeOff();
  if (decided == 0) {
    // The warning takes over the dialog without CloseDialog, so chosen_ and the text in the edit
    // box stay for SaveToSlot. Otherwise dialog_ must be cleared, or Calcu would never reach the
    // click wait started below.
    if (overwrite_ && warningFlag_ && warningButtons_) {
      OpenWarning();
      return -1;
    }
    const int index = chosen_;
    CloseDialog();
    StartWait(index);
    PlayVoiceOf(saveVoices_, saveVoiceFixVar_);
    return -1;
  }
  CloseDialog();
  return -1;
}

void CCommonSave::PrintDialogExtra() {
  if (commentPicture_.PixelsUsable()) commentPicture_.Put(commentX_, commentY_, 1);
  if (extra_) extra_->Print(commentX_, commentY_);
  if (commentButtons_) commentButtons_->Print();
  if (CEditBox* box = game_->GetEditBox()) box->Print();
  AddDirtyRect(commentX_, commentY_, commentW_, commentH_);
}

int CCommonSave::Execute(int) {
  SaveToSlot();
  // Without this the next Calcu would find waited_ past clickTime_ and save again on every call.
  // The index argument is not needed, as Calcu passes chosen_ and SaveToSlot reads it directly.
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
  // The comment is handed to the game before Save so that it is part of what gets written; lines
  // count from 0 there and from 1 in the list.
  if (commentFlag_)
    if (CEditBox* box = game_->GetEditBox()) game_->SetSaveComment(box->Text(), commentLine_ - 1);
  const int written = slot.Save(file);
  // Read back even when the write failed, so the slot shows what the file holds now.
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
  // Slot 0 is borrowed as the writer, whatever page is shown, and afterwards holds the quick
  // file's summary until Init reads the slot's own file again. Unlike SaveToSlot this neither
  // calls SaveSystemData nor plays a sound.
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
    // -1 takes the mark off all slots, since Print turns 0 into a number no file has; 0 leaves the
    // mark where it was; other values move it to the quick file.
    if (quickSetLastFlag_ == -1) sys->lastSavedSlot = 0;
    else if (quickSetLastFlag_ != 0) sys->lastSavedSlot = file + 1;
  }
  return 1;
}
