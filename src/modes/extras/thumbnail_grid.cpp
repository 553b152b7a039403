/*
 * Lays out, draws and steps one page of thumbnails at a time. ReadGridSetup must run first,
 * because it sizes thumbs_ and states_, which are indexed by the cell's place on the page; adding
 * Cell0() gives the index over all pages that the virtual methods take. LoadPage fills both arrays
 * for page_, GridCalcu moves the hover, the pick and the page, and Print draws the result. Without
 * a back script the finished page is kept in commonPicture_ and Print repairs single cells from
 * it; with one, the cells are drawn anew on each Print.
 */
#include "modes/extras/thumbnail_grid.h"

#include <algorithm>
#include <cstdio>

#include "base/graphics/all_geo.h"
#include "base/graphics/box_painters.h"
#include "base/graphics/screen_buffer.h"
#include "base/input/mouse_status.h"
#include "base/lists/setting_range.h"
#include "core/game_call_back.h"
#include "parts/buttons/common_button.h"
#include "parts/window/sys_picture.h"

namespace {

// Cell of the digit strip drawn right after the three digits of the percent.
constexpr int kPercentCell = 12;

}  // namespace

CThumbnailGrid::CThumbnailGrid(CGameCallBack* game, int mode, const char* list) : CPlayScreen(game, mode, list) {}

CThumbnailGrid::~CThumbnailGrid() = default;

// Values set before a key is read are its defaults. The background and add names are kept as
// pointers and used again by later page loads, so their text must outlive the grid.
void CThumbnailGrid::ReadGridSetup(const char* background, const char* add, const char* digits) {
  backgroundName_ = background;
  addName_ = add;
  GetValueString(&backgroundName_, "filenameBG");
  GetValueInt(&grid_.columns, "blockNumberX");
  GetValueInt(&grid_.rows, "blockNumberY");
  // Rows and columns size the per-page arrays, and columns is a divisor in PrintCells, so neither
  // may be 0 or unbounded.
  grid_.columns = std::clamp(grid_.columns, 1, 64);
  grid_.rows = std::clamp(grid_.rows, 1, 64);
  GetValueInt(&picMustPrintPercent_, "picMustPrintPercent");
  GetValueInt(&addPicFlag_, "addPicFlag");
  GetValueInt(&addPicPercent_, "addPicPrintPercent");
  GetValueInt(&addPicX_, "addPicPrintX");
  GetValueInt(&addPicY_, "addPicPrintY");
  GetValueInt(&addPicSizeX_, "addPicSizeX");
  GetValueInt(&addPicSizeY_, "addPicSizeY");
  GetValueInt(&addPicColumns_, "addPicSrcNumX");
  // A divisor in PrintDecorations.
  addPicColumns_ = std::max(addPicColumns_, 1);
  GetValueString(&addName_, "filenameAdd");
  GetValueInt(&miniPicTrans_, "miniPicTransFlag");
  GetValueInt(&grid_.printX, "printX");
  GetValueInt(&grid_.printY, "printY");
  GetValueInt(&grid_.nextX, "nextX");
  GetValueInt(&grid_.nextY, "nextY");
  // A step of 0 would put the cells of a row on one spot.
  grid_.nextX = std::max(grid_.nextX, 1);
  grid_.nextY = std::max(grid_.nextY, 1);
  GetValueInt(&grid_.sizeX, "sizeX");
  GetValueInt(&grid_.sizeY, "sizeY");
  GetValueInt(&picX_, "picPrintX");
  GetValueInt(&picY_, "picPrintY");
  // The thumbnail defaults to the cell's size and the cursor to the thumbnail's place and size, so
  // these keys have to be read in this order.
  picSizeX_ = grid_.sizeX;
  picSizeY_ = grid_.sizeY;
  GetValueInt(&picSizeX_, "picSizeX");
  GetValueInt(&picSizeY_, "picSizeY");
  cursorX_ = picX_;
  cursorY_ = picY_;
  GetValueInt(&cursorX_, "cursorPrintX");
  GetValueInt(&cursorY_, "cursorPrintY");
  cursorSizeX_ = picSizeX_;
  cursorSizeY_ = picSizeY_;
  GetValueInt(&cursorSizeX_, "cursprSizeX");
  GetValueInt(&cursorSizeY_, "cursprSizeY");
  const char* lid = "ta_futa1";
  GetValueString(&lid, "fileNameFuta");
  GetValueInt(&lidFlag_, "futaPrintFlag");
  // With the flag at 0 lid_ stays null, and PrintCells draws no lid.
  if (lidFlag_) lid_ = game_->GetSystemPicture(lid, 0);
  GetValueInt(&selectMode_, "selectPrintMode");
  GetValueInt(&selectPercent_, "selectPercent");
  GetValueRgb(cursorColor_, "cursorColor");
  if (selectMode_ == 2) {
    const char* cursor = "ta_cg_cur";
    GetValueString(&cursor, "fileNameCursor");
    cursor_ = game_->GetSystemPicture(cursor, 0);
    GetValueInt(&cursorPrintType_, "cursorPrintType");
  }
  GetValueInt(&totalPrint_, "totalPercentPrintFlag");
  const char* strip = digits;
  GetValueString(&strip, "fileNameTotalPercent");
  int fontX = 16, fontY = 22;
  GetValueInt(&fontX, "totalPercentFontSizeX");
  GetValueInt(&fontY, "totalPercentFontSizeY");
  int fontNext = fontX;
  GetValueInt(&fontNext, "totalPercentFontNextX");
  GetValueInt(&totalX_, "totalPercentPrintX");
  GetValueInt(&totalY_, "totalPercentPrintY");
  // Stands after the last of these keys is read and before totalFont_ takes its sizes; moved up,
  // later reads would overwrite the held values.
  ClampPlaces(&fontX, &fontY, &fontNext, &totalX_, &totalY_, &addPicX_, &addPicY_, &addPicSizeX_, &addPicSizeY_,
              &grid_.printX, &grid_.printY, &grid_.nextX, &grid_.nextY, &grid_.sizeX, &grid_.sizeY, &picX_, &picY_,
              &picSizeX_, &picSizeY_, &cursorX_, &cursorY_, &cursorSizeX_, &cursorSizeY_);
  totalFont_.Init(totalPrint_ ? game_->GetSystemPicture(strip, 0) : nullptr, fontX, fontY, 3, fontNext, 0, 0);
  GetValueInt(&selectSound_, "selectSound");
  addPicture_.Init();
  const size_t per = static_cast<size_t>(grid_.PerPage());
  thumbs_.resize(per);
  for (auto& t : thumbs_) {
    t = NewEmptyPicture();
  }
  // Until a page is loaded no cell exists, so HitTest finds nothing.
  states_.assign(per, kNoCell);
  ReadCommonSetup();
  CreatePagePair();
  pageNumber_ = std::make_unique<CPageNumberPrint>(setupList_, backScriptFlag_ ? nullptr : commonPicture_);
}

