// What the save screen's comment dialog shows besides its picture, buttons
// and edit box: a preview of the thumbnail the save will carry, the current
// date and time, the in-game year and date, the added picture and the
// special number of the game being saved. All read from the list "save",
// all placed relative to the dialog's corner.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "parts/window/number_font.h"

class CGameCallBack;
class CNameList;
class CPicture;

class CSaveDialogExtra {
 public:
  // Reads the keys; thumb_w and thumb_h are the slots' thumbnail size,
  // which bounds the preview.
  CSaveDialogExtra(CNameList* list, CGameCallBack* game, int thumb_w, int thumb_h);
  ~CSaveDialogExtra();
  CSaveDialogExtra(const CSaveDialogExtra&) = delete;
  CSaveDialogExtra& operator=(const CSaveDialogExtra&) = delete;

  // Takes the game's prepared thumbnail into the preview (when shown).
  void TakePreview();
  // Draws every item that is switched on at (x, y) + its position.
  void Print(int x, int y);

  int previewWidth = 0, previewHeight = 0;
  std::vector<uint32_t> preview;  // previewWidth x previewHeight

 private:
  struct Item {
    int flag = 0, x = 0, y = 0;
  };
  void PrintPreview(int x, int y) const;
  void PrintNow(int x, int y);
  void PrintGameDate(int x, int y);
  void PrintAddPic(int x, int y, int special) const;
  int SpecialNumber() const;

  CGameCallBack* game_;
  int thumbW_, thumbH_;

  Item miniCG_;
  Item date_;
  CPicture* datePicture_ = nullptr;
  CNumberFont date4_, date2_;
  int dateNext_ = 8;

  Item year_;
  CPicture* yearPicture_ = nullptr;
  CNumberFont year4_;
  int yearNext_ = 8;

  Item day_;  // the in-game date
  CPicture* dayPicture_ = nullptr;
  CNumberFont month_, dayOfMonth_;
  int dayNext_ = 8;

  Item addPic_;
  CPicture* addPicPicture_ = nullptr;
  int addPicW_ = 16, addPicH_ = 16, addPicWithSpecial_ = 0, addPicMulti_ = 0, addPicMultiX_ = 1;

  Item special_;
  CPicture* specialPicture_ = nullptr;
  CNumberFont specialFont_;
  int specialLimit_ = -1;

  int yearVar_ = -1, dateVar_ = -1;
};
