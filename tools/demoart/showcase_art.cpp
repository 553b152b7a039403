#include "showcase_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "art_sheet.h"
#include "art_text.h"
#include "play_art.h"
#include "writers/png_io.h"

namespace {

using namespace demoart;

// The logo screen's picture: the engine's name in a ring on white, under it
// what it is. The logo fades in from white and out to white.
bool Logo(const std::string& dir) {
  Sheet s(800, 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) s.Put(x, y, Lerp({255, 255, 255}, {236, 240, 250}, y / 600.0), 1);
  const double cx = 400, cy = 250;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const double r = std::sqrt((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy));
      // A disc in a deep blue to violet, its rim a thin gold ring.
      const Rgb disc = Lerp({40, 70, 160}, {120, 60, 150}, std::clamp((x - cx + y - cy) / 260.0 + 0.5, 0.0, 1.0));
      s.Put(x, y, disc, Soft(r - 130));
      s.Put(x, y, {235, 200, 110}, Soft(std::fabs(r - 138) - 3));
    }
  for (int oy = -2; oy <= 2; ++oy) Text(s, "zav", 120, cx + 2, cy + 4 + oy, {20, 20, 60}, 0.15);
  Text(s, "zav", 120, cx, cy, {255, 250, 235});
  Text(s, "ビジュアルノベルを Linux で", 26, cx, 440, {60, 70, 110});
  for (int x = 260; x < 540; ++x) s.Put(x, 470, {235, 200, 110}, 0.8);
  Text(s, "DEMO", 20, cx, 495, {120, 120, 150});
  return s.Save(dir, "logo1");
}

// The puzzle's congratulation: a red ribbon with gold edges and a word.
bool Congratulation(const std::string& dir) {
  const int w = 320, h = 84;
  Sheet s = PlateSheet(w, h,
                       {.top = {230, 70, 80}, .bottom = {150, 30, 50}, .rim = {250, 215, 120}, .inset = 2, .radius = 20,
                        .rimWidth = 5});
  for (int oy = -1; oy <= 1; ++oy)
    for (int ox = -1; ox <= 1; ++ox) Text(s, "おめでとう！", 40, w / 2.0 + ox, h / 2.0 + oy, {90, 20, 30});
  Text(s, "おめでとう！", 40, w / 2.0, h / 2.0, {255, 240, 190});
  return s.Save(dir, "ta_congra");
}

// The message screen's marks while automatic reading or skip is on: two
// frames side by side, bright and dim, that the screen cross-fades.
bool Mark(const std::string& dir, const char* name, const char* word, Rgb colour, int arrows) {
  const int w = 96, h = 26;
  Sheet s(w * 2, h);
  for (int f = 0; f < 2; ++f) {
    const double glow = f == 0 ? 1.0 : 0.55;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const double d = RoundRect(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0, w / 2.0 - 1, h / 2.0 - 1, 12);
        s.Put(f * w + x, y, Lerp({20, 24, 40}, colour, 0.25 * glow), Soft(d) * 0.8);
        s.Put(f * w + x, y, colour, Soft(std::fabs(d + 1.5) - 1) * glow);
        // The arrow heads left of the word: one for automatic reading, two
        // for skip.
        for (int a = 0; a < arrows; ++a) {
          const double ax = x + 0.5 - (14 + a * 9), ay = std::fabs(y + 0.5 - h / 2.0);
          if (ax >= 0 && ax < 8 && ay < 7 - ax * 7 / 8) s.Put(f * w + x, y, colour, glow);
        }
      }
    Text(s, word, 15, f * w + 58, h / 2.0, Lerp({255, 255, 255}, colour, 0.3), glow);
  }
  return s.Save(dir, name);
}

// A slot's mark for a save of a newer version: a red band over the picture.
bool VersionMark(const std::string& dir) {
  const int w = 132, h = 28;
  Sheet s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double d = RoundRect(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0, w / 2.0 - 1, h / 2.0 - 1, 4);
      s.Put(x, y, {190, 40, 50}, Soft(d) * 0.9);
    }
  Text(s, "新しい版のデータ", 15, w / 2.0, h / 2.0, {255, 255, 255});
  return s.Save(dir, "ta_sl_error");
}

// The extras menu's ground gains a heading over the mini-games' column.
bool ExtrasHeading(const std::string& dir) {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  std::vector<uint8_t> alpha;
  if (!ReadPngXrgb(dir + "/title_bg2.png", &w, &h, &px, &alpha)) {
    std::fprintf(stderr, "zav-demoart: cannot read title_bg2\n");
    return false;
  }
  Sheet s(w, h);
  for (size_t i = 0; i < px.size(); ++i) s.px[i] = px[i], s.alpha[i] = 255;
  Text(s, "ミニゲーム", 20, 655, 372, {250, 235, 190});
  for (int x = 585; x < 725; ++x) s.Put(x, 388, {240, 220, 160}, 0.8);
  return s.Save(dir, "title_bg2");
}

