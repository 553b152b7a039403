/*
 * Paints one slot of the load or save screen from the summary its base class holds: the thumbnail,
 * the saved state's bytes and the game variables. PrintSlot is the entry and layers background,
 * base picture, contents, version mark and cursor in that order, so later parts cover earlier
 * ones. Layout comes from a CDataFileSetup shared between slots, while the cursor animation
 * counters belong to the slot. ResetCursorAnime restarts those counters, and PrintCursor in the
 * animated mode moves one on, so speed follows the number of paints.
 */
#include "modes/loadsave/load_save_slot.h"

#include <algorithm>
#include <cstring>

#include "base/graphics/all_picture.h"
#include "base/graphics/blitters.h"
#include "base/graphics/box_painters.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/text/my_font.h"
#include "base/text/text_drawer.h"
#include "core/game_call_back.h"
#include "host/host_text.h"
#include "parts/window/game_date_print.h"

namespace {

// Offsets in the GAMESTATUS body, which the kept record holds after its
// 32-byte chunk head.
constexpr size_t kStatusHead = 32;
constexpr size_t kStatusYear = 0, kStatusMonth = 4, kStatusDay = 8, kStatusHour = 16, kStatusMinute = 20;
constexpr size_t kStatusSpecial = 152;
constexpr size_t kStatusComment = 1728, kCommentBytes = 32;
constexpr size_t kStatusLines = 6032, kLineBytes = 256;
// The GAMEVAR chunk: its 32-byte head, then one 32-bit value a variable.
constexpr size_t kGameVarFirst = 32;

void PutPicture(CPicture* p, int x, int y, int sx, int sy, int w, int h) {
  if (p && p->PixelsUsable()) p->Blt(x, y, sx, sy, w, h, 1);
}

}  // namespace

CLoadSaveSlot::CLoadSaveSlot(CGameCallBack* game, CDataFileSetup* setup, CPicture* bg)
    : CCommonDataFile(game, setup->picSizeX, setup->picSizeY, setup->gameYearPrintFlag || setup->gameDatePrintFlag),
      background(bg),
      game_(game),
      setup_(setup) {
  // Copied per slot so that hovering one slot does not move another's animation. The setup itself
  // is only pointed to and must outlive the slot.
  for (int k = 0; k < CDataFileSetup::kAnimeCount; ++k) anime_[k] = setup->anime[k];
  // Only a slot that prints the in-game date needs the variables.
  if (game && setup->datePrint) {
    yearVar_ = game->GetVarNumber(SjisLiteral("year"));
    dateVar_ = game->GetVarNumber(SjisLiteral("date"));
  }
}

int CLoadSaveSlot::StatusInt(size_t offset) const {
  uint32_t v = 0;
  // Builds the value from single bytes, lowest first in the record, so neither alignment nor the
  // machine's byte order matters: bytes E8 07 00 00 give 2024.
  for (int i = 3; i >= 0; --i) v = v << 8 | gameStatus[kStatusHead + offset + static_cast<size_t>(i)];
  return static_cast<int>(v);
}

void CLoadSaveSlot::ResetCursorAnime() {
  for (SlotCursorAnime& a : anime_) a.counter = 0;
}

