// The save screen (mode 6, list "save"): a click on a slot saves it after
// the click wait, or first shows the overwrite warning on a used slot.
// Saving writes the system data, then the slot file, re-reads the slot's
// summary and marks it as saved last. It also performs the game's quick
// save.
#pragma once

#include <memory>
#include <vector>

#include "core/screen_services.h"
#include "modes/loadsave/common_load_save.h"

class CSaveDialogExtra;

class CCommonSave : public CCommonLoadSave, public CQuickSaver {
 public:
  static constexpr int kMode = 6;

  explicit CCommonSave(CGameCallBack* game);
  ~CCommonSave() override;

  int CalcuDialog1() override;
  int CalcuDialog2() override;
  // The comment dialog: its picture, what it shows of the game being saved,
  // its buttons and the edit box.
  void PrintDialogExtra() override;
  // Opens the comment dialog; the slot's own comment line is the starting
  // text (index -1: empty).
  void StartCommentInput(int index);
  int Execute(int index) override;
  int ChooseSlot(int index) override;
  int RefuseSlot(int index) override;
  // 1 when the quick slot was written, 0 when the write failed (the old
  // file stays whole).
  int QuickSave() override;
  // 0 when saved, -1 when not (the player was told; the slot is as before).
  int SaveToSlot();

  int Overwrite() const { return overwrite_; }
  CCommonButtonGroup* CommentButtons() const { return commentButtons_.get(); }
  CSaveDialogExtra* DialogExtra() const { return extra_.get(); }

 private:
  void PlayWarning();
  void OpenWarning();

  int saveSound_ = 1;
  int warningSound_ = -1;
  std::vector<const char*> saveVoices_, warningVoices_;
  int saveVoiceFixVar_ = -1, warningVoiceFixVar_ = -1;
  int quickSetLastFlag_ = 0;
  int commentLine_ = 1;
  int overwrite_ = 0;
  int commentFlag_ = 0;
  int notControlIme_ = 0;
  CPicture commentPicture_;
  const char* commentFileName_ = nullptr;
  int commentX_ = 236, commentY_ = 160, commentW_ = 340, commentH_ = 145;
  int textBoxX_ = 0, textBoxY_ = 0;
  std::unique_ptr<CCommonButtonGroup> commentButtons_;
  std::unique_ptr<CSaveDialogExtra> extra_;
};
