// The common base of the load screen (mode 5) and the save screen (mode 6):
// a grid of X x Y slots a page, the page controls (a back button, up and
// down buttons or a row of page tabs), the page number and the save screen's
// warning dialog. Mouse movement and clicks become: hover, choose a slot,
// wait the click time for the button's look, then the derived screen acts;
// or a page change, or leaving for the opener (the screen parameter).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/graphics/picture.h"
#include "core/common_general.h"
#include "modes/loadsave/load_save_slot.h"

class CCommonBackButton;
class CCommonButtonGroup;
class CCommonRadioButtonGroup;
class CCommonUpdownBack;
class CDataFileSetup;
class CPageNumberPrint;
class CPageUpDown;

class CCommonLoadSave : public CCommonGeneral {
 public:
  enum Dialog { kNoDialog = 0, kWarningDialog = 1, kCommentDialog = 2 };
  static constexpr int kPageWait = -2;

  CCommonLoadSave(CGameCallBack* game, int mode, const char* list_name);
  ~CCommonLoadSave() override;

  int Calcu() override;
  int Print() override;
  int Init() override;
  void PrintForEnterScreen() override;

  // After the base slots, in their order.
  virtual int CalcuDialog1();
  virtual int CalcuDialog2();
  virtual void SetExtSaveSize(int entry, int size);
  virtual int Execute(int index) = 0;
  virtual int ChooseSlot(int index) = 0;
  virtual int RefuseSlot(int index) = 0;
  virtual void PrintDialogExtra();

  void SetPage(int page);
  int CanLoadSlot(int index) const;
  void ClearSlotAnime();
  void ResetPageButtons();

  // --- what the tests and the derived screens read --------------------------
  int FileNumber(int index) const { return page_ * blockX_ * blockY_ + index; }
  int Page() const { return page_; }
  int PageCount() const { return pageCount_; }
  int PageMode() const { return pageMode_; }
  int SlotCount() const { return static_cast<int>(slots_.size()); }
  CLoadSaveSlot* Slot(int i) const { return slots_[static_cast<size_t>(i)].get(); }
  int Hovered() const { return hovered_; }
  int Chosen() const { return chosen_; }
  int Waiting() const { return waiting_; }
  int DialogState() const { return dialog_; }
  int QuickFile() const;
  CCommonBackButton* Back() const { return back_; }
  CPageUpDown* PageButtons() const { return pages_; }
  CCommonButtonGroup* WarningButtons() const { return warningButtons_.get(); }

 protected:
  // Starts the click wait on a slot.
  void StartWait(int index);
  // The slot under the mouse the screen lets the player take, and the one
  // refused (load screen); -1 each when none.
  void HitSlots(int* hovered, int* refused) const;
  // On the load screen: a click on a slot saved by a newer version of the
  // game, where no error picture marks such slots, is told why it does
  // nothing.
  void TellNewerVersion(int index) const;
  // Leaving for the opener with the state the opener left.
  int Leave();
  void CloseDialog();
  void PlayNumberedSound(int number);
  void PlayVoiceOf(const std::vector<const char*>& voices, int fix_var);
  void ReadVoices(const char* count_key, const char* format, std::vector<const char*>* out);

  bool saveScreen_ = false;
  int quickSelectOk_ = 0;
  CDataFileSetup* dataSetup_ = nullptr;  // the game's
  std::unique_ptr<CDataFileSetup> ownSetup_;

  int page_ = 0, pageCount_ = 10, pageMode_ = 1;
  int blockX_ = 4, blockY_ = 3;
  int printX_ = 85, printY_ = 113, nextX_ = 166, nextY_ = 124;
  int lastSelectFlag_ = 0;
  int warningUpDownBackPrint_ = 1;
  int clickTime_ = 8;
  std::string defaultBg_;
  const char* bgName_ = nullptr;
  std::vector<std::unique_ptr<CLoadSaveSlot>> slots_;

  // In use: the mode base's or the screen's own (either may be null).
  CCommonBackButton* back_ = nullptr;
  CPageUpDown* pages_ = nullptr;
  std::unique_ptr<CCommonBackButton> ownBack_;
  std::unique_ptr<CPageUpDown> ownPages_;
  std::unique_ptr<CCommonUpdownBack> joined_;
  std::unique_ptr<CCommonRadioButtonGroup> tabs_;
  std::unique_ptr<CPageNumberPrint> pageNumber_;

  int hovered_ = -1, previousHovered_ = -1;
  int waiting_ = 0, chosen_ = -1, waited_ = 0;
  int dialog_ = kNoDialog;
  int warningFlag_ = 0;
  CPicture warningPicture_;
  const char* warningFileName_ = "ta_dialog_4";
  int warningX_ = 236, warningY_ = 160, warningW_ = 340, warningH_ = 145;
  std::unique_ptr<CCommonButtonGroup> warningButtons_;
  int quickLoadEnable_ = 0, quickSaveEnable_ = 0;

 private:
  void ReadSettings(const char* list_name);
  void PrintControls();
  int StepControls(int* decided_page, int* leave);
};
