/*
 * Paints the play scene's pictures and saves them into dir. A painter fills a Sheet pixel by
 * pixel, puts its text on top and returns whether the save worked; no state passes between
 * painters. Shapes are distances in pixels, negative inside: max cuts two shapes to their overlap,
 * min joins them, and Soft turns the result into coverage. PaintPlayArt runs the painters in turn,
 * and PlayButton and PlayBackground lend two of them to other screens. The picture book in
 * records_art.cpp reads ta_sword, ta_potion and idou_bg back from dir, so they must be written
 * before it runs.
 */
#include "play_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "art_sheet.h"
#include "art_text.h"
#include "writers/png_io.h"

namespace {

using namespace demoart;

// A button of four looks side by side (normal, over, pressed, inactive).
bool Button(const std::string& dir, const char* name, int w, int h, const char* label, Rgb base,
            Rgb inactive = {120, 120, 126}, Rgb inactiveInk = {190, 190, 190}) {
  Sheet s(w * 4, h);
  // The order of the looks is the order of the cells: look k starts at x = k * w, so cell 2 is the
  // pressed one and cell 3 the inactive one.
  const Rgb looks[4] = {base, Lerp(base, {255, 240, 200}, 0.35), Lerp(base, {0, 0, 0}, 0.3), inactive};
  for (int k = 0; k < 4; ++k) {
    const int press = k == 2 ? 2 : 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Taking press off cy moves face, gradient and rim down together. The inset of 3 leaves
        // room for it: at h = 40 the face spans y 3 to 37, and 5 to 39 when pressed, still inside
        // its cell.
        const double cx = x + 0.5 - w / 2.0, cy = y + 0.5 - h / 2.0 - press;
        const double d = RoundRect(cx, cy, w / 2.0 - 3, h / 2.0 - 3, 10);
        Rgb c = Lerp(Lerp(looks[k], {255, 255, 255}, 0.25), Lerp(looks[k], {0, 0, 0}, 0.35), (cy + h / 2.0) / h);
        // The outer 2.5 pixels turn towards cream as a rim, only faintly on the inactive look so
        // that it stays dull.
        if (d > -2.5) c = Lerp(c, {250, 235, 190}, k == 3 ? 0.2 : 0.7);
        s.Put(k * w + x, y, c, Soft(d));
      }
    // The label is half the button's height, 20 for a height of 40, and moves down with the
    // pressed face.
    Text(s, label, h / 2, k * w + w / 2.0, h / 2.0 + press, k == 3 ? inactiveInk : Rgb{255, 255, 255});
  }
  return s.Save(dir, name);
}

// An item plate: a card with the item drawn on it and its name below.
bool Plate(const std::string& dir, const char* name, int kind, const char* label) {
  const int w = 120, h = 90;
  Sheet s(w, h);
  // Kind 0 is the grey card for a missing item, with a question mark; 1 draws the bottle and 2 the
  // sword on a cream card.
  const Rgb card = kind == 0 ? Rgb{90, 90, 96} : Rgb{246, 236, 210};
  PaintPlate(s, 0, 0, w, h,
             {.top = card, .bottom = Lerp(card, {0, 0, 0}, 0.2), .rim = {150, 110, 60}, .inset = 2, .radius = 8,
              .rimWidth = 3});
  // The drawing keeps to the top 60 rows, leaving the rest of the card for the name centred at y
  // 74.
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < w; ++x) {
      // u and v count from (60, 32), with v growing downwards. The picture book cuts the region
      // 22, 4, 76 x 62 out of the potion and sword cards, so an item moved here must stay within
      // it.
      const double u = x - 60.0, v = y - 32.0;
      double a = 0;
      Rgb c{0, 0, 0};
      if (kind == 1) {  // a round bottle with a neck and a cork
        const double body = std::sqrt(u * u + (v - 6) * (v - 6)) - 17;
        // A box 10 wide from v -23 to -9; its lower end overlaps the round body, whose top is at v
        // -11, so the two join without a gap.
        const double neck = std::max(std::fabs(u) - 5, std::fabs(v + 16) - 7);
        a = Soft(std::min(body, neck));
        c = v > -2 ? Lerp(Rgb{230, 60, 90}, Rgb{150, 20, 60}, (v + 2) / 24) : Rgb{200, 220, 240};
        if (std::fabs(v + 24) < 3 && std::fabs(u) < 6) c = {150, 100, 50};
      } else if (kind == 2) {  // a sword: blade, guard and grip
        const double blade = std::max(std::fabs(u + v * 0.0) - 3.5, std::fabs(v + 6) - 20);
        // The parts overlap by half a pixel or more: the blade ends at v 14, the guard runs from
        // 12.5 to 17.5, and the grip from 17 to 27. v 27 is y 59, the last row of this loop.
        const double guard = std::max(std::fabs(u) - 14, std::fabs(v - 15) - 2.5);
        const double grip = std::max(std::fabs(u) - 3, std::fabs(v - 22) - 5);
        a = Soft(std::min({blade, guard, grip}));
        c = v < 13 ? Lerp(Rgb{235, 240, 250}, Rgb{150, 160, 180}, (u + 4) / 8) : Rgb{170, 120, 40};
      } else {  // a question mark on the empty plate
        a = 0;
      }
      // Where a is 0 the card below stays as it was, which is how kind 0 keeps an empty plate for
      // its question mark.
      s.Put(x, y, c, a);
    }
  if (kind == 0) Text(s, "？", 36, w / 2.0, 34, {200, 200, 205});
  Text(s, label, 16, w / 2.0, 74, kind == 0 ? Rgb{210, 210, 215} : Rgb{80, 50, 20});
  return s.Save(dir, name);
}

