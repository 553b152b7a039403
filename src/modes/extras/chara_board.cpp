/*
 * Lays out, draws and hit-tests a board of character buttons, with the counts, percents and target
 * screens supplied by derived classes. The setup must run before anything else, since it sizes the
 * per-character tables. Init then works out which characters are available and composes the
 * background that later frames copy from. After that Calcu turns the pointer into a hover or a
 * pick, and Print redraws the buttons that changed.
 */
#include "modes/extras/chara_board.h"

#include <algorithm>
#include <cstdio>

#include "base/graphics/all_geo.h"
#include "base/graphics/box_painters.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/input/mouse_status.h"
#include "base/lists/setting_range.h"
#include "core/game_call_back.h"
#include "parts/buttons/common_button.h"
#include "parts/window/sys_picture.h"

namespace {

constexpr int kPercentCell = 12;

}  // namespace

CCharaBoard::CCharaBoard(CGameCallBack* game, int mode, const char* list, const char* background, const char* sheet,
                         const char* cursor, const char* digits, int percentSignDefault)
    : CPlayScreen(game, mode, list),
      backgroundName_(background),
      sheetName_(sheet),
      cursorName_(cursor),
      digitsDefault_(digits),
      totalSign_(percentSignDefault),
      charaSign_(percentSignDefault) {}

CCharaBoard::~CCharaBoard() = default;

