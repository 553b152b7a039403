#include "modes/loadsave/save_dialog_extra.h"

#include <algorithm>
#include <cstring>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/lists/setup_list.h"
#include "core/game_call_back.h"
#include "host/host_clock.h"
#include "host/host_text.h"
#include "parts/window/sys_picture.h"

namespace {

// The cells of a digit strip past the ten digits.
constexpr int kTimeSeparator = 10, kDateSeparator = 11;
// Places, steps and sizes from the list stay far enough from the ends of
// int that the sums and products drawn from them stay defined.
constexpr int kFar = 1 << 16;
int Near(int v) { return std::clamp(v, -kFar, kFar); }
int Size(int v) { return std::clamp(v, 0, 4096); }

}  // namespace

CSaveDialogExtra::CSaveDialogExtra(CNameList* list, CGameCallBack* game, int thumb_w, int thumb_h)
    : game_(game), thumbW_(std::max(thumb_w, 1)), thumbH_(std::max(thumb_h, 1)) {
  CSetupList s(list);
  auto item = [&](Item* it, const char* flag, const char* x, const char* y) {
    s.GetInt(&it->flag, flag);
    s.GetInt(&it->x, x);
    s.GetInt(&it->y, y);
    it->x = Near(it->x);
    it->y = Near(it->y);
  };
  // The strip of a switched-on item; none without a name.
  auto strip = [&](const Item& it, const char* key) -> CPicture* {
    const char* name = nullptr;
    if (!it.flag || !s.GetString(&name, key) || !name) return nullptr;
    return NewSysPicture(name);
  };

  item(&miniCG_, "miniCGPrintFlag", "miniCGPrintX", "miniCGPrintY");

  item(&date_, "textBoxDatePrintFlag", "textBoxDatePrintX", "textBoxDatePrintY");
  int w = 8, h = 8, zero = 1;
  s.GetInt(&w, "textBoxDateFontSizeX");
  s.GetInt(&h, "textBoxDateFontSizeY");
  dateNext_ = w;
  s.GetInt(&dateNext_, "textBoxDateFontNextX");
  dateNext_ = Near(dateNext_);
  s.GetInt(&zero, "textBoxDateUpZeroFlag");
  datePicture_ = strip(date_, "filenameTextBoxDate");
  date4_.Init(datePicture_, w, h, 4, dateNext_, zero, 0);
  date2_.Init(datePicture_, w, h, 2, dateNext_, zero, 0);

  item(&year_, "textBoxGameYearPrintFlag", "textBoxGameYearPrintX", "textBoxGameYearPrintY");
  w = h = 8;
  s.GetInt(&w, "textBoxGameYearFontSizeX");
  s.GetInt(&h, "textBoxGameYearFontSizeY");
  yearNext_ = w;
  s.GetInt(&yearNext_, "textBoxGameyearFontNextX");
  yearNext_ = Near(yearNext_);
  yearPicture_ = strip(year_, "filenameTextBoxGameYear");
  year4_.Init(yearPicture_, w, h, 4, yearNext_, 0, 0);

  item(&day_, "textBoxGameDatePrintFlag", "textBoxGameDatePrintX", "textBoxGameDatePrintY");
  w = h = 8;
  int zeroMonth = 0, zeroDay = 0, leftMonth = 0, leftDay = 0;
  s.GetInt(&w, "textBoxGameDateFontSizeX");
  s.GetInt(&h, "textBoxGameDateFontSizeY");
  dayNext_ = w;
  s.GetInt(&dayNext_, "textBoxGameDateFontNextX");
  dayNext_ = Near(dayNext_);
  s.GetInt(&zeroMonth, "textBoxGameDateUpZeroFlag");
  s.GetInt(&zeroDay, "textBoxGameDateUpZeroFlag2");
  s.GetInt(&leftMonth, "textBoxGameDateLeftFlag");
  s.GetInt(&leftDay, "textBoxGameDateLeftFlag2");
  dayPicture_ = strip(day_, "filenameTextBoxGameDate");
  month_.Init(dayPicture_, w, h, 2, dayNext_, zeroMonth, leftMonth);
  dayOfMonth_.Init(dayPicture_, w, h, 2, dayNext_, zeroDay, leftDay);

  item(&addPic_, "textBoxAddPicPrintFlag", "textBoxAddPicPrintX", "textBoxAddPicPrintY");
  s.GetInt(&addPicW_, "textBoxAddPicSizeX");
  s.GetInt(&addPicH_, "textBoxAddPicSizeY");
  s.GetInt(&addPicWithSpecial_, "textBoxAddPicWithSpecialFlag");
  s.GetInt(&addPicMulti_, "textBoxAddPicMultiFlag");
  s.GetInt(&addPicMultiX_, "textBoxAddPicMultiNumberX");
  addPicW_ = Size(addPicW_);
  addPicH_ = Size(addPicH_);
  addPicMultiX_ = std::clamp(addPicMultiX_, 1, 4096);
  addPicPicture_ = strip(addPic_, "filenameTextBoxAddPic");

  item(&special_, "textBoxSpecialNumberPrintFlag", "textBoxSpecialNumberPrintX", "textBoxSpecialNumberPrintY");
  w = h = 16;
  int next = 16, digits = 2;
  s.GetInt(&w, "textBoxSpecialNumberFontSizeX");
  s.GetInt(&h, "textBoxSpecialNumberFontSizeY");
  s.GetInt(&next, "textBoxSpecialNumberFontNextX");
  s.GetInt(&digits, "textBoxSpecialNumberKeta");
  s.GetInt(&specialLimit_, "textBoxSpecialNumberPrintLimit");
  specialPicture_ = strip(special_, "filenameTextBoxSpecialNumberFont");
  specialFont_.Init(specialPicture_, w, h, digits, next, 0, 0);

  // Only a dialog that shows the in-game date asks for its variables, so a
  // game without them is not told about them.
  if (game_ && year_.flag) yearVar_ = game_->GetVarNumber(SjisLiteral("year"));
  if (game_ && day_.flag) dateVar_ = game_->GetVarNumber(SjisLiteral("date"));
}

