#include "records_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "art_sheet.h"
#include "art_text.h"
#include "menu_buttons.h"
#include "play_art.h"
#include "writers/png_io.h"

namespace {

using demoart::Lerp;
using demoart::PaintPlate;
using demoart::Text;
using demoart::Rgb;
using demoart::RoundRect;
using demoart::Sheet;
using demoart::Soft;

constexpr double kPi = 3.14159265358979323846;

// A picture painted earlier, read back to be cut from.
struct Pic {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  std::vector<uint8_t> alpha;
};

bool Load(const std::string& dir, const char* name, Pic* p) {
  if (ReadPngXrgb(dir + "/" + name + ".png", &p->w, &p->h, &p->px, &p->alpha)) return true;
  std::fprintf(stderr, "zav-demoart: cannot read %s\n", name);
  return false;
}

struct Rect {
  int x, y, w, h;
};

// The region from of p, box-filtered into the region to of s and blended
// over what is there by its own coverage.
void Blit(Sheet& s, const Pic& p, Rect from, Rect to) {
  for (int y = 0; y < to.h; ++y)
    for (int x = 0; x < to.w; ++x) {
      const int x0 = from.x + x * from.w / to.w, x1 = std::max(x0 + 1, from.x + (x + 1) * from.w / to.w);
      const int y0 = from.y + y * from.h / to.h, y1 = std::max(y0 + 1, from.y + (y + 1) * from.h / to.h);
      double r = 0, g = 0, b = 0, a = 0;
      int n = 0;
      for (int sy = y0; sy < y1 && sy < p.h; ++sy)
        for (int sx = x0; sx < x1 && sx < p.w; ++sx) {
          const size_t i = size_t(sy) * p.w + sx;
          const double k = p.alpha.empty() ? 1.0 : p.alpha[i] / 255.0;
          r += (p.px[i] >> 16 & 255) * k, g += (p.px[i] >> 8 & 255) * k, b += (p.px[i] & 255) * k, a += k, ++n;
        }
      if (n == 0 || a <= 0) continue;
      s.Put(to.x + x, to.y + y, {r / a, g / a, b / a}, a / n);
    }
}

// A rounded plate with a vertical gradient and a rim.
void Plate(Sheet& s, Rect r, Rgb top, Rgb bottom, Rgb rim, double radius, double alpha = 1) {
  PaintPlate(s, r.x, r.y, r.w, r.h,
             {.top = top, .bottom = bottom, .rim = rim, .inset = 1, .radius = radius, .rimWidth = 3, .alpha = alpha,
              .centredGradient = true});
}

// A screen of the extras family: a striped gradient, a title and a gold
// line under it.
Sheet Screen(Rgb top, Rgb bottom, const char* title) {
  Sheet s(800, 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const double stripe = ((x + y) / 24) % 2 ? 0.04 : 0.0;
      s.Put(x, y, Lerp(Lerp(top, bottom, y / 600.0), {255, 255, 255}, stripe), 1);
    }
  for (int y = 70; y < 74; ++y)
    for (int x = 60; x < 740; ++x) s.Put(x, y, {240, 220, 160}, 1);
  Text(s, title, 34, 400, 42, {255, 250, 235});
  return s;
}

// A five-pointed star of outer radius r at (cx, cy), filled or as a ring.
void Star(Sheet& s, double cx, double cy, double r, Rgb c, bool filled) {
  for (int y = int(cy - r - 2); y <= int(cy + r + 2); ++y)
    for (int x = int(cx - r - 2); x <= int(cx + r + 2); ++x) {
      const double u = x + 0.5 - cx, v = y + 0.5 - cy;
      const double a = std::atan2(u, -v), d = std::sqrt(u * u + v * v);
      // The edge swings between the inner and the outer radius five times.
      const double k = std::fabs(std::fmod(a + kPi * 2 + kPi / 5, kPi * 2 / 5) - kPi / 5) / (kPi / 5);
      const double edge = r * (0.45 + 0.55 * std::pow(1 - k, 2.2));
      const double cover = filled ? Soft(d - edge) : Soft(d - edge) * (1 - Soft(d - edge + 2.5));
      s.Put(x, y, c, cover);
    }
}

// --- the extras menu ---------------------------------------------------------

bool PaintMenu(const std::string& dir) {
  bool ok = PaintButtonSheet(dir + "/ta_omake7.png", {220, 52, "達成記録", -1, 22});
  ok = PaintButtonSheet(dir + "/ta_omake8.png", {220, 52, "図鑑", -1, 22}) && ok;
  ok = PaintButtonSheet(dir + "/ta_omake9.png", {220, 52, "用語集", -1, 22}) && ok;
  // The menu's ground gets the guide on its left and headings over its two
  // columns: the galleries in the middle, the records on the right.
  Pic ground, guide;
  if (!Load(dir, "title_bg2", &ground) || !Load(dir, "ch01", &guide)) return false;
  Sheet s(800, 600);
  Blit(s, ground, {0, 0, 800, 600}, {0, 0, 800, 600});
  Blit(s, guide, {0, 0, guide.w, guide.h}, {25, 170, 240, 400});
  Text(s, "ギャラリー", 20, 400, 140, {250, 235, 190});
  Text(s, "記録", 20, 655, 140, {250, 235, 190});
  for (int x = 330; x < 470; ++x) s.Put(x, 156, {240, 220, 160}, 0.8);
  for (int x = 585; x < 725; ++x) s.Put(x, 156, {240, 220, 160}, 0.8);
  return s.Save(dir, "title_bg2") && ok;
}

// --- achievements --------------------------------------------------------------

bool PaintAchievements(const std::string& dir) {
  static const char* const kTitles[6][2] = {
      {"はじまり", "デモの物語を始めた"},         {"数えられた", "いち、に、さんと数えた"},
      {"寄り道", "遊びの場面に寄り道した"},       {"姫との語らい", "城で姫と話した"},
      {"すべての答え", "三つの答えをすべて選んだ"}, {"おしまいまで", "物語の終わりまで読んだ"},
  };
  Sheet bg = Screen({30, 40, 80}, {90, 60, 120}, "達成記録");
  Text(bg, "物語で果たしたことが記録されます", 16, 330, 560, {230, 225, 245});
  bool ok = bg.Save(dir, "ach_bg");
  for (int k = 0; k < 6; ++k) {
    for (int done = 0; done < 2; ++done) {
      Sheet s(560, 62);
      if (done) {
        Plate(s, {0, 0, 560, 62}, {66, 88, 160}, {30, 40, 96}, {230, 200, 120}, 12);
        Star(s, 36, 31, 18, {250, 210, 90}, true);
        Text(s, kTitles[k][0], 22, 250, 21, {255, 255, 255});
        Text(s, kTitles[k][1], 14, 250, 46, {220, 225, 255});
        Text(s, "%", 18, 522, 31, {255, 245, 200});
      } else {
        Plate(s, {0, 0, 560, 62}, {70, 70, 86}, {40, 40, 54}, {120, 120, 140}, 12, 0.95);
        Star(s, 36, 31, 18, {150, 150, 170}, false);
        Text(s, kTitles[k][0], 22, 250, 21, {190, 190, 204});
        Text(s, kTitles[k][1], 14, 250, 46, {150, 150, 168});
        Text(s, "%", 18, 522, 31, {200, 200, 210});
      }
      const std::string name = "ta_ach" + std::to_string(k + 1) + (done ? "_ok" : "_not");
      ok = s.Save(dir, name.c_str()) && ok;
    }
  }
  return ok;
}

// --- the picture book ----------------------------------------------------------

// An entry: its name, the picture it is cut from and where, and its page's
// lines.
struct Entry {
  const char* name;
  const char* source;
  Rect from;
  const char* lines[3];
};

const Entry kEntries[8] = {
    {"案内役", "ch01", {50, 20, 200, 165}, {"デモを案内する女の子。", "服の色を変えて", "見せてくれました。"}},
    {"昼の丘", "bg01", {37, 0, 726, 600}, {"物語が始まる場所。", "青い空の下に", "なだらかな丘が続きます。"}},
    {"雪の夜", "bg02", {37, 0, 726, 600}, {"日が暮れると", "静かに雪が", "降り始めます。"}},
    {"つるぎ", "ta_sword", {22, 4, 76, 62}, {"道具屋で売っている剣。", "値段は３０です。", ""}},
    {"くすり", "ta_potion", {22, 4, 76, 62}, {"道具屋で売っている薬。", "疲れた時に", "飲みましょう。"}},
    {"森", "idou_bg", {530, 350, 260, 215}, {"地図の右下に広がる森。", "木々の間を抜けて", "旅を続けます。"}},
    {"三人の姫", nullptr, {0, 0, 0, 0}, {"城で迎えてくれる三人。", "アリサ、ベル、カノン。", ""}},
    {"地図", "idou_bg", {37, 0, 726, 600}, {"寄り道の行き先を", "選ぶ地図。", "町、城、森へ行けます。"}},
};

// Draws entry k's picture into the region to of s, over a pale ground.
bool EntryPicture(const std::string& dir, Sheet& s, int k, Rect to) {
  for (int y = 0; y < to.h; ++y)
    for (int x = 0; x < to.w; ++x)
      s.Put(to.x + x, to.y + y, Lerp({236, 232, 244}, {214, 208, 228}, y / double(to.h)), 1);
  const Entry& e = kEntries[k];
  if (e.source) {
    Pic p;
    if (!Load(dir, e.source, &p)) return false;
    Blit(s, p, e.from, to);
    return true;
  }
  // The three ladies side by side.
  static const char* const kLadies[3] = {"lady1", "lady2", "lady3"};
  for (int i = 0; i < 3; ++i) {
    Pic p;
    if (!Load(dir, kLadies[i], &p)) return false;
    const int w = to.w / 3;
    Blit(s, p, {290, 130, 220, 440}, {to.x + i * w, to.y + to.h / 10, w, to.h - to.h / 10});
  }
  return true;
}

constexpr int kCellW = 130, kCellH = 150;

bool PaintPictureBook(const std::string& dir) {
  // The sheet: the eight cells, four a row, each a card with its picture
  // and its name.
  Sheet sheet(kCellW * 4, kCellH * 2);
  bool ok = true;
  for (int k = 0; k < 8; ++k) {
    const int x = kCellW * (k % 4), y = kCellH * (k / 4);
    Plate(sheet, {x, y, kCellW, kCellH}, {248, 240, 216}, {226, 210, 178}, {150, 110, 70}, 8);
    ok = EntryPicture(dir, sheet, k, {x + 7, y + 7, 116, 96}) && ok;
    Text(sheet, kEntries[k].name, 16, x + kCellW / 2.0, y + 126, {80, 50, 30});
  }
  ok = sheet.Save(dir, "ta_zukan") && ok;

  // The cursor: a gold ring around a cell, clear inside.
  Sheet cursor(kCellW, kCellH);
  for (int y = 0; y < kCellH; ++y)
    for (int x = 0; x < kCellW; ++x) {
      const double d = RoundRect(x + 0.5 - kCellW / 2.0, y + 0.5 - kCellH / 2.0, kCellW / 2.0 - 1, kCellH / 2.0 - 1, 8);
      cursor.Put(x, y, {255, 220, 110}, Soft(d) * (1 - Soft(d + 4)));
    }
  ok = cursor.Save(dir, "ta_zukan_cur") && ok;

  // The grid's page: empty places where the cells go.
  Sheet grid = Screen({40, 62, 52}, {110, 130, 90}, "図鑑");
  for (int k = 0; k < 8; ++k) {
    const int x = 95 + 160 * (k % 4), y = 120 + 180 * (k / 4);
    Plate(grid, {x, y, kCellW, kCellH}, {30, 44, 38}, {24, 34, 30}, {150, 170, 130}, 8, 0.7);
    Text(grid, "？", 36, x + kCellW / 2.0, y + 62, {170, 190, 160});
  }
  Text(grid, "見つけたものをクリックすると、詳しく見られます", 16, 400, 500, {235, 240, 225});
  ok = grid.Save(dir, "zkbg") && ok;

  // An entry's page: its picture large, its name and its lines.
  for (int k = 0; k < 8; ++k) {
    Sheet page = Screen({40, 62, 52}, {110, 130, 90}, "図鑑");
    Plate(page, {60, 100, 680, 420}, {250, 244, 226}, {232, 220, 192}, {150, 110, 70}, 14);
    Plate(page, {86, 148, 332, 276}, {150, 110, 70}, {150, 110, 70}, {120, 84, 50}, 6);
    ok = EntryPicture(dir, page, k, {92, 154, 320, 264}) && ok;
    Text(page, kEntries[k].name, 30, 580, 180, {80, 50, 30});
    for (int x = 460; x < 700; ++x) page.Put(x, 206, {150, 110, 70}, 1);
    for (int i = 0; i < 3; ++i) Text(page, kEntries[k].lines[i], 18, 580, 250 + 36 * i, {70, 50, 40});
    Text(page, "クリックで図鑑に戻ります", 16, 400, 494, {120, 90, 60});
    const std::string name = "zk0" + std::to_string(k + 1);
    ok = page.Save(dir, name.c_str()) && ok;
  }
  return ok;
}

// --- the glossary ----------------------------------------------------------------

bool PaintGlossary(const std::string& dir) {
  Sheet s = Screen({30, 40, 70}, {70, 60, 110}, "用語集");
  Text(s, "用語をクリックすると、説明が出ます", 16, 400, 110, {235, 230, 250});
  // The rows stand as a staircase, one plate each; the description goes
  // on the panel right of the first.
  for (int i = 0; i < 5; ++i)
    Plate(s, {100 + 30 * i, 200 + 50 * i, 288, 40}, {40, 44, 86}, {26, 28, 60}, {200, 180, 130}, 8, 0.85);
  Plate(s, {390, 188, 402, 62}, {34, 30, 64}, {24, 22, 48}, {200, 180, 130}, 10, 0.85);
  return s.Save(dir, "term_bg");
}

}  // namespace

bool PaintRecordsArt(const std::string& dir) {
  bool ok = PaintMenu(dir);
  ok = PaintAchievements(dir) && ok;
  ok = PaintPictureBook(dir) && ok;
  ok = PaintGlossary(dir) && ok;
  return ok;
}