// The open item's frame: a wide translucent panel with a gold rim.
bool Frame(const std::string& dir, const char* name) {
  const int w = 600, h = 220;
  return PlateSheet(w, h,
                    {.top = {30, 36, 70}, .bottom = {14, 16, 36}, .rim = {220, 180, 90}, .inset = 2, .radius = 16,
                     .rimWidth = 4, .alpha = 0.88, .solidRim = true})
      .Save(dir, name);
}

// A screen background: a warm wall with a soft vignette and a title bar.
Sheet Wall(const char* title, Rgb top, Rgb bottom) {
  Sheet s(800, 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const double dx = (x - 400) / 400.0, dy = (y - 300) / 300.0;
      Rgb c = Lerp(top, bottom, y / 600.0);
      // The darkening grows with the squared distance from the centre: none in the middle, 0.21
      // halfway along an edge, and the full 0.35 near the corners, where the sum of 1.2 is capped
      // at 1.
      c = Lerp(c, {0, 0, 0}, 0.35 * std::min(1.0, dx * dx * 0.6 + dy * dy * 0.6));
      if ((x / 40 + y / 40) % 2 == 0) c = Lerp(c, {255, 255, 255}, 0.03);
      // The bar comes after the vignette and the checks, so it dims them too; the gold line then
      // replaces the colour of rows 64 and 65 outright.
      if (y < 64) c = Lerp(c, {20, 16, 30}, 0.55);
      if (y == 64 || y == 65) c = {220, 180, 90};
      s.Put(x, y, c, 1);
    }
  Text(s, title, 28, 400, 32, {250, 240, 215});
  return s;
}

// Wall is kept apart from the saving because StatusBackground draws more on the sheet before it is
// saved.
bool Background(const std::string& dir, const char* name, const char* title, Rgb top, Rgb bottom) {
  return Wall(title, top, bottom).Save(dir, name);
}