// Any index off the page, -1 included, reads as kNoCell.
int CThumbnailGrid::State(int cell) const {
  return cell >= 0 && cell < static_cast<int>(states_.size()) ? states_[static_cast<size_t>(cell)] : kNoCell;
}

// Returns the place on the page, while Pickable wants the index over all pages: with 12 cells a
// page, cell 5 of page_ 2 is asked about as 29.
int CThumbnailGrid::HitTest(int x, int y) const {
  const int cell = GridHitCell(grid_, x, y);
  if (cell < 0 || State(cell) == kNoCell || !Pickable(Cell0() + cell)) return -1;
  return cell;
}

void CThumbnailGrid::StartPage(int page) {
  pageCount_ = GridPageCount(CellCount(), grid_.PerPage());
  // The clamp needs a pageCount_ of at least 1. page_ is set before the pictures are loaded, since
  // Cell0() depends on it.
  page_ = std::clamp(page, 0, pageCount_ - 1);
  SetPagePair(pageCount_);
  SetPagePairPage(page_);
  LoadPagePictures();
  ResetBackButton();
  pick_.Reset();
  entryDelay_ = kEntrySoundDelay;
}

void CThumbnailGrid::LoadPage() {
  char path[300];
  for (int e = 0; e < grid_.PerPage(); ++e) {
    const int k = Cell0() + e;
    const size_t i = static_cast<size_t>(e);
    const char* name = nullptr;
    states_[i] = k < CellCount() ? CellLook(k, &name) : kNoCell;
    // An unseen thumbnail at 0 percent would not show, so the cell becomes locked and its picture
    // is not loaded.
    if (states_[i] == kDimmed && picMustPrintPercent_ == 0) states_[i] = kLocked;
    if ((states_[i] == kSeen || states_[i] == kDimmed) && name) {
      std::snprintf(path, sizeof path, "sys\\%s", name);
      thumbs_[i]->LoadDWQ(path, 0);
    }
  }
  // With a back script Print draws the cells and decorations itself, so loading ends here.
  if (backScriptFlag_ || !commonPicture_) return;
  LoadSysPicture(commonPicture_, backgroundName_);
  commonPicture_->Put(0, 0, 0);
  PrintCells();
  PrintDecorations();
  // Takes the composed page back into commonPicture_, from which Print later restores cells
  // without their cursor. The cells and decorations must be drawn before this.
  commonPicture_->GetScreen();
}

