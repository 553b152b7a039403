// The paged grid of thumbnails the picture gallery and the scene list
// share: cell geometry, a lid under the cells, seen thumbnails and dimmed
// unseen ones, the cursor, the 8-frame blink of a pick, the notes played as
// the pointer enters cells, the add picture, the percent and the page
// number, and the back and page buttons. The screens give the cells.
#pragma once

#include <memory>
#include <vector>

#include "base/graphics/picture.h"
#include "modes/extras/gallery_grid.h"
#include "modes/extras/gallery_pick.h"
#include "modes/play/play_screen.h"
#include "parts/window/number_font.h"

class CThumbnailGrid : public CPlayScreen {
 public:
  static constexpr int kEntrySoundDelay = 3;
  enum CellState { kNoCell = -1, kLocked = 0, kDimmed = 1, kSeen = 2 };

  CThumbnailGrid(CGameCallBack* game, int mode, const char* list);
  ~CThumbnailGrid() override;

  int Print() override;
  void PrintForEnterScreen() override { Print(); }

  const GridGeometry& Geometry() const { return grid_; }
  int Page() const { return page_; }
  int PageCount() const { return pageCount_; }
  int Picked() const { return pick_.picked; }
  int Hover() const { return pick_.hover; }
  int State(int cell) const;
  int HitTest(int x, int y) const;

 protected:
  // The shared keys; background and digit-strip defaults differ per screen.
  void ReadGridSetup(const char* background, const char* add, const char* digits);
  // Cells of the current row or character, for pages.
  virtual int CellCount() const = 0;
  // Whether cell k (over all pages) can be picked.
  virtual bool Pickable(int k) const = 0;
  // State and thumbnail name (without "sys\") of cell k.
  virtual int CellLook(int k, const char** thumbnail) = 0;
  // Drawn over a cell after its thumbnail.
  virtual void PrintCellExtras(int k, int state, int x, int y) = 0;
  virtual int Percent() const = 0;
  virtual int AddPictureIndex() const = 0;
  // A pick has blinked out: cell k over all pages.
  virtual int Open(int k) = 0;

  void StartPage(int page);
  void LoadPage();
  // The shared step; `hover_changed` is raised for the screen's own use.
  int GridCalcu(bool* hover_changed);
  int Cell0() const { return page_ * grid_.PerPage(); }

  GridGeometry grid_;
  int page_ = 0, pageCount_ = 1;
  GalleryPick pick_;
  int entryDelay_ = 0;
  int pianoFlag_ = 0;
  int selectSound_ = 1;

 private:
  void PrintCells();
  void PrintDecorations();
  void PrintCursor(int x, int y);

  int picMustPrintPercent_ = 0;
  int addPicFlag_ = 0, addPicPercent_ = 0, addPicX_ = 217, addPicY_ = 26, addPicSizeX_ = 355, addPicSizeY_ = 22;
  int addPicColumns_ = 1;
  const char* addName_ = nullptr;
  const char* backgroundName_ = nullptr;
  CPicture addPicture_;
  int miniPicTrans_ = 0;
  int picX_ = 0, picY_ = 0, picSizeX_ = 133, picSizeY_ = 100;
  int cursorX_ = 0, cursorY_ = 0, cursorSizeX_ = 133, cursorSizeY_ = 100;
  CPicture* lid_ = nullptr;
  int lidFlag_ = 1;
  int selectMode_ = 1, selectPercent_ = 50, cursorColor_[3] = {230, 0, 50}, cursorPrintType_ = 0;
  CPicture* cursor_ = nullptr;
  int totalPrint_ = 1, totalX_ = 688, totalY_ = 25;
  CNumberFont totalFont_;
  std::unique_ptr<CPageNumberPrint> pageNumber_;
  std::vector<std::unique_ptr<CPicture>> thumbs_;
  std::vector<int> states_;
};
