// The picture book (mode 24, settings list "selectzukan"): a grid of cells
// cut from one sheet picture, one per entry the player has seen. Seen flags
// live in game variables, 30 entries a variable, set by the script function
// "zukanon". A click on a seen cell hands its number to the screen's back
// script, which shows the entry; a further click brings the grid back.
#pragma once

#include <memory>
#include <vector>

#include "modes/extras/zukan_grid.h"
#include "modes/play/play_screen.h"

class CAnimePicture;
class CPicture;

class CCommonSelectZukan : public CPlayScreen {
 public:
  static constexpr int kMode = 24;

  explicit CCommonSelectZukan(CGameCallBack* game);
  ~CCommonSelectZukan() override;

  // "zukanon" n: marks entry n as seen, shown or not.
  int Function(int kind, int count, int* args) override;
  void CallFromScript(int count, int* args) override;
  int Calcu() override;
  int Print() override;
  int Init() override;
  void PreInit() override;

  const ZukanGrid& Grid() const { return grid_; }
  int EntryCount() const { return entries_; }
  int WordCount() const { return static_cast<int>(vars_.size()); }
  int VarNumber(int word) const { return vars_[static_cast<size_t>(word)]; }
  bool Seen(int i) const;
  int HitCell(int x, int y) const;
  int ShownEntry() const { return shown_; }
  int CellUnderPointer() const { return under_; }
  // The sheet's cells across and down (0 without a sheet).
  int SheetColumns() const { return sheetColumns_; }
  int SheetRows() const { return sheetRows_; }

 private:
  int LeaveBook();
  void SetReturnVar(int value);
  void HandToBackScript();

  ZukanGrid grid_;
  int entries_ = 1;
  std::vector<int> vars_;   // variable number of each seen word, -1 unknown
  std::vector<int> words_;  // the seen words read at entry
  int returnVar_ = -1;
  const char* sheetName_ = nullptr;
  std::unique_ptr<CPicture> sheet_;
  int sheetColumns_ = 0, sheetRows_ = 0;
  std::unique_ptr<CAnimePicture> cursor_;
  int under_ = -1, previous_ = -1;
  int shown_ = -1;
};
