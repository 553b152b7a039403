/*
 * Paints two opaque 800 x 600 list screens and a clear digit strip in memory, then writes each as
 * a PNG. The slot constants fix where the frames fall. Each picture is built back to front, since
 * later steps blend into the pixels already there.
 */
#include "load_save_art.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "flat_sheet.h"

namespace {

using namespace flatart;

// The slot grid of the demo's "load" and "save" lists: 3 x 2 slots of
// 200 x 170 from (70, 120), 230 and 200 apart.
constexpr int kColumns = 3, kRows = 2, kSlotW = 200, kSlotH = 170;
constexpr int kFirstX = 70, kFirstY = 120, kStepX = 230, kStepY = 200;

Sheet Background(const char* title, uint32_t top, uint32_t bottom) {
  Sheet s(800, 600, 255);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) s.px[size_t(y) * 800 + x] = Mix(top, bottom, y / 600.0);
  s.Text(title, 0, 36, 800, 50, 30, Rgb(240, 240, 255));
  for (int k = 0; k < kColumns * kRows; ++k) {
    // Slots run row by row: k = 4 is column 1, row 1, so its corner is (300, 320).
    const int x0 = kFirstX + k % kColumns * kStepX, y0 = kFirstY + k / kColumns * kStepY;
    for (int y = 0; y < kSlotH; ++y)
      for (int x = 0; x < kSlotW; ++x) {
        const bool rim = x < 2 || y < 2 || x >= kSlotW - 2 || y >= kSlotH - 2;
        // Written without a bounds check, so the grid must stay inside 800 x 600; the last slot
        // ends at (730, 490).
        uint32_t& p = s.px[size_t(y0 + y) * 800 + x0 + x];
        p = rim ? Rgb(170, 180, 220) : Mix(p, Rgb(10, 12, 30), 0.6);
      }
    s.Text("NO DATA", x0, y0 + 50, kSlotW, 30, 16, Rgb(120, 130, 170));
  }
  return s;
}

// Twelve cells of 10 x 14: the digits, the time separator, the date separator.
Sheet DigitStrip() {
  Sheet s(120, 14, 0);
  static const char* const kCells[12] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ":", "/"};
  // The sheet starts at alpha 0, so without set_alpha the glyphs would stay invisible.
  for (int i = 0; i < 12; ++i) s.Text(kCells[i], i * 10, 0, 10, 14, 12, Rgb(235, 240, 255), true);
  return s;
}

}  // namespace

bool PaintLoadSaveArt(const std::string& dir) {
  bool ok = Background("ロード", Rgb(20, 40, 70), Rgb(40, 70, 90)).Save(dir + "/load_bg.png");
  // Saving comes before && ok, so an earlier failure doesn't skip this picture.
  ok = Background("セーブ", Rgb(60, 30, 60), Rgb(90, 50, 70)).Save(dir + "/save_bg.png") && ok;
  ok = DigitStrip().Save(dir + "/ta_sl_font.png") && ok;
  return ok;
}