void CThumbnailGrid::PrintDecorations() {
  if (totalPrint_) {
    totalFont_.Print(totalX_, totalY_, Percent(), 3);
    totalFont_.PrintCell(totalX_ + 3 * totalFont_.nextX, totalY_, kPercentCell);
  }
  if (addPicFlag_) {
    // Loaded on first use, then kept across pages.
    if (addPicture_.loaded == 0 && addName_) LoadSysPicture(&addPicture_, addName_);
    const int n = AddPictureIndex();
    // The picture is a sheet of equal parts: index 5 with 2 columns and parts of 355 x 22 starts
    // at 355, 44.
    const int sx = (n % addPicColumns_) * addPicSizeX_, sy = (n / addPicColumns_) * addPicSizeY_;
    // 0 percent does not hide the picture: 0 and 100 both choose a plain Blt, differing in its
    // last argument, and other values blend.
    if (addPicPercent_ == 0) addPicture_.Blt(addPicX_, addPicY_, sx, sy, addPicSizeX_, addPicSizeY_, 0);
    else if (addPicPercent_ == 100) addPicture_.Blt(addPicX_, addPicY_, sx, sy, addPicSizeX_, addPicSizeY_, 1);
    else addPicture_.TransLucentBlt3(addPicX_, addPicY_, sx, sy, addPicSizeX_, addPicSizeY_, addPicPercent_);
  }
  if (pageNumber_) pageNumber_->Print(page_ + 1, pageCount_);
}

void CThumbnailGrid::PrintCells() {
  for (int e = 0; e < grid_.PerPage(); ++e) {
    const int state = states_[static_cast<size_t>(e)];
    if (state == kNoCell) continue;
    // With 4 columns, cell 6 stands in column 2 of row 1, both counted from 0.
    const int x = grid_.printX + (e % grid_.columns) * grid_.nextX;
    const int y = grid_.printY + (e / grid_.columns) * grid_.nextY;
    // Drawn for locked cells too, and before the thumbnail so that it stays beneath.
    if (lidFlag_ && lid_) lid_->Put(x, y, lidFlag_ == 2 ? 0 : 1);
    CPicture* t = thumbs_[static_cast<size_t>(e)].get();
    if (state == kDimmed) {
      // The percent is never 0 here, as LoadPage has made such cells locked; a negative one
      // selects the mask drawing.
      if (picMustPrintPercent_ < 0) {
        t->MaskBltVariant(x + picX_, y + picY_, 0, 0, picSizeX_, picSizeY_, 0);
      } else if (miniPicTrans_) {
        t->TransLucentBlt3(x + picX_, y + picY_, 0, 0, picSizeX_, picSizeY_, picMustPrintPercent_);
      } else {
        t->TransLucentBlt(x + picX_, y + picY_, 0, 0, picSizeX_, picSizeY_, picMustPrintPercent_);
      }
    } else if (state == kSeen) {
      t->Put(x + picX_, y + picY_, miniPicTrans_ ? 1 : 0);
    }
    PrintCellExtras(Cell0() + e, state, x, y);
  }
}

