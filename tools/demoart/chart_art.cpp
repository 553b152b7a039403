/*
 * Paints the route chart's pictures, from node plates and page backgrounds to marks and panels,
 * and saves each as its own PNG in dir. PaintChartArt runs five painters one after the other; each
 * fills sheets in memory and returns whether all its files were written. The new result stands
 * before "&& ok" throughout, so a failed file does not stop the later ones from being tried.
 * Turned round, the first failure would skip the rest.
 */
#include "chart_art.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "art_sheet.h"
#include "art_text.h"

namespace {

using namespace demoart;

// The chart's plates: a vertical gradient with a light rim that stays
// opaque however clear the plate.
PlateLook ChartLook(Rgb top, Rgb bottom, Rgb rim, double r, double alpha) {
  // With an inset of 1, the pixel centres along a straight side lie at distances 0.5, -0.5, -1.5
  // and -2.5 from the edge: the first is clear, the next two are rim and the gradient starts at
  // the fourth.
  return {.top = top, .bottom = bottom, .rim = rim, .inset = 1, .radius = r, .rimWidth = 2.5, .alpha = alpha,
          .solidRim = true};
}

// The pictures that are one plate with a line of text centred on it: the
// mini map's base, the jump's dialog and the current chapter's marker.
struct LabelledPlate {
  // The file's name without ".png", which Save adds.
  const char* name;
  int w, h;
  Rgb top, bottom, rim;
  double radius, alpha;
  const char* text;
  int size;
  // The centre of the text within the plate, which need not be the plate's own: "MAP" sits at y =
  // 15 of 214.
  double cx, cy;
  Rgb ink;
};

const LabelledPlate kLabelledPlates[] = {
    {"ta_chart_minimap02", 120, 214, {34, 44, 80}, {18, 22, 44}, {150, 170, 220}, 8, 0.85, "MAP", 16, 60, 15,
     {220, 228, 255}},
    {"ta_chart_dialog", 340, 145, {40, 52, 100}, {20, 26, 56}, {210, 220, 245}, 16, 0.92,
     "この場面からやり直しますか？", 18, 170, 48, {240, 244, 255}},
    {"ta_chartmap_cur01", 90, 26, {200, 150, 60}, {150, 100, 30}, {255, 236, 160}, 8, 1, "第一章", 15, 45, 13,
     {255, 255, 255}},
};

bool LabelledPlates(const std::string& dir) {
  bool ok = true;
  for (const LabelledPlate& p : kLabelledPlates) {
    Sheet s = PlateSheet(p.w, p.h, ChartLook(p.top, p.bottom, p.rim, p.radius, p.alpha));
    Text(s, p.text, p.size, p.cx, p.cy, p.ink);
    ok = s.Save(dir, p.name) && ok;
  }
  return ok;
}

constexpr int kCellW = 160, kCellH = 48;

struct Node {
  const char* label;
  Rgb colour;
};

// Node n's plate is cell n of the sheet (four to a row, three rows); cell
// 0 is unused.
const Node kNodes[9] = {{"", {0, 0, 0}},
                        {"はじまり", {70, 120, 200}},
                        {"寄り道", {60, 150, 110}},
                        {"おしまい", {190, 110, 70}},
                        {"名前を決める", {150, 90, 180}},
                        {"エピローグ", {200, 150, 60}},
                        {"道具屋", {60, 150, 110}},
                        {"あいさつ", {150, 90, 180}},
                        {"おわり", {200, 150, 60}}};

bool Sheets(const std::string& dir) {
  Sheet s(kCellW * 4, kCellH * 3);
  for (int n = 1; n < 9; ++n) {
    // Node 5 goes to column 1 of row 1, at (160, 48). With eight nodes, the cells after number 8
    // stay clear.
    const int x = n % 4 * kCellW, y = n / 4 * kCellH;
    const Rgb c = kNodes[n].colour;
    PaintPlate(s, x + 4, y + 4, kCellW - 8, kCellH - 8,
               ChartLook(Lerp(c, {255, 255, 255}, 0.3), Lerp(c, {0, 0, 0}, 0.25), {240, 236, 220}, 10, 1));
    Text(s, kNodes[n].label, 18, x + kCellW / 2.0, y + kCellH / 2.0, {255, 255, 255});
  }
  bool ok = s.Save(dir, "ta_chart_button1_1");
  Sheet unseen(kCellW, kCellH);
  // The same margin of 4 as on the node sheet, so that this plate covers the same part of its cell
  // as a node's.
  PaintPlate(unseen, 4, 4, kCellW - 8, kCellH - 8, ChartLook({70, 72, 84}, {44, 46, 56}, {120, 122, 136}, 10, 0.9));
  Text(unseen, "？？？", 18, kCellW / 2.0, kCellH / 2.0, {170, 172, 186});
  ok = unseen.Save(dir, "ta_chart_button0") && ok;
  // The cursor: a glowing frame round the plate, open in the middle.
  Sheet cursor(kCellW, kCellH);
  for (int y = 0; y < kCellH; ++y)
    for (int x = 0; x < kCellW; ++x) {
      const double d = RoundRect(x + 0.5 - kCellW / 2.0, y + 0.5 - kCellH / 2.0, kCellW / 2.0 - 1, kCellH / 2.0 - 1, 12);
      const double ring = std::fabs(d + 2.5);
      if (ring < 2.5) cursor.Put(x, y, {255, 236, 120}, 1 - ring / 2.5 * 0.6);
    }
  return cursor.Save(dir, "ta_chart_buttoncur") && ok;
}

bool Pages(const std::string& dir) {
  bool ok = true;
  for (int page = 1; page <= 2; ++page) {
    Sheet s(800, 600);
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        // The two pages share one gradient: page 2 starts at t = 0.5, right after page 1 ends at
        // 599 / 1200. The grid runs on as well, since 600 is a multiple of 40.
        const double t = ((page - 1) * 600 + y) / 1200.0;
        Rgb c = Lerp({22, 32, 62}, {10, 14, 32}, t);
        if (x % 40 == 0 || y % 40 == 0) c = Lerp(c, {70, 90, 140}, 0.35);
        s.Put(x, y, c, 1);
      }
    char name[32];
    // These two names have no "ta_" in front, unlike the others here.
    std::snprintf(name, sizeof name, "chart_back1_%d", page);
    ok = s.Save(dir, name) && ok;
  }
  // The centre tile: faint stars on nothing, drifting sideways.
  Sheet tile(200, 200);
  // A fixed seed gives the same stars on each run. The product wraps at 32 bits by design, and the
  // position is taken from the upper half because the low bits of such a generator repeat quickly.
  uint32_t r = 777;
  for (int i = 0; i < 14; ++i) {
    r = r * 214013 + 2531011;
    const int x = int((r >> 16) % 200);
    r = r * 214013 + 2531011;
    const int y = int((r >> 16) % 200);
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        const double d = std::sqrt(dx * dx + dy * dy);
        // Wrapping round the edges lets the tile repeat without a seam: a star at x = 0 has its
        // left part at 198 and 199. The + 200 keeps the remainder from going negative.
        if (d <= 2.2) tile.Put((x + dx + 200) % 200, (y + dy + 200) % 200, {200, 215, 255}, 0.7 * (1 - d / 2.6));
      }
  }
  return tile.Save(dir, "ta_chart_center1") && ok;
}