// The map: land with a river, a road, a town, a castle and a forest.
bool Map(const std::string& dir) {
  Sheet s(800, 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      Rgb c = Lerp(Rgb{150, 190, 110}, Rgb{110, 160, 90}, y / 600.0);
      // The distance is measured along the row from a winding centre line, so the river is 44 wide
      // on each row. It is negative in the water, and -river / 22 runs from 0 at the bank to 1 in
      // midstream.
      const double river = std::fabs(x - (420 + 90 * std::sin(y / 110.0))) - 22;
      if (river < 0) c = Lerp(Rgb{90, 150, 210}, Rgb{60, 110, 190}, std::clamp(-river / 22, 0.0, 1.0));
      const double road = std::fabs(y - (330 + 60 * std::sin(x / 160.0))) - 6;
      // The road gives way where there is water, so the river cuts through it.
      if (road < 0 && river >= 0) c = {205, 180, 130};
      if (y < 64) c = Lerp(c, {20, 16, 30}, 0.55);
      s.Put(x, y, c, 1);
    }
  // Trees at fixed places on the right.
  for (int i = 0; i < 40; ++i) {
    // The remainders scatter the trees the same way on every run, within x 560 to 779 and y 380 to
    // 569. For i = 6 they give 2 and 128, a tree at (562, 508). The picture book cuts its forest
    // entry from this corner of the map, so moving the trees means changing that region too.
    const double tx = 560 + (i * 37) % 220, ty = 380 + (i * 53) % 190;
    for (int y = -14; y <= 14; ++y)
      for (int x = -14; x <= 14; ++x) s.Put(int(tx) + x, int(ty) + y, {40, 100, 50}, Soft(std::sqrt(x * x + y * y) - 12));
  }
  Text(s, "どこへ行きますか？", 28, 400, 32, {250, 240, 215});
  return s.Save(dir, "idou_bg");
}

// Digits 0-9 in cells of 20 x 28, white with a dark edge.
bool Digits(const std::string& dir) {
  const int cw = 20, ch = 28;
  Sheet s(cw * 13, ch);
  for (int d = 0; d < 10; ++d) {
    const char text[2] = {char('0' + d), 0};
    // Nine dark copies, each shifted by up to a pixel, make the edge. They must come before the
    // pale yellow digit, which covers their middle.
    for (int oy = -1; oy <= 1; ++oy)
      for (int ox = -1; ox <= 1; ++ox) Text(s, text, 26, d * cw + cw / 2.0 + ox, ch / 2.0 + oy, {40, 24, 10});
    Text(s, text, 26, d * cw + cw / 2.0, ch / 2.0, {255, 236, 160});
  }
  return s.Save(dir, "ta_suuji");
}

// A stamp: a word in a rounded box on a transparent ground.
bool Stamp(const std::string& dir, const char* name, const char* word, int w, int h, Rgb colour) {
  Sheet s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double d = RoundRect(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0, w / 2.0 - 1, h / 2.0 - 1, 6);
      s.Put(x, y, colour, Soft(d) * 0.9);
    }
  // The word's size is two thirds of the height, rounded down: 14 for a stamp 22 high, 17 for one
  // 26 high.
  Text(s, word, h * 2 / 3, w / 2.0, h / 2.0, {255, 255, 255});
  return s.Save(dir, name);
}

// The status screen's wall with the names of the bars and the two charts.
bool StatusBackground(const std::string& dir) {
  Sheet s = Wall("ステータス", {70, 60, 100}, {30, 26, 50});
  const Rgb ink{240, 228, 200};
  // The bars start at x 120 on the rows 110, 150 and 190 (24 high).
  const char* const bars[3] = {"体力", "魔力", "運"};
  // Each name is centred on its bar: row 110 plus half of 24 is 122, and the next bars follow 40
  // apart.
  for (int i = 0; i < 3; ++i) Text(s, bars[i], 20, 80, 122 + 40 * i, ink);
  Text(s, "力の配分", 20, 580, 96, ink);
  Text(s, "能力", 20, 70, 262, ink);
  // The radar's web: its outline at full and half value, and the axes.
  auto line = [&](double x0, double y0, double x1, double y1) {
    // One step more than the longer side keeps steps under a pixel, so the line has no gaps, and n
    // is at least 1 even when both ends meet, so the division holds.
    const int n = int(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) + 1;
    for (int k = 0; k <= n; ++k) s.Put(int(x0 + (x1 - x0) * k / n), int(y0 + (y1 - y0) * k / n), {150, 140, 190}, 0.7);
  };
  for (int i = 0; i < 5; ++i) {
    // y grows downwards, so starting at minus a quarter turn puts the first corner at the top,
    // (220, 281), and the others follow clockwise. The radius of 119 keeps the web inside the 240
    // x 240 radar.
    const double a0 = i * 2 * 3.14159265 / 5 - 3.14159265 / 2, a1 = a0 + 2 * 3.14159265 / 5;
    for (double r : {119.0, 59.5})
      line(220 + std::cos(a0) * r, 400 + std::sin(a0) * r, 220 + std::cos(a1) * r, 400 + std::sin(a1) * r);
    line(220, 400, 220 + std::cos(a0) * 119, 400 + std::sin(a0) * 119);
  }
  const char* const axes[5] = {"力", "知恵", "素早さ", "体力", "運"};
  // Around the radar of 240 x 240 at (100, 280): the axes from 12 o'clock.
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * 3.14159265 / 5 - 3.14159265 / 2;
    // The labels use the same angles as the corners, further out: the first lands at (220, 264),
    // the second near (353, 358). The order of axes must therefore match the order of the corners.
    Text(s, axes[i], 18, 220 + std::cos(a) * 140, 400 + std::sin(a) * 136, ink);
  }
  return s.Save(dir, "ta_status_bg");
}