// Reads the settings in an order that matters: several defaults come from values read earlier,
// such as the step from the button width and the columns from the character count.
void CCharaBoard::ReadBoardSetup(int count, const Variant& variant) {
  variant_ = variant;
  count_ = std::max(count, 1);
  sizeX_ = sizeY_ = variant.sizeDefault;
  GetValueString(&backgroundName_, "filenameBG");
  GetValueInt(&pictureMode_, "pictureMode");
  if (pictureMode_ != 0) GetValueString(&sheetName_, variant.sheetKey);
  GetValueInt(&cursorMode_, "cursorMode");
  if (cursorMode_ >= 2) {
    GetValueString(&cursorName_, "filenameCursor");
    cursor_ = game_->GetSystemPicture(cursorName_, 0);
  }
  GetValueInt(&maskHit_, "checkOnByPicFlag");
  sheetColumns_ = count_;
  GetValueInt(&sheetColumns_, "picNumberX");
  // The column counts are used as divisors, so they are held to at least 1.
  sheetColumns_ = std::max(sheetColumns_, 1);
  if (cursorMode_ == 2) GetValueInt(&cursorPrintType_, "cursorPrintType");
  GetValueInt(&custom_, "customPrintFlag");
  if (cursorMode_ == 1) {
    GetValueRgb(cursorColor_, "cursorColor");
  }
  if (cursorMode_ != 0) GetValueInt(&cursorPercent_, "cursorPercent");
  GetValueInt(&sizeX_, "sizeX");
  GetValueInt(&sizeY_, "sizeY");
  columns_ = count_;
  GetValueInt(&columns_, "numberX");
  columns_ = std::max(columns_, 1);
  GetValueInt(&baseX_, "baseX");
  GetValueInt(&baseY_, "baseY");
  nextX_ = sizeX_;
  GetValueInt(&nextX_, "baseNextX");
  GetValueInt(&nextY_, "baseNextY");
  ClampPlaces(&sizeX_, &sizeY_, &baseX_, &baseY_, &nextX_, &nextY_);
  positions_.resize(static_cast<size_t>(count_));
  char key[48];
  for (int i = 0; i < count_; ++i) {
    Point& p = positions_[static_cast<size_t>(i)];
    // Characters fill rows from the left: with 4 columns, index 6 lands in column 2, row 1. The
    // 64-bit product keeps a large step from overflowing before the clamp.
    p.x = ClampPlace(baseX_ + int64_t{i % columns_} * nextX_);
    p.y = ClampPlace(baseY_ + int64_t{i / columns_} * nextY_);
  }
  int customStart = 1, customEnd = count_;
  if (variant.scene) {
    int combine = 0, type = 0, n = 1;
    GetValueInt(&combine, "combineFlag");
    GetValueInt(&type, "combineType");
    GetValueInt(&n, "combineNumber");
    n = std::clamp(n, 1, count_);
    if (combine) PlaceTriangle(type, n);
    GetValueInt(&customStart, "customStart");
    GetValueInt(&customEnd, "customEnd");
    // Held to the characters there are.
    customStart = std::clamp(customStart, 1, count_);
    // An end of 0 is allowed and leaves the custom range empty, while the start of at least 1
    // keeps the index from going negative.
    customEnd = std::clamp(customEnd, 0, count_);
  }
  // Runs after the grid and triangle layouts, so custom coordinates replace theirs.
  for (int i = customStart - 1; custom_ && i < customEnd; ++i) {
    Point& p = positions_[static_cast<size_t>(i)];
    std::snprintf(key, sizeof key, "printX%d", i + 1);
    GetValueInt(&p.x, key);
    std::snprintf(key, sizeof key, "printY%d", i + 1);
    GetValueInt(&p.y, key);
    ClampPlaces(&p.x, &p.y);
  }
  GetValueInt(&totalPrint_, "totalPercentPrintFlag");
  GetValueInt(&charaPrint_, "charaPercentPrintFlag");
  GetValueInt(&totalSign_, "totalPercentPercentFlag");
  const char* totalDigits = digitsDefault_;
  GetValueString(&totalDigits, "fileNameTotalPercentPic");
  GetValueInt(&totalX_, "totalPercentPrintX");
  GetValueInt(&totalY_, "totalPercentPrintY");
  GetValueInt(&totalSizeX_, "totalPercentSizeX");
  GetValueInt(&totalSizeY_, "totalPercentSizeY");
  GetValueInt(&totalNextX_, "totalPercentNextX");
  GetValueInt(&charaSign_, "percentPercentFlag");
  const char* charaDigits = digitsDefault_;
  GetValueString(&charaDigits, "fileNamePercentPic");
  GetValueInt(&charaX_, "percentPrintX");
  GetValueInt(&charaY_, "percentPrintY");
  GetValueInt(&charaSizeX_, "percentSizeX");
  GetValueInt(&charaSizeY_, "percentSizeY");
  GetValueInt(&charaNextX_, "percentNextX");
  ClampPlaces(&totalX_, &totalY_, &totalSizeX_, &totalSizeY_, &totalNextX_, &charaX_, &charaY_, &charaSizeX_,
              &charaSizeY_, &charaNextX_);
  totalFont_.Init(totalPrint_ ? game_->GetSystemPicture(totalDigits, 0) : nullptr, totalSizeX_, totalSizeY_, 3,
                  totalNextX_, 0, 0);
  charaFont_.Init(charaPrint_ ? game_->GetSystemPicture(charaDigits, 0) : nullptr, charaSizeX_, charaSizeY_, 3,
                  charaNextX_, 0, 0);
  available_.assign(static_cast<size_t>(count_), 1);
  appearPercent_.assign(static_cast<size_t>(count_), 0);
  appearVar_.assign(static_cast<size_t>(count_), -1);
  // Scene boards skip these keys and keep a threshold of 0 and no variable.
  for (int i = 0; i < count_ && !variant.scene; ++i) {
    std::snprintf(key, sizeof key, "charaAppearPercent%d", i + 1);
    GetValueInt(&appearPercent_[static_cast<size_t>(i)], key);
    std::snprintf(key, sizeof key, "charaAppearVarName%d", i + 1);
    const char* name = nullptr;
    if (GetValueString(&name, key) && name) appearVar_[static_cast<size_t>(i)] = game_->GetVarNumber(name);
  }
  ReadCommonSetup();
}

// Type 0 shrinks from the left: n = 3 gives rows with columns 0-2, 1-2 and 2. Other types grow: 0,
// 0-1, 0-2. Characters past the triangle's n(n+1)/2 cells keep their grid position, such as the
// seventh when n is 3.
void CCharaBoard::PlaceTriangle(int type, int n) {
  int i = 0;
  for (int r = 0; r < n && i < count_; ++r) {
    const int from = type == 0 ? r : 0, to = type == 0 ? n - 1 : r;
    for (int c = from; c <= to && i < count_; ++c, ++i)
      positions_[static_cast<size_t>(i)] = {baseX_ + c * nextX_, baseY_ + r * nextY_};
  }
}

