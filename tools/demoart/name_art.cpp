#include "name_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "art_sheet.h"
#include "art_text.h"
#include "play_art.h"
#include "writers/png_io.h"

namespace {

using namespace demoart;

// The dialog: a dark plate, the question, and a box for each name with its
// label; the box of the name being typed is lit.
bool Dialog(const std::string& dir, const char* name, int lit) {
  const int w = 400, h = 200;
  Sheet s = PlateSheet(w, h,
                       {.top = {44, 52, 100}, .bottom = {18, 20, 46}, .rim = {220, 190, 120}, .inset = 2, .radius = 16,
                        .rimWidth = 4, .alpha = 0.95});
  Text(s, "お名前を入力してください", 22, w / 2.0, 34, {255, 236, 170});
  const char* labels[2] = {"姓", "名"};
  for (int k = 0; k < 2; ++k) {
    const double bx = 40 + k * 170, by = 80, bw = 150, bh = 40;
    for (int y = int(by); y < int(by + bh); ++y)
      for (int x = int(bx); x < int(bx + bw); ++x) {
        const double d = RoundRect(x + 0.5 - (bx + bw / 2), y + 0.5 - (by + bh / 2), bw / 2, bh / 2, 6);
        Rgb c = k == lit ? Rgb{12, 14, 30} : Rgb{36, 40, 70};
        if (d > -2) c = k == lit ? Rgb{255, 220, 120} : Rgb{110, 110, 140};
        s.Put(x, y, c, Soft(d));
      }
    Text(s, labels[k], 16, bx + bw / 2, by + bh + 14, k == lit ? Rgb{255, 220, 120} : Rgb{150, 150, 170});
  }
  return s.Save(dir, name);
}

// A button of four looks, 120 x 40, its inactive look darker than the play
// scene's.
bool Button(const std::string& dir, const char* name, const char* label, Rgb base) {
  return PlayButton(dir, name, 120, 40, label, base, {110, 110, 116}, {170, 170, 170});
}

}  // namespace

bool PaintNameArt(const std::string& dir) {
  bool ok = Dialog(dir, "ta_sei_dialog", 0);
  ok = Dialog(dir, "ta_mei_dialog", 1) && ok;
  ok = Button(dir, "ta_name_ok", "決定", {60, 120, 70}) && ok;
  ok = Button(dir, "ta_name_cancel", "戻る", {110, 70, 60}) && ok;
  return ok;
}