// A party plate: a wide card with the labels of its three numbers.
bool PartyPlate(const std::string& dir) {
  const int w = 520, h = 140;
  Sheet s = PlateSheet(w, h,
                       {.top = {40, 50, 90}, .bottom = {20, 24, 50}, .rim = {220, 180, 90}, .inset = 2, .radius = 14,
                        .rimWidth = 3, .alpha = 0.92});
  const char* const labels[3] = {"HP", "MP", "Lv"};
  for (int i = 0; i < 3; ++i) Text(s, labels[i], 22, 180, 34 + 36 * i, {240, 228, 200});
  return s.Save(dir, "ta_party_plate");
}

// A member's portrait: a round face with hair of the member's colour.
bool Member(const std::string& dir, const char* name, Rgb hair) {
  const int w = 100, h = 100;
  Sheet s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double u = x + 0.5 - 50, v = y + 0.5 - 52;
      const double head = std::sqrt(u * u + v * v) - 40;
      // The face sits 8 lower than the head, which leaves 18 pixels of hair above it and 2 below.
      // Hair, face and eyes are painted in that order, each over the last.
      const double face = std::sqrt(u * u + (v - 8) * (v - 8)) - 30;
      s.Put(x, y, hair, Soft(head));
      s.Put(x, y, {250, 220, 200}, Soft(face));
      for (int e : {-12, 12}) {
        const double eye = std::sqrt((u - e) * (u - e) + (v - 8) * (v - 8)) - 4;
        s.Put(x, y, {40, 30, 30}, Soft(eye));
      }
    }
  return s.Save(dir, name);
}

// The result plates of one page side by side (a medal and a title each)
// and the dialog that announces a new result.
bool ResultPlates(const std::string& dir) {
  const int w = 180, h = 180;
  const char* const titles[3] = {"買い物上手", "森の旅人", "？？？"};
  const Rgb medals[3] = {{230, 190, 70}, {120, 200, 120}, {150, 150, 160}};
  Sheet s(w * 3, h);
  for (int k = 0; k < 3; ++k) {
    PaintPlate(s, k * w, 0, w, h,
               {.top = {60, 50, 90}, .bottom = {30, 24, 50}, .rim = {220, 180, 90}, .inset = 4, .radius = 16,
                .rimWidth = 4});
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const double medal = std::sqrt((x - 90.0) * (x - 90.0) + (y - 70.0) * (y - 70.0)) - 40;
        // The medal brightens inwards: depth 40 at the centre would give 0.5, so the clamp holds
        // it at 0.4 within 8 pixels of the middle.
        s.Put(k * w + x, y, Lerp(medals[k], Rgb{255, 255, 255}, std::clamp(-medal / 80, 0.0, 0.4)), Soft(medal));
      }
    Text(s, titles[k], 20, k * w + w / 2.0, 146, {250, 240, 215});
  }
  return s.Save(dir, "ta_result_plate1");
}

bool ResultDialog(const std::string& dir, const char* name, const char* title) {
  const int w = 400, h = 200;
  Sheet s = PlateSheet(w, h,
                       {.top = {40, 44, 90}, .bottom = {16, 18, 40}, .rim = {220, 180, 90}, .inset = 2, .radius = 16,
                        .rimWidth = 4, .alpha = 0.95});
  Text(s, "新しい実績", 22, w / 2.0, 40, {255, 236, 160});
  Text(s, title, 28, w / 2.0, 92, {250, 240, 215});
  return s.Save(dir, name);
}

}  // namespace

