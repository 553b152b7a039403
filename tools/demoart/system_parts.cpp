// The pictures of the demo's system menu and configuration screen: the
// menu's option buttons on their base plate, the end warning with its two
// buttons, and the configuration screen's background with its labels and
// slider tracks, the slider fill, the screen-mode radios and the back button.
#include "system_parts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "flat_sheet.h"

namespace {

using namespace flatart;

double RoundRect(double x, double y, double hw, double hh, double r) {
  const double qx = std::fabs(x) - (hw - r), qy = std::fabs(y) - (hh - r);
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}

// A rounded plate, translucent inside, with a light rim.
Sheet Plate(int w, int h, uint32_t top, uint32_t bottom, uint8_t inside) {
  Sheet s(w, h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double d = RoundRect(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0, w / 2.0 - 1, h / 2.0 - 1, 16);
      if (d > 0.5) continue;
      const size_t at = size_t(y) * w + x;
      uint32_t c = Mix(top, bottom, double(y) / h);
      uint8_t a = inside;
      if (d > -3) {
        c = Rgb(210, 220, 245);
        a = 255;
      }
      s.px[at] = c;
      s.alpha[at] = uint8_t(a * std::clamp(0.5 - d, 0.0, 1.0));
    }
  return s;
}

}  // namespace

bool PaintSystemParts(const std::string& dir) {
  bool ok = true;
  // The system menu: nine options on a plate.
  static const char* const kOptions[9] = {"セーブ", "ロード", "せってい", "ウィンドウを消す", "スキップ",
                                          "ログ", "オート", "もどる", "タイトルへ"};
  for (int i = 0; i < 9; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "/ta_sys%d.png", i + 1);
    ok = PaintButtonSheet(dir + name, {180, 42, kOptions[i], -1, 17}) && ok;
  }
  Sheet base = Plate(200, 480, Rgb(30, 40, 80), Rgb(14, 18, 40), 200);
  base.Text("メニュー", 0, 8, 200, 26, 16, Rgb(230, 236, 255));
  ok = base.Save(dir + "/ta_menulistbase.png") && ok;
  // The end warning and its buttons.
  Sheet dialog = Plate(340, 145, Rgb(40, 52, 100), Rgb(20, 26, 56), 235);
  dialog.Text("タイトルにもどりますか？", 0, 30, 340, 36, 18, Rgb(240, 244, 255));
  ok = dialog.Save(dir + "/ta_dialog3.png") && ok;
  ok = PaintButtonSheet(dir + "/ta_dialog_yes.png", {120, 40, "はい", -1, 17}) && ok;
  ok = PaintButtonSheet(dir + "/ta_dialog_no.png", {120, 40, "いいえ", -1, 17}) && ok;

  // The configuration screen's background: a dark gradient, a heading, and
  // per row a label and the empty track the slider fills.
  Sheet bg(800, 600, 255);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) bg.px[size_t(y) * 800 + x] = Mix(Rgb(24, 30, 64), Rgb(52, 44, 90), y / 600.0);
  bg.Text("せってい", 0, 40, 800, 50, 30, Rgb(240, 240, 255));
  static const char* const kRows[5] = {"文字の速さ", "音楽", "効果音", "声", "画面"};
  for (int r = 0; r < 5; ++r) {
    const int y = 150 + r * 60;
    bg.Text(kRows[r], 80, y - 8, 180, 36, 18, Rgb(220, 226, 250));
    if (r == 4) continue;
    for (int j = 0; j < 19; ++j)
      for (int i = 0; i < 338; ++i) {
        const bool rim = j == 0 || j == 18 || i == 0 || i == 337;
        bg.px[size_t(y + j) * 800 + 300 + i] = rim ? Rgb(150, 160, 200) : Rgb(16, 20, 40);
      }
  }
  ok = bg.Save(dir + "/bg_config.png") && ok;
  // The slider's fill.
  Sheet bar(338, 19, 255);
  for (int j = 0; j < 19; ++j)
    for (int i = 0; i < 338; ++i)
      bar.px[size_t(j) * 338 + i] =
          j == 0 || j == 18 ? Rgb(150, 160, 200) : Mix(Rgb(120, 180, 255), Rgb(255, 200, 120), i / 338.0);
  ok = bar.Save(dir + "/ta_opt_bar.png") && ok;
  ok = PaintButtonSheet(dir + "/ta_cfg_win.png", {160, 40, "ウィンドウ", -1, 16}) && ok;
  ok = PaintButtonSheet(dir + "/ta_cfg_win_on.png", {160, 40, "ウィンドウ", -1, 16, 1}) && ok;
  ok = PaintButtonSheet(dir + "/ta_cfg_full.png", {160, 40, "フルスクリーン", -1, 16}) && ok;
  ok = PaintButtonSheet(dir + "/ta_cfg_full_on.png", {160, 40, "フルスクリーン", -1, 16, 1}) && ok;
  ok = PaintButtonSheet(dir + "/ta_cfg_back.png", {140, 44, "もどる", -1, 18}) && ok;
  return ok;
}
