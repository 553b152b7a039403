// The glossary (mode 43, settings list "PrintTerm"): the terms of
// "spt\termList.xtx" of the current type, sorted by name, in pages of
// fixed rows. A term the system file marks unlocked shows its name, else
// "？？？"; a click on an unlocked term shows the words of its description
// beside the list and marks it read in the system file, and unread
// unlocked terms carry an animated new mark. The type is chosen with the
// radio group "termType" and kept across entries; the screen returns to
// the mode that opened it.
#pragma once

#include <memory>
#include <vector>

#include "modes/extras/term_list.h"
#include "modes/play/play_screen.h"

class CAnimePicture;
class CCommonRadioButtonGroup;
class CNameList;
class CTextDrawer;

class CCommonPrintTerm : public CPlayScreen {
 public:
  static constexpr int kMode = 43;
  // Term numbers the system file keeps flags for; later terms stay locked.
  static constexpr int kTermFlags = 1024;
  // The radio buttons take the indexed system pictures from this number on.
  static constexpr int kFirstTypePicture = 3;
  // The fixed layout: row i at (100 + 30 i, 200 + 50 i), 300 x 40; the
  // description's line k at (400, 200 + 30 k).
  static constexpr int kRowX = 100, kRowStepX = 30, kRowY = 200, kRowStepY = 50, kRowW = 300, kRowH = 40;
  static constexpr int kLineX = 400, kLineY = 200, kLineStep = 30, kFontSize = 16;

  explicit CCommonPrintTerm(CGameCallBack* game);
  ~CCommonPrintTerm() override;

  int Init() override;
  int Calcu() override;
  int Print() override;

  // The current type's terms, sorted by name (CompareTerms with the name
  // weight alone); page 0.
  void FilterTerms();
  // The selected term's description, when it is not the one loaded.
  void LoadDescription();
  void ReloadPictures();
  // The first shown row of the page whose rectangle holds the point, or -1.
  int HitRow(int x, int y) const;

  // What the screen shows.
  int TypeCount() const { return static_cast<int>(types_.size()); }
  int CurrentType() const { return type_; }
  int Page() const { return page_; }
  int PageCount() const { return pageCount_; }
  int PerPage() const { return perPage_; }
  int Selected() const { return selected_; }
  int Pointed() const { return pointed_; }
  const std::vector<TermRecord>& Shown() const { return shown_; }
  // The term on row i of the page, or null.
  const TermRecord* RowTerm(int row) const;
  bool Unlocked(int term) const;
  bool Read(int term) const;
  // Whether row i draws the new mark.
  bool ShowsNewMark(int row) const;
  // The loaded description's lines.
  std::vector<const char*> DescriptionLines() const;
  CCommonRadioButtonGroup* TypeButtons() const { return typeButtons_.get(); }

 private:
  void ReadKeys();
  void LoadTerms();
  void SetPages();
  void ClickRow(int row);
  void PrintText(int x, int y, const char* text);
  void PrintRow(int row);

  CTextDrawer* printer_ = nullptr;
  bool termsLoaded_ = false;
  std::vector<TermRecord> terms_;
  std::vector<std::vector<int>> types_;
  std::vector<TermRecord> shown_;
  std::unique_ptr<CCommonRadioButtonGroup> typeButtons_;
  std::unique_ptr<CAnimePicture> newMark_;
  std::unique_ptr<CNameList> description_;
  int type_ = 0;
  int page_ = 0, pageCount_ = 1;
  int selected_ = -1, loaded_ = -1, pointed_ = -1;
  bool backgroundShown_ = false;

  // Settings.
  int perPage_ = 10;
  int markDeltaX_ = 0, markDeltaY_ = 0;
};