bool PaintPlayArt(const std::string& dir) {
  bool ok = StatusBackground(dir);
  // The call stands before "&& ok" so that a painter still runs after an earlier one failed;
  // swapped round, the first failure would skip the rest.
  ok = Stamp(dir, "ta_new", "NEW", 48, 22, {220, 60, 60}) && ok;
  ok = Stamp(dir, "ta_soldout", "売り切れ", 100, 26, {60, 60, 70}) && ok;
  ok = Background(dir, "ta_shop_bg", "道具屋", {120, 80, 50}, {60, 36, 24}) && ok;
  ok = Background(dir, "ta_item_bg", "持ち物", {50, 90, 90}, {20, 40, 44}) && ok;
  ok = Map(dir) && ok;
  ok = Button(dir, "ta_backButton", 120, 40, "もどる", {120, 60, 60}) && ok;
  ok = Button(dir, "ta_ok", 120, 40, "買う", {60, 120, 70}) && ok;
  ok = Button(dir, "ta_cancel", 120, 40, "やめる", {110, 70, 60}) && ok;
  ok = Button(dir, "ta_upButton", 40, 40, "▲", {70, 80, 120}) && ok;
  ok = Button(dir, "ta_downButton", 40, 40, "▼", {70, 80, 120}) && ok;
  ok = Button(dir, "ta_place1", 160, 48, "町", {150, 110, 60}) && ok;
  ok = Button(dir, "ta_place2", 160, 48, "城", {100, 100, 140}) && ok;
  ok = Button(dir, "ta_place3", 160, 48, "森", {60, 120, 60}) && ok;
  ok = Plate(dir, "ta_potion", 1, "くすり") && ok;
  ok = Plate(dir, "ta_sword", 2, "つるぎ") && ok;
  ok = Plate(dir, "ta_noshopitem", 0, "入荷待ち") && ok;
  ok = Plate(dir, "ta_noitem", 0, "なし") && ok;
  ok = Frame(dir, "ta_shopitem_plate") && ok;
  ok = Frame(dir, "ta_haveitem_plate") && ok;
  ok = Digits(dir) && ok;
  ok = PartyPlate(dir) && ok;
  ok = Stamp(dir, "error", "?", 32, 32, {200, 40, 60}) && ok;
  // The title's mini-game button, the puzzle's exit button and its intro page.
  ok = Button(dir, "ta_minigame", 160, 40, "パズル", {90, 70, 150}) && ok;
  ok = Button(dir, "ta_exit", 100, 36, "もどる", {120, 60, 60}) && ok;
  ok = Background(dir, "bg_desc", "列をずらして絵をそろえよう", {70, 60, 120}, {30, 24, 60}) && ok;
  ok = Background(dir, "ta_result_bg", "実績", {60, 70, 60}, {24, 30, 26}) && ok;
  ok = ResultPlates(dir) && ok;
  // The two dialogs repeat the titles of the first two result plates, so a changed title has to be
  // changed in both places.
  ok = ResultDialog(dir, "ta_result_dialog01", "買い物上手") && ok;
  ok = ResultDialog(dir, "ta_result_dialog02", "森の旅人") && ok;
  ok = Button(dir, "ta_result_ok", 120, 40, "OK", {60, 100, 150}) && ok;
  ok = Member(dir, "ta_party1", {200, 80, 110}) && ok;
  ok = Member(dir, "ta_party2", {70, 100, 190}) && ok;
  ok = Member(dir, "ta_party3", {90, 150, 80}) && ok;
  return ok;
}

namespace demoart {


// Gives name_art.cpp access to the file-local Button. The default greys are written both in
// play_art.h and on Button, which the calls above use directly, so a new grey has to go into both.
bool PlayButton(const std::string& dir, const char* name, int w, int h, const char* label, Rgb base, Rgb inactive,
                Rgb inactiveInk) {
  return Button(dir, name, w, h, label, base, inactive, inactiveInk);
}

bool PlayBackground(const std::string& dir, const char* name, const char* title, Rgb top, Rgb bottom) {
  return Background(dir, name, title, top, bottom);
}

}  // namespace demoart