// A card or tile game's intro page: a green table, the game's name and its
// rule in two lines, and how to go on.
bool Intro(const std::string& dir, const char* name, const char* title, const char* rule1, const char* rule2) {
  Sheet s(800, 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const double r = std::sqrt((x - 400.0) * (x - 400.0) + (y - 300.0) * (y - 300.0)) / 500;
      s.Put(x, y, Lerp({40, 120, 70}, {10, 50, 30}, std::clamp(r, 0.0, 1.0)), 1);
    }
  for (int y = 150; y < 450; ++y)
    for (int x = 120; x < 680; ++x) {
      const double d = RoundRect(x + 0.5 - 400, y + 0.5 - 300, 278, 148, 18);
      s.Put(x, y, {10, 30, 20}, Soft(d) * 0.45);
      s.Put(x, y, {235, 200, 110}, Soft(std::fabs(d + 6) - 1.5) * 0.8);
    }
  Text(s, title, 44, 400, 215, {255, 240, 190});
  Text(s, rule1, 22, 400, 300, {240, 245, 235});
  Text(s, rule2, 22, 400, 340, {240, 245, 235});
  Text(s, "クリックで始めます", 18, 400, 410, {200, 220, 200});
  return s.Save(dir, name);
}

// The save screen's comment dialog: a plate with its question and a field
// for the line the slot keeps.
bool CommentDialog(const std::string& dir) {
  const int w = 340, h = 170;
  Sheet s = PlateSheet(w, h,
                       {.top = {40, 52, 100}, .bottom = {20, 26, 56}, .rim = {200, 210, 240}, .inset = 2, .radius = 14,
                        .rimWidth = 3, .alpha = 0.95});
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The field: x 24 to 316, y 58 to 92.
      const double f = RoundRect(x + 0.5 - 170, y + 0.5 - 75, 146, 17, 5);
      s.Put(x, y, {10, 12, 28}, Soft(f) * 0.9);
      s.Put(x, y, {150, 160, 200}, Soft(std::fabs(f + 0.5) - 0.75));
    }
  Text(s, "ひとことを残して保存します", 17, w / 2.0, 32, {240, 244, 255});
  return s.Save(dir, "ta_dialog_comment");
}

}  // namespace

bool PaintShowcaseArt(const std::string& dir) {
  bool ok = Logo(dir);
  ok = Congratulation(dir) && ok;
  ok = Mark(dir, "ta_auto_mark", "AUTO", {120, 210, 255}, 1) && ok;
  ok = Mark(dir, "ta_skip_mark", "SKIP", {255, 190, 110}, 2) && ok;
  ok = VersionMark(dir) && ok;
  ok = CommentDialog(dir) && ok;
  ok = PlayButton(dir, "ta_cmt_ok", 120, 40, "保存する", {60, 110, 80}) && ok;
  ok = PlayButton(dir, "ta_cmt_cancel", 120, 40, "やめる", {110, 70, 60}) && ok;
  // The story's quick save and quick load buttons over the message window.
  ok = PlayButton(dir, "ta_qsave", 88, 28, "Qセーブ", {60, 90, 140}) && ok;
  ok = PlayButton(dir, "ta_qload", 88, 28, "Qロード", {60, 90, 140}) && ok;
  // The card and tile games' buttons on the extras menu.
  static const char* const kGames[5] = {"モンテ", "ピラミッド", "ゴルフ", "二角取り", "串刺し"};
  for (int k = 0; k < 5; ++k) {
    const std::string name = "ta_minigame" + std::to_string(k + 2);
    ok = PlayButton(dir, name.c_str(), 180, 34, kGames[k], {90, 70, 150}) && ok;
  }
  ok = Intro(dir, "bg_desc2", "モンテ", "となり合う同じ数の札を二枚ずつ取ります", "山札をクリックすると札が詰まり、補われます") && ok;
  ok = Intro(dir, "bg_desc3", "ピラミッド", "足して13になる二枚を取ります（Ｋは一枚で）", "山札は一枚ずつめくれます") && ok;
  ok = Intro(dir, "bg_desc4", "ゴルフ", "台札と数が一つ違う札を列から重ねます", "山札をクリックすると台札が替わります") && ok;
  ok = Intro(dir, "bg_desc5", "二角取り", "同じ牌を、曲がり二回までの線で結んで取ります", "線は空いたところだけを通ります") && ok;
  ok = Intro(dir, "bg_desc6", "串刺し", "縦か横に並んだ同じ牌を、間の牌ごと取ります", "残った牌は下へ落ちます") && ok;
  return ExtrasHeading(dir) && ok;
}