bool Marks(const std::string& dir) {
  Sheet star(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const double dx = x + 0.5 - 8, dy = y + 0.5 - 8;
      const double a = std::atan2(dy, dx), rr = std::sqrt(dx * dx + dy * dy);
      // The cosine of 2.5 times the angle, without its sign, peaks every 72 degrees, which gives
      // five points. The radius runs from 4 to 7.5, inside the half width of 8, and the cube makes
      // the points narrow.
      const double edge = 4 + 3.5 * std::pow(std::fabs(std::cos(a * 2.5)), 3);
      star.Put(x, y, {255, 220, 90}, std::clamp(edge - rr + 0.5, 0.0, 1.0));
    }
  bool ok = star.Save(dir, "ta_compmark");
  // Mini map dots: other, complete, current, next.
  const Rgb dots[4] = {{120, 130, 160}, {255, 220, 90}, {255, 255, 255}, {120, 240, 160}};
  Sheet strip(48, 4);
  for (int k = 0; k < 4; ++k)
    for (int y = 0; y < 4; ++y)
      for (int x = 1; x < 11; ++x) strip.Put(k * 12 + x, y, dots[k], 1);
  ok = strip.Save(dir, "ta_chart_minimap01") && ok;
  // The window: a top, a middle that stretches, a bottom.
  Sheet window(110, 12);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 110; ++x) {
      // Rows 2 to 9 are all alike, so the middle can be stretched without showing it.
      const bool rim = x < 2 || x >= 108 || y < 2 || y >= 10;
      window.Put(x, y, {255, 236, 120}, rim ? 1.0 : 0.18);
    }
  return window.Save(dir, "ta_chart_minimap03") && ok;
}

