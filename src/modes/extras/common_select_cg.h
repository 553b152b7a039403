// The picture gallery's thumbnail grid (mode 17, settings list "SelectCG"):
// the pictures of one row of the picture list, one cell per picture with
// its '@' variants, seen counts "n/m" on the cells, animation marks, and a
// pick that opens the viewer (mode 23) on the cell's first seen picture.
#pragma once

#include <vector>

#include "core/screen_services.h"
#include "modes/extras/thumbnail_grid.h"

class CCommonSelectCG : public CThumbnailGrid, public CThumbnailRanges {
 public:
  static constexpr int kMode = 17;
  explicit CCommonSelectCG(CGameCallBack* game);

  int Calcu() override;
  int Init() override;

  // The cell of the row that holds entry; 0 when none does.
  int FindRangeIndex(int row, int entry) const override;
  const CellTable& Cells(int row) const;
  int SeenCount(int k) const { return k >= 0 && k < static_cast<int>(seenCount_.size()) ? seenCount_[k] : 0; }
  int RowPercent() const { return percent_; }
  // The first seen entry of cell k (its first entry when none is seen).
  int FirstSeen(int k) const;

 protected:
  int CellCount() const override;
  bool Pickable(int k) const override { return SeenCount(k) >= 1; }
  int CellLook(int k, const char** thumbnail) override;
  void PrintCellExtras(int k, int state, int x, int y) override;
  int Percent() const override { return percent_; }
  int AddPictureIndex() const override { return row_; }
  int Open(int k) override;

 private:
  std::vector<CellTable> tables_;
  std::vector<int> seen_, seenCount_;
  std::vector<char> thumbName_;
  int row_ = 0, entry_ = 0, percent_ = 0;
  int difference_ = 1, differenceByGet_ = 0, differenceX_ = 0, differenceY_ = 0;
  CNumberFont differenceFont_;
  CPicture* animeMark_ = nullptr;
  int animeFlag_ = 0;
};

// Whether a picture-list entry's text carries an animation mark with a
// frame count above 0 ("#first" one character "count/").
bool IsAnimationEntry(const char* text);