void CLoadSaveSlot::PrintSlot(int cursor, int confirm, int file_number, int save_screen, int last_saved) {
  CDataFileSetup& s = *setup_;
  // Source and target place are the same, so the background has to be laid out like the screen.
  // This wipes the old cursor and marks before the slot is painted anew.
  if (background && background->PixelsUsable()) background->Blt(x, y, x, y, s.areaSizeX, s.areaSizeY, 0);
  if (s.basePrintFlag) {
    const int quickFile = s.quickSlotNumber - 1;
    const bool quick = file_number == quickFile && (save_screen ? quickSaveEnable : quickLoadEnable);
    // Index 0 is the load base and 1 the save base; 2 and 3 are the same two for the quick slot.
    CPicture* base = s.basePicture[(save_screen ? 1 : 0) + (quick ? 2 : 0)];
    if (base) base->Put(x, y, 1);
  }
  if (hasData) {
    PrintThumbnail();
    if (s.numberPrintFlag) s.numberFont.Print(x + s.numberPrintX, y + s.numberPrintY, file_number);
    if (s.serialPrintFlag) s.serialFont.Print(x + s.serialPrintX, y + s.serialPrintY, file_number + 1);
    if (s.kazariPrintFlag)
      PutPicture(s.kazariPicture, x + s.kazariPrintX, y + s.kazariPrintY, 0, 0, s.kazariSizeX, s.kazariSizeY);
    const int special = StatusInt(kStatusSpecial);
    if (s.addPicPrintFlag && s.addPicPicture && (!s.addPicWithSpecialFlag || special >= s.specialNumberPrintLimit)) {
      int64_t sx = 0, sy = 0;
      if (s.addPicMultiFlag && special >= 0) {
        // The picture is a sheet of cells. With 3 cells a row, special 7 is column 1, row 2. The
        // products are taken in 64 bits because special comes straight from the file and may be
        // large.
        sx = static_cast<int64_t>(special % s.addPicMultiNumberX) * s.addPicSizeX;
        sy = static_cast<int64_t>(special / s.addPicMultiNumberX) * s.addPicSizeY;
      }
      // A cell far past any picture shows nothing.
      if (sy < (int64_t{1} << 24))
        PutPicture(s.addPicPicture, x + s.addPicPrintX, y + s.addPicPrintY, static_cast<int>(sx),
                   static_cast<int>(sy), s.addPicSizeX, s.addPicSizeY);
    }
    if (s.specialNumberPrintFlag && special >= s.specialNumberPrintLimit)
      s.specialNumberFont.Print(x + s.specialNumberPrintX, y + s.specialNumberPrintY, special);
    if (s.saveTimePrintFlag) PrintSaveTime();
    // 4000 bytes are 1000 values of 4, the same limit var() checks, so no index it accepts reads
    // past the chunk.
    if (s.datePrint && gameVar.size() >= kGameVarFirst + 4000) {
      auto var = [&](int n) {
        if (n < 0 || n >= 1000) return 0;
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | gameVar[kGameVarFirst + 4 * static_cast<size_t>(n) + static_cast<size_t>(i)];
        return static_cast<int>(v);
      };
      // The variable packs two numbers in decimal: 1231 gives 12 and 31.
      const int date = var(dateVar_);
      s.datePrint->Print(var(yearVar_), date / 100, date % 100, x, y);
    }
    PrintTexts();
    if (last_saved && s.lastSave) s.lastSave->Print(x + s.lastSave->x, y + s.lastSave->y);
    switch (CheckVersion()) {
      case -1:
        PutPicture(s.errorPicture, x + s.errorPrintX, y + s.errorPrintY, 0, 0, 4096, 4096);
        break;
      case 1:
        PutPicture(s.oldPicture, x + s.oldPrintX, y + s.oldPrintY, 0, 0, 4096, 4096);
        break;
      case 2:
        PutPicture(s.badPicture, x + s.badPrintX, y + s.badPrintY, 0, 0, 4096, 4096);
        break;
      default:
        break;
    }
  }
  if (cursor > 0) PrintCursor(cursor, confirm);
  AddDirtyRect(x, y, s.areaSizeX, s.areaSizeY);
}

// The thumbnail as kept, clipped to the screen: copied plainly, or with
// "picPrintType" 1 through the luminance transfer, which keeps the colour of
// what lies under it and takes the thumbnail's brightness.
void CLoadSaveSlot::PrintThumbnail() {
  // The part shown is the smaller of the kept and the configured size, while rows are stepped by
  // thumbWidth, the kept one. An image with fewer pixels than its size claims is not drawn.
  const int w = std::min(thumbWidth, setup_->picSizeX), h = std::min(thumbHeight, setup_->picSizeY);
  if (w <= 0 || h <= 0 || thumbnail.size() < static_cast<size_t>(thumbWidth) * static_cast<size_t>(thumbHeight))
    return;
  const int dx = x + setup_->picPrintX, dy = y + setup_->picPrintY;
  // Clipping on the left or top also shifts the source: with dx = -10 and the clip starting at 0,
  // left is 0 and copying starts at source column 10. Without the clip the plain copy below would
  // write outside the screen's pixels.
  const int left = std::max(dx, static_cast<int>(ScreenClip.left));
  const int right = std::min(dx + w, static_cast<int>(ScreenClip.right));
  const int top = std::max(dy, static_cast<int>(ScreenClip.top));
  const int bottom = std::min(dy + h, static_cast<int>(ScreenClip.bottom));
  if (left >= right || top >= bottom) return;
  if (setup_->picPrintType == 1) {
    if (g_pYUVChangeBlt)
      YUVChangeBltLoop(*g_pYUVChangeBlt, left, top, left - dx, top - dy, right - left, bottom - top, thumbnail.data(),
                       nullptr, thumbWidth);
    return;
  }
  for (int row = top; row < bottom; ++row) {
    const uint32_t* src = thumbnail.data() + static_cast<size_t>(row - dy) * static_cast<size_t>(thumbWidth) +
                          static_cast<size_t>(left - dx);
    uint32_t* dst = ScreenPixels + static_cast<size_t>(row) * static_cast<size_t>(ScreenWidth) + static_cast<size_t>(left);
    std::memcpy(dst, src, static_cast<size_t>(right - left) * sizeof(uint32_t));
  }
}