int CCharaBoard::Init() {
  game_->RestoreFrameTime();
  ResetBackButton();
  SetBackButtonPosition();
  if (!backScriptFlag_ && commonPicture_) LoadSysPicture(commonPicture_, backgroundName_);
  if (pictureMode_ != 0 && commonPicture2_) LoadSysPicture(commonPicture2_, sheetName_);
  pick_.Reset();
  for (int i = 0; i < count_; ++i) {
    const size_t k = static_cast<size_t>(i);
    available_[k] = 1;
    // Both conditions must hold: a character with threshold 50 is hidden at 49 percent, and also
    // while its variable is 0. A variable number of 0 or below sets no condition.
    if (RowPercent(i) < appearPercent_[k]) available_[k] = 0;
    if (appearVar_[k] > 0 && game_->GetVar(appearVar_[k]) == 0) available_[k] = 0;
  }
  if (commonPicture_) commonPicture_->Put(0, 0, 0);
  // A scene board over the script's own background composes nothing here; its buttons are drawn by
  // Print.
  const bool compose = !variant_.scene || !backScriptFlag_;
  for (int i = 0; i < count_ && compose; ++i) {
    if (!available_[static_cast<size_t>(i)]) continue;
    const Point p = Position(i);
    if (pictureMode_ == 1 && commonPicture2_)
      commonPicture2_->Blt(p.x, p.y, (i % sheetColumns_) * sizeX_, (i / sheetColumns_) * sizeY_, sizeX_, sizeY_, 1);
    if (variant_.scene && pictureMode_ <= 1) {
      if (charaPrint_) PrintPercent(&charaFont_, p.x + charaX_, p.y + charaY_, RowPercent(i), charaSign_, charaNextX_);
      PrintMark(i, false);
    }
  }
  total_ = AllPercent();
  // Must come before the screen is grabbed below, so that the total becomes part of the stored
  // background.
  PrintTotal();
  // The composed board is the background later frames restore from.
  if (!backScriptFlag_ && commonPicture_) commonPicture_->GetScreen();
  if (!variant_.scene) game_->StopFastForward();
  ResetBackButton();
  SetFullRedraw();
  return 0;
}

// The value takes three digit cells and the sign follows them: at x 100 with step 10 it is drawn
// at 130.
void CCharaBoard::PrintPercent(CNumberFont* font, int x, int y, int value, int sign, int step) {
  font->Print(x, y, value, 3);
  if (sign) font->PrintCell(x + 3 * step, y, kPercentCell);
}

void CCharaBoard::PrintTotal() {
  if (totalPrint_) PrintPercent(&totalFont_, totalX_, totalY_, total_, totalSign_, totalNextX_);
}

// Where buttons overlap, the lowest index wins. With the mask on, a miss on the picture goes on to
// the next button instead of ending the search.
int CCharaBoard::HitTest(int x, int y) const {
  for (int i = 0; i < count_; ++i) {
    if (!available_[static_cast<size_t>(i)]) continue;
    const Point p = Position(i);
    const int64_t dx = static_cast<int64_t>(x) - p.x, dy = static_cast<int64_t>(y) - p.y;
    if (dx < 0 || dy < 0 || dx >= sizeX_ || dy >= sizeY_) continue;
    if (maskHit_ && (pictureMode_ == 2 || pictureMode_ == 3) && commonPicture2_) {
      const int sx = (i % sheetColumns_) * sizeX_ + static_cast<int>(dx);
      const int rowHeight = pictureMode_ == 3 ? 2 * sizeY_ : sizeY_;
      // In mode 3 each sheet row holds two pictures per character, normal above highlighted, and
      // the mask is taken from the lower one. With height 32, the second row's mask starts at 64 +
      // 32 = 96.
      const int sy = (i / sheetColumns_) * rowHeight + (pictureMode_ == 3 ? sizeY_ : 0) + static_cast<int>(dy);
      if (!commonPicture2_->HitTest(sx, sy)) continue;
    }
    return i;
  }
  return -1;
}

int CCharaBoard::Calcu() {
  // Once a character is picked, back, page and hover input is ignored until the blink ends and its
  // screen opens.
  if (pick_.picked >= 0) {
    if (pick_.Blinked()) {
      game_->RestoreFrameTime();
      return Open(pick_.picked);
    }
    return -1;
  }
  if (StepBackAndPages() == 0) return ChangeMode(15);
  if (pick_.HeldByBack(BackButton())) return -1;
  if (pick_.Follow(mouse_, mouse_ ? HitTest(mouse_->x, mouse_->y) : -1)) game_->PlaySystemSe(3, 0);
  return -1;
}

