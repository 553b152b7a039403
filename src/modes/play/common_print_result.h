// The result screen: the results the player has obtained (the result file:
// 0 not obtained, 1 new, 2 seen) as plates cut from page pictures, each new
// one announced in a dialog the player confirms, which marks it seen; the
// plate under the pointer shows its description as fixed lines or one
// scrolling line, and can play its voice. The back button leaves for
// "nextMode".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modes/play/play_screen.h"

class CCommonButton;
class CNameList;
class CPageNumberPrint;
class CResultFile;
class CTextDrawer;

class CCommonPrintResult : public CPlayScreen {
 public:
  // A description record is eight words: unused, the voice, six lines.
  static constexpr int kRecordWords = 8;
  static constexpr int kRecordLines = 6;

  explicit CCommonPrintResult(CGameCallBack* game);
  ~CCommonPrintResult() override;

  int Calcu() override;
  int Print() override;
  int Init() override;
  void ExitDone() override;
  void PrintForEnterScreen() override;
  void Release();

  // Run after the exit fade: every sound effect and voice stops.
  void AfterExitFade();
  // Marks the result shown seen and shows the next new one, or none.
  void NextDialog();
  int HitResult(int x, int y) const;

  int NextModeNumber() const { return nextModeNumber_; }
  int ResultCount() const { return static_cast<int>(state_.size()); }
  int State(int r) const { return state_[static_cast<size_t>(r)]; }
  int PerPage() const { return columns_ * rows_; }
  int PageCount() const { return pageCount_; }
  int Page() const { return page_; }
  int Dialog() const { return dialog_; }
  int Hovered() const { return hovered_; }
  int ScrollCounter() const { return scroll_; }
  int ScrollEnd() const { return scrollEnd_; }
  const std::string& Text(int r) const { return text_[static_cast<size_t>(r)]; }
  const char* Voice(int r) const;
  // The dialog picture's name of a result ("sys\" is added when it loads).
  std::string DialogName(int r) const;
  CCommonButton* OkButton() const { return ok_.get(); }
  CPicture* PagePicture(int page) const;

 private:
  const char* Word(int index) const;
  void PrintDescription(int r);

  int nextModeNumber_ = 15;
  CResultFile* results_ = nullptr;
  CTextDrawer* printer_ = nullptr;
  std::unique_ptr<CNameList> desc_;
  std::vector<int> state_;
  std::vector<std::string> text_;
  int printType_ = 1;
  int messageX_ = 56, messageY_ = 484, fontSize_ = 22;
  int color_[3] = {255, 247, 153};
  int spacing_ = 1, length_ = 33, nextY_ = 33, blockMax_ = 4;
  int x_ = 25, y_ = 70, sizeX_ = 150, sizeY_ = 200, nextX_ = 150, stepY_ = 200;
  int columns_ = 5, rows_ = 2;
  int pageCount_ = 1;
  int dialogFlag_ = 1;
  const char* pageTag_ = "ta_sys_common_resultPlate";
  const char* dialogTag_ = "ta_sys_common_result_getdialog";
  int dialogX_ = 170, dialogY_ = 130, dialogW_ = 460, dialogH_ = 260;
  int voiceFlag_ = 0, voiceWait_ = 25;
  int scrollWait_ = 150, scrollSpeed_ = 3;
  std::unique_ptr<CPageNumberPrint> pageNumber_;
  std::unique_ptr<CCommonButton> ok_;
  int page_ = 0;
  int dialog_ = -1;
  int hovered_ = -1;
  int voiceCount_ = 0;
  int scroll_ = 0, scrollEnd_ = 0;
};