void CLoadSaveSlot::PrintSaveTime() {
  CDataFileSetup& s = *setup_;
  const int n = s.saveTimeFontNextX;
  const int px = x + s.saveTimePrintX, py = y + s.saveTimePrintY;
  CNumberFont& f4 = s.saveTimeFont4;
  CNumberFont& f2 = s.saveTimeFont2;
  // Positions count in steps of n: year from 0, month from 5, day from 8, hour from 11, minute
  // from 14, with single cells between them at 4, 7 and 13 and a gap at 10. With n = 10 the minute
  // starts 140 to the right of px.
  f4.Print(px, py, StatusInt(kStatusYear));
  f2.PrintCell(px + 4 * n, py, 11);
  f2.Print(px + 5 * n, py, StatusInt(kStatusMonth));
  f2.PrintCell(px + 7 * n, py, 11);
  f2.Print(px + 8 * n, py, StatusInt(kStatusDay));
  f2.Print(px + 11 * n, py, StatusInt(kStatusHour));
  f2.PrintCell(px + 13 * n, py, 10);
  f2.Print(px + 14 * n, py, StatusInt(kStatusMinute));
}

void CLoadSaveSlot::PrintTexts() {
  CDataFileSetup& s = *setup_;
  CTextDrawer* drawer = game_ ? game_->GetTextDrawer() : nullptr;
  CMyFont* font = game_ ? game_->GetFont() : nullptr;
  if (!drawer || !font) return;
  // Each field ends within its own bytes, whatever the file held.
  auto field = [&](size_t offset, size_t size, char* out) {
    std::memcpy(out, gameStatus + kStatusHead + offset, size);
    out[size - 1] = 0;
  };
  if (s.commentPrintFlag) {
    char text[kCommentBytes];
    field(kStatusComment, kCommentBytes, text);
    if (text[0]) {
      font->SetFontSize(s.commentFontSize);
      const int c = s.commentColor[0];
      drawer->Print(0, 1000, x + s.commentPrintX, y + s.commentPrintY, text, s.commentFontSize, c, c, c,
                    s.commentSpaceX, -1, s.commentColorShade ? 0 : -1, -1, -1);
    }
  }
  if (s.textPrintFlag) {
    for (int i = 0; i < s.textPrintNumber; ++i) {
      char text[kLineBytes];
      field(kStatusLines + static_cast<size_t>(i) * kLineBytes, kLineBytes, text);
      // An empty line is skipped but keeps its room, as the height is taken from i.
      if (!text[0]) continue;
      font->SetFontSize(s.textFontSize);
      const int c = s.textColor[0];
      drawer->Print(0, 1000, x + s.textPrintX, y + s.textPrintY + i * s.textNextY, text, s.textFontSize, c, c, c,
                    s.textSpaceX, -1, s.textColorShade ? 0 : -1, -1, -1);
    }
  }
  font->SetReady(false);
}

void CLoadSaveSlot::PrintCursor(int cursor, int confirm) {
  CDataFileSetup& s = *setup_;
  const int cx = x + s.selectPrintX, cy = y + s.selectPrintY;
  if (s.selectPrintMode == 0) {
    // confirm is 0 on hover, so the box is steady; during the click wait it counts up from 1, so
    // the box is hidden on odd counts and shown on even ones.
    if (confirm % 2 == 0)
      CTransBoxFill().Paint(cx, cy, s.selectSizeX, s.selectSizeY, s.selectColor[0], s.selectColor[1], s.selectColor[2],
                            s.selectPercent);
    return;
  }
  if (s.selectPrintMode == 1) {
    if (confirm % 2 == 0) PutPicture(s.selectPicture, cx, cy, 0, 0, s.selectSizeX, s.selectSizeY);
    return;
  }
  // A cursor of 2 uses animation 1 on hover and 4 during the click wait; from animation 3 on, the
  // frames come from the second column of the same picture.
  const int k = confirm == 0 ? cursor - 1 : cursor + 2;
  if (k < 0 || k >= CDataFileSetup::kAnimeCount) return;
  CPicture* p = s.cursorPicture[cursor - 1];
  if (p && p->PixelsUsable()) {
    const SlotCursorFrame f = CalcCursorFrame(anime_[k]);
    const int sx = k >= 3 ? s.selectSizeX : 0;
    if (f.percent >= 100) {
      p->Blt(cx, cy, sx, f.current * s.selectSizeY, s.selectSizeX, s.selectSizeY, 1);
    } else if (f.percent <= 0) {
      p->Blt(cx, cy, sx, f.next * s.selectSizeY, s.selectSizeX, s.selectSizeY, 1);
    } else {
      // Between the two ends the next frame goes down first and the current one over it at
      // percent, so 70 shows mostly the current frame. As percent falls the picture passes into
      // the next frame.
      p->Blt(cx, cy, sx, f.next * s.selectSizeY, s.selectSizeX, s.selectSizeY, 1);
      p->TransLucentBlt(cx, cy, sx, f.current * s.selectSizeY, s.selectSizeX, s.selectSizeY, f.percent);
    }
  }
  StepCursorAnime(&anime_[k]);
}