CSaveDialogExtra::~CSaveDialogExtra() {
  for (CPicture* p : {datePicture_, yearPicture_, dayPicture_, addPicPicture_, specialPicture_}) delete p;
}

// The game's thumbnail is kept in its own size; the preview holds the part
// that both it and the slots' thumbnail size cover.
void CSaveDialogExtra::TakePreview() {
  if (!miniCG_.flag || !game_) return;
  int size[2] = {0, 0};
  game_->GetMiniCGSize(size);
  if (size[0] <= 0 || size[1] <= 0) return;
  std::vector<uint32_t> whole(static_cast<size_t>(size[0]) * static_cast<size_t>(size[1]));
  game_->CopyThumbnail(whole.data(), -2, 0, 0);
  previewWidth = std::min(size[0], thumbW_);
  previewHeight = std::min(size[1], thumbH_);
  preview.assign(static_cast<size_t>(previewWidth) * static_cast<size_t>(previewHeight), 0);
  for (int row = 0; row < previewHeight; ++row)
    std::memcpy(preview.data() + static_cast<size_t>(row) * static_cast<size_t>(previewWidth),
                whole.data() + static_cast<size_t>(row) * static_cast<size_t>(size[0]),
                static_cast<size_t>(previewWidth) * sizeof(uint32_t));
}

void CSaveDialogExtra::Print(int x, int y) {
  if (miniCG_.flag) PrintPreview(x + miniCG_.x, y + miniCG_.y);
  if (date_.flag) PrintNow(x + date_.x, y + date_.y);
  if (year_.flag && yearVar_ >= 0) {
    const int px = x + year_.x, py = y + year_.y;
    year4_.Print(px, py, game_->GetVar(yearVar_));
    if (day_.flag) year4_.PrintCell(px + 4 * yearNext_, py, kDateSeparator);
  }
  if (day_.flag && dateVar_ >= 0) PrintGameDate(x + day_.x, y + day_.y);
  const int special = SpecialNumber();
  if (addPic_.flag) PrintAddPic(x + addPic_.x, y + addPic_.y, special);
  if (special_.flag && special >= specialLimit_) specialFont_.Print(x + special_.x, y + special_.y, special);
}

// Opaque, clipped to the screen.
void CSaveDialogExtra::PrintPreview(int dx, int dy) const {
  if (preview.empty()) return;
  const int left = std::max(dx, static_cast<int>(ScreenClip.left));
  const int right = std::min(dx + previewWidth, static_cast<int>(ScreenClip.right));
  const int top = std::max(dy, static_cast<int>(ScreenClip.top));
  const int bottom = std::min(dy + previewHeight, static_cast<int>(ScreenClip.bottom));
  if (left >= right || top >= bottom) return;
  for (int row = top; row < bottom; ++row)
    std::memcpy(ScreenPixels + static_cast<size_t>(row) * static_cast<size_t>(ScreenWidth) + static_cast<size_t>(left),
                preview.data() + static_cast<size_t>(row - dy) * static_cast<size_t>(previewWidth) +
                    static_cast<size_t>(left - dx),
                static_cast<size_t>(right - left) * sizeof(uint32_t));
  AddDirtyRect(left, top, right - left, bottom - top);
}

// year/month/day hour:minute, as the slots show the save time.
void CSaveDialogExtra::PrintNow(int px, int py) {
  HostDateTime now;
  HostLocalTime(&now);
  const int n = dateNext_;
  date4_.Print(px, py, now.year);
  date2_.PrintCell(px + 4 * n, py, kDateSeparator);
  date2_.Print(px + 5 * n, py, now.month);
  date2_.PrintCell(px + 7 * n, py, kDateSeparator);
  date2_.Print(px + 8 * n, py, now.day);
  date2_.Print(px + 11 * n, py, now.hour);
  date2_.PrintCell(px + 13 * n, py, kTimeSeparator);
  date2_.Print(px + 14 * n, py, now.minute);
}

// The date variable holds month x 100 + day.
void CSaveDialogExtra::PrintGameDate(int px, int py) {
  const int date = game_->GetVar(dateVar_);
  month_.Print(px, py, date / 100);
  month_.PrintCell(px + 2 * dayNext_, py, kDateSeparator);
  dayOfMonth_.Print(px + 3 * dayNext_, py, date % 100);
}

void CSaveDialogExtra::PrintAddPic(int px, int py, int special) const {
  if (!addPicPicture_ || !addPicPicture_->PixelsUsable()) return;
  if (addPicWithSpecial_ && special < specialLimit_) return;
  int64_t sx = 0, sy = 0;
  if (addPicMulti_ && special >= 0) {
    sx = static_cast<int64_t>(special % addPicMultiX_) * addPicW_;
    sy = static_cast<int64_t>(special / addPicMultiX_) * addPicH_;
  }
  // A cell past the picture shows nothing.
  if (sy >= kFar * 64) return;
  addPicPicture_->Blt(px, py, static_cast<int>(sx), static_cast<int>(sy), addPicW_, addPicH_, 1);
}

// The number the save will carry: the game's chosen variable when it keeps
// one, else 0.
int CSaveDialogExtra::SpecialNumber() const {
  if (!game_ || !game_->Setup().specialNumberForSaveSetFlag) return 0;
  const int var = game_->SpecialNumberForSaveVar();
  return var >= 0 ? game_->GetVar(var) : 0;
}