// The picked button is lit on even blink counts, whether or not the pointer is still over it.
bool CCharaBoard::Highlighted(int i) const {
  if (i == pick_.picked) return pick_.blink % 2 == 0;
  return i == pick_.hover;
}

// The stored background has screen coordinates, so source and target are the same place. Over a
// script background there is no stored copy to restore from.
void CCharaBoard::Restore(int i) {
  if (backScriptFlag_ || !commonPicture_) return;
  const Point p = Position(i);
  commonPicture_->Blt(p.x, p.y, p.x, p.y, sizeX_, sizeY_, 0);
}

// Draws the normal state. In modes 0 and 2 no sheet picture is drawn, so the button is the
// background with its percent and mark.
void CCharaBoard::PrintButton(int i) {
  Restore(i);
  const Point p = Position(i);
  if ((pictureMode_ == 1 || pictureMode_ == 3) && commonPicture2_) {
    const int rowHeight = pictureMode_ == 3 ? 2 * sizeY_ : sizeY_;
    commonPicture2_->Blt(p.x, p.y, (i % sheetColumns_) * sizeX_, (i / sheetColumns_) * rowHeight, sizeX_, sizeY_, 1);
  }
  if (charaPrint_) PrintPercent(&charaFont_, p.x + charaX_, p.y + charaY_, RowPercent(i), charaSign_, charaNextX_);
  PrintMark(i, false);
  AddDirtyRect(p.x, p.y, sizeX_, sizeY_);
}

// Draws the highlighted state. Mode 2 shows its sheet picture only here, and mode 3 switches to
// the lower picture of the pair. The restore and sheet picture cover the normal state, so percent
// and mark are drawn again, and the cursor goes on last.
void CCharaBoard::PrintButtonOn(int i) {
  Restore(i);
  const Point p = Position(i);
  if (pictureMode_ >= 1 && pictureMode_ <= 3 && commonPicture2_) {
    const int sx = (i % sheetColumns_) * sizeX_;
    const int sy = pictureMode_ == 3 ? (i / sheetColumns_) * 2 * sizeY_ + sizeY_ : (i / sheetColumns_) * sizeY_;
    commonPicture2_->Blt(p.x, p.y, sx, sy, sizeX_, sizeY_, 1);
  }
  if (pictureMode_ >= 1 && charaPrint_)
    PrintPercent(&charaFont_, p.x + charaX_, p.y + charaY_, RowPercent(i), charaSign_, charaNextX_);
  if (pictureMode_ >= 2) PrintMark(i, true);
  if (cursorMode_ == 1 && g_pTransBoxFill) {
    g_pTransBoxFill->Paint(p.x, p.y, sizeX_, sizeY_, cursorColor_[0], cursorColor_[1], cursorColor_[2],
                           cursorPercent_);
  } else if (cursorMode_ == 2 && cursor_) {
    if (cursorPrintType_ == 0) cursor_->Put(p.x, p.y, 1);
    if (cursorPrintType_ == 1) cursor_->TransLucentBlt3(p.x, p.y, 0, 0, sizeX_, sizeY_, cursorPercent_);
    if (cursorPrintType_ == 2) cursor_->AddBlt(p.x, p.y, 0, 0, sizeX_, sizeY_);
  }
  AddDirtyRect(p.x, p.y, sizeX_, sizeY_);
}

int CCharaBoard::Print() {
  PrintBackground();
  // Over a script background Init does not store the total in the background, so it is drawn each
  // frame.
  if (backScriptFlag_) PrintTotal();
  PrintPagePair();
  const bool full = IsFullUpdate() != 0;
  for (int i = 0; i < count_; ++i) {
    if (!available_[static_cast<size_t>(i)]) continue;
    // Outside a full update, only buttons affected by a hover change and the picked one are
    // redrawn; the latter needs it to blink.
    if (!full && !pick_.HoverMoved(i) && i != pick_.picked) continue;
    PrintButton(i);
    // The normal state is drawn first even for a lit button, because mode 0 adds only the cursor
    // on top.
    if (Highlighted(i)) PrintButtonOn(i);
  }
  return 0;
}