bool Panels(const std::string& dir) {
  Sheet panel = PlateSheet(190, 76, ChartLook({40, 52, 100}, {20, 26, 56}, {150, 170, 220}, 10, 0.9));
  Text(panel, "全体", 16, 40, 24, {230, 236, 255});
  Text(panel, "この章", 16, 40, 52, {230, 236, 255});
  Text(panel, "%", 18, 160, 24, {255, 236, 160});
  Text(panel, "%", 18, 160, 52, {255, 236, 160});
  bool ok = panel.Save(dir, "ta_chart_comp");
  // Thirteen places of 14 pixels, of which the digits fill the first ten; the last three stay
  // clear.
  Sheet digits(13 * 14, 22);
  for (int d = 0; d < 10; ++d) {
    const char text[2] = {char('0' + d), 0};
    // Nine dark copies, each shifted by up to a pixel, make the outline; the light digit has to
    // come after them.
    for (int oy = -1; oy <= 1; ++oy)
      for (int ox = -1; ox <= 1; ++ox) Text(digits, text, 20, d * 14 + 7.0 + ox, 11.0 + oy, {30, 20, 10});
    Text(digits, text, 20, d * 14 + 7.0, 11.0, {255, 236, 160});
  }
  ok = digits.Save(dir, "ta_chart_font01") && ok;
  Sheet desc = PlateSheet(520, 84, ChartLook({30, 36, 70}, {14, 16, 36}, {150, 170, 220}, 12, 0.88));
  ok = desc.Save(dir, "ta_chart_meswin1") && ok;
  // The grab hand: a round palm with four fingers.
  Sheet hand(28, 28);
  for (int y = 0; y < 28; ++y)
    for (int x = 0; x < 28; ++x) {
      const double dx = x + 0.5 - 14, dy = y + 0.5 - 17;
      double d = std::sqrt(dx * dx + dy * dy) - 8;
      // Each finger is a line from y = 4 to 12 with a radius of 2.2. The smallest distance joins
      // them with the palm into one shape, so the dark outline runs round the whole hand and not
      // between its parts.
      for (int f = 0; f < 4; ++f) {
        const double fx = x + 0.5 - (6.5 + f * 5), fy = std::max(0.0, std::fabs(y + 0.5 - 8) - 4);
        d = std::min(d, std::sqrt(fx * fx + fy * fy) - 2.2);
      }
      hand.Put(x, y, d > -1.2 ? Rgb{60, 40, 30} : Rgb{250, 225, 200}, Soft(d));
    }
  return hand.Save(dir, "ta_capture") && ok;
}

}  // namespace

bool PaintChartArt(const std::string& dir) {
  bool ok = Sheets(dir);
  ok = Pages(dir) && ok;
  ok = Marks(dir) && ok;
  ok = LabelledPlates(dir) && ok;
  return Panels(dir) && ok;
}
