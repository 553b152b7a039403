/*
 * Draws one cell of a strip with the effect its power index calls for, and loads a card face on
 * the first print. The tables are borrowed and read at each print, so they must outlive the card
 * face, and later changes to them show at once.
 */
#include "parts/status/card_picture.h"

#include <cstdint>

#include "base/graphics/picture.h"
#include "parts/part_math.h"
#include "parts/window/sys_picture.h"

void PrintCardCell(CPicture* picture, const CardPowerTables& t, int k, int sx, int w, int h, int x, int y) {
  if (!picture || k < 0 || k >= CardPowerTables::kCount) return;
  if (t.printType[k] == 0) {
    picture->Blt(x, y, sx, 0, w, h, 1);
    return;
  }
  switch (k) {
    case 1:
      picture->ColorAddBlt(x, y, sx, 0, w, h, 1, t.addColor[0], t.addColor[1], t.addColor[2], 100);
      break;
    case 2:
      picture->TransLucentBlt3(x, y, sx, 0, w, h, t.transPercent);
      break;
    case 3:
      picture->MaskBltVariant(x, y, sx, 0, w, h, 1);
      break;
    default:
      picture->BltVariant(x, y, sx, 0, w, h);
      break;
  }
}

CCardPicture::CCardPicture(const char* name, int width, int height, int variant, const CardPowerTables* tables)
    : width_(width), height_(height), name_(name ? name : ""), variant_(variant), tables_(tables) {}

CCardPicture::~CCardPicture() = default;

std::string CCardPicture::FileName() const { return variant_ ? name_ + "_1" : name_; }

void CCardPicture::Load() {
  // loaded_ starts at -1 and becomes 0 after the first attempt, whatever its outcome, so a file
  // that fails to load is not tried again on each print.
  if (loaded_ == 0) return;
  if (!picture_) {
    picture_ = NewEmptyPicture();
  }
  LoadSysPicture(picture_.get(), FileName().c_str());
  loaded_ = 0;
}

void CCardPicture::Print(int k, int, int x, int y) {
  Load();
  if (!tables_ || k < 0 || k >= CardPowerTables::kCount) return;
  // Seat 3 with a width of 120 starts the cell at strip column 360.
  const int sx = PartInt(int64_t{tables_->seat[k]} * width_);
  PrintCardCell(picture_.get(), *tables_, k, sx, width_, height_, x, y);
}