// Mode 1 fills a translucent box, mode 2 draws the cursor picture; any other mode or print type
// draws nothing.
void CThumbnailGrid::PrintCursor(int x, int y) {
  const int cx = x + cursorX_, cy = y + cursorY_;
  if (selectMode_ == 1 && g_pTransBoxFill) {
    g_pTransBoxFill->Paint(cx, cy, cursorSizeX_, cursorSizeY_, cursorColor_[0], cursorColor_[1], cursorColor_[2],
                           selectPercent_);
  } else if (selectMode_ == 2 && cursor_) {
    if (cursorPrintType_ == 0) cursor_->Put(cx, cy, 1);
    if (cursorPrintType_ == 1) cursor_->TransLucentBlt3(cx, cy, 0, 0, cursorSizeX_, cursorSizeY_, selectPercent_);
    if (cursorPrintType_ == 2) cursor_->AddBlt(cx, cy, 0, 0, cursorSizeX_, cursorSizeY_);
  }
}

// Returns -1 while the screen stays, else what Open or ChangeMode gives. A running pick comes
// first, then the back and page buttons, then the pointer over the cells.
int CThumbnailGrid::GridCalcu(bool* hover_changed) {
  *hover_changed = false;
  // While a pick blinks, neither buttons nor pointer are followed, so page_ still belongs to the
  // picked cell when Open is called.
  if (pick_.picked >= 0) {
    if (pick_.Blinked()) {
      game_->RestoreFrameTime();
      return Open(Cell0() + pick_.picked);
    }
    return -1;
  }
  const int k = StepBackAndPages();
  if (k == 0) {
    const int opener = GetParam();
    // The opener is used only when it is a valid mode other than this one; otherwise the screen
    // goes to mode 15.
    return ChangeMode(opener >= 1 && opener < kModeCount && opener != modeNumber_ ? opener : 15);
  }
  if (k > 0) {
    pick_.picked = -1;
    // Page buttons count from 1: k = 3 selects page_ 2. LoadPage needs the new page_.
    page_ = std::clamp(k - 1, 0, pageCount_ - 1);
    entryDelay_ = kEntrySoundDelay;
    LoadPage();
    SetFullRedraw();
    return -1;
  }
  if (pick_.HeldByBack(BackButton())) return -1;
  const bool picked = pick_.Follow(mouse_, mouse_ ? HitTest(mouse_->x, mouse_->y) : -1);
  *hover_changed = pick_.HoverChanged();
  if (picked) {
    // The setting counts sounds from 1: 1 plays system sound 0, while 0 and below are silent.
    if (selectSound_ != -1 && selectSound_ > 0) game_->PlaySystemSe(selectSound_ - 1, 0);
    return -1;
  }
  // After a page opens, three steps pass without notes; a hover change during them is dropped, not
  // played later.
  if (entryDelay_ > 0) {
    --entryDelay_;
  } else if (*hover_changed && pick_.hover != -1 && pianoFlag_) {
    game_->PlayNoteSound(pick_.hover);
  }
  return -1;
}

// Background and buttons are drawn on each call, but cells are redrawn only on a full update, when
// the hover moved on or off them, or while picked.
int CThumbnailGrid::Print() {
  PrintBackground();
  if (backScriptFlag_) {
    PrintCells();
    PrintDecorations();
  }
  PrintPagePair();
  const bool full = IsFullUpdate() != 0;
  for (int e = 0; e < grid_.PerPage(); ++e) {
    if (State(e) == kNoCell || !Pickable(Cell0() + e)) continue;
    if (e != pick_.picked && !full && !pick_.HoverMoved(e)) continue;
    const int x = grid_.printX + (e % grid_.columns) * grid_.nextX;
    const int y = grid_.printY + (e / grid_.columns) * grid_.nextY;
    // Puts back the cell without a cursor before a new one may be drawn over it.
    if (!backScriptFlag_ && commonPicture_) commonPicture_->Blt(x, y, x, y, grid_.sizeX, grid_.sizeY, 0);
    // Before a pick the hovered cell shows the cursor steadily; during one it shows only on odd
    // blink counts, which makes the flashing.
    if ((e == pick_.hover || e == pick_.picked) && (pick_.picked < 0 || pick_.blink % 2 == 1)) PrintCursor(x, y);
    if (!full) AddDirtyRect(x, y, grid_.sizeX, grid_.sizeY);
  }
  return 0;
}
