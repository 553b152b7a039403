/*
 * Paints each picture with a helper that fills a Sheet in memory and ends by saving it into dir,
 * while PaintSelectArt folds the results into one bool. The local helpers share no state, but
 * inside each one the drawing order matters, because later shapes cover earlier ones.
 */
#include "select_art.h"

#include <algorithm>
#include <cmath>

#include "art_sheet.h"
#include "art_text.h"
#include "play_art.h"

namespace {

using namespace demoart;

// The castle hall: a stone wall with two pillars and a red carpet.
bool Hall(const std::string& dir) {
  Sheet s(800, 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      Rgb c = Lerp(Rgb{92, 86, 110}, Rgb{44, 40, 58}, y / 600.0);
      // Alternate 80-pixel columns are shifted by one 40-pixel course, giving a checkerboard: at x
      // 0 the course from y 0 darkens, at x 80 the one from y 40.
      if ((y / 40 + (x / 80) % 2) % 2 == 0 && y < 420) c = Lerp(c, Rgb{0, 0, 0}, 0.06);
      if (y % 40 == 0 && y < 420) c = Lerp(c, Rgb{0, 0, 0}, 0.25);
      for (int px : {90, 710})
        if (std::abs(x - px) < 34 && y < 430) c = Lerp(Rgb{170, 160, 180}, Rgb{110, 100, 124}, std::abs(x - px) / 34.0);
      // The floor replaces whatever the row held, so it also cuts off the pillars, whose own test
      // runs on to y 429.
      if (y >= 420) c = Lerp(Rgb{70, 56, 50}, Rgb{40, 30, 28}, (y - 420) / 180.0);
      // Negative inside the carpet, whose half width grows from 120 at y 420 to about 263 at the
      // bottom row.
      const double carpet = std::fabs(x - 400.0) - (120 + (y - 420) * 0.8);
      if (y >= 420 && carpet < 0) c = Lerp(Rgb{170, 40, 50}, Rgb{120, 20, 30}, (y - 420) / 180.0);
      s.Put(x, y, c, 1);
    }
  return s.Save(dir, "bg_selectheroin");
}

// A lady standing in the middle of a screen-sized picture, her name on a
// ribbon at her feet; the rest is transparent.
bool Lady(const std::string& dir, const char* name, const char* label, Rgb dress, Rgb hair) {
  Sheet s(800, 600);
  auto blob = [&](double cx, double cy, double rx, double ry, Rgb c) {
    for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y)
      for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
        const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
        // Zero falls exactly on the ellipse's outline; scaling by the shorter radius makes
        // distances along the longer axis come out too small.
        const double d = (std::sqrt(u * u + v * v) - 1) * std::min(rx, ry);
        s.Put(x, y, c, Soft(d));
      }
  };
  // Back to front: the hair covers the top of the dress and the face covers the hair, before eyes
  // and mouth.
  blob(400, 400, 95, 150, dress);
  blob(400, 400, 70, 130, Lerp(dress, Rgb{255, 255, 255}, 0.15));
  blob(400, 215, 62, 70, hair);
  blob(400, 228, 48, 54, {250, 222, 204});
  for (int e : {-17, 17}) blob(400 + e, 226, 5, 8, {40, 36, 60});
  blob(400, 250, 9, 4, {220, 120, 130});
  for (int y = 520; y < 560; ++y)
    for (int x = 320; x < 480; ++x) {
      const double d = RoundRect(x + 0.5 - 400, y + 0.5 - 540, 78, 18, 8);
      s.Put(x, y, Lerp(Rgb{250, 240, 215}, Rgb{220, 200, 160}, (y - 520) / 40.0), Soft(d));
    }
  Text(s, label, 22, 400, 540, {90, 50, 40});
  return s.Save(dir, name);
}

// The question over the carousel.
bool TitlePlate(const std::string& dir) {
  const int w = 360, h = 56;
  Sheet s = PlateSheet(w, h,
                       {.top = {50, 40, 80}, .bottom = {24, 18, 44}, .rim = {220, 180, 90}, .inset = 2, .radius = 14,
                        .rimWidth = 3, .alpha = 0.92});
  Text(s, "誰と話しましょうか", 24, w / 2.0, h / 2.0, {250, 240, 215});
  return s.Save(dir, "ta_heroin_plate");
}

}  // namespace

bool PaintSelectArt(const std::string& dir) {
  // From here on each call stands before && ok, so a failed picture doesn't stop the later ones,
  // yet the result stays false.
  bool ok = Hall(dir);
  ok = Lady(dir, "lady1", "アリサ", {200, 80, 110}, {90, 50, 30}) && ok;
  ok = Lady(dir, "lady2", "ベル", {70, 110, 190}, {30, 30, 40}) && ok;
  ok = Lady(dir, "lady3", "カノン", {90, 160, 90}, {200, 160, 70}) && ok;
  ok = TitlePlate(dir) && ok;
  ok = PlayButton(dir, "ta_turn_left", 48, 48, "←", {70, 80, 120}) && ok;
  ok = PlayButton(dir, "ta_turn_right", 48, 48, "→", {70, 80, 120}) && ok;
  ok = PlayButton(dir, "ta_heroin_ok", 120, 44, "話す", {60, 120, 70}) && ok;
  ok = PlayBackground(dir, "ta_gift_bg", "贈り物", {110, 80, 100}, {50, 34, 48}) && ok;
  ok = PlayButton(dir, "ta_gift1", 160, 48, "花束", {180, 90, 120}) && ok;
  ok = PlayButton(dir, "ta_gift2", 160, 48, "本", {90, 110, 160}) && ok;
  ok = PlayButton(dir, "ta_gift3", 160, 48, "お菓子", {170, 130, 60}) && ok;
  ok = PlayButton(dir, "ta_gift_add", 120, 32, "おすすめ", {200, 150, 60}) && ok;
  return ok;
}
