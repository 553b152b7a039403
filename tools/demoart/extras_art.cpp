#include "extras_art.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "art_file.h"
#include "menu_buttons.h"
#include "writers/png_io.h"

namespace {

struct Image {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  std::vector<uint8_t> alpha;
};

uint32_t Rgb(int r, int g, int b) { return uint32_t(std::clamp(r, 0, 255) << 16 | std::clamp(g, 0, 255) << 8 | std::clamp(b, 0, 255)); }

uint32_t Mix(uint32_t a, uint32_t b, double t) {
  auto ch = [&](int s) { return int(((a >> s) & 255) * (1 - t) + ((b >> s) & 255) * t + 0.5); };
  return Rgb(ch(16), ch(8), ch(0));
}

bool Save(const std::string& dir, const std::string& name, const Image& img, bool alpha) {
  return SaveArtPng(dir + "/" + name + ".png", img.w, img.h, img.px.data(), alpha ? img.alpha.data() : nullptr);
}

// A box-filtered copy of src at w x h, over a colour where src is clear.
Image Shrink(const Image& src, int w, int h, uint32_t under) {
  Image out{w, h, std::vector<uint32_t>(size_t(w) * h), std::vector<uint8_t>(size_t(w) * h, 255)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int x0 = x * src.w / w, x1 = std::max(x0 + 1, (x + 1) * src.w / w);
      const int y0 = y * src.h / h, y1 = std::max(y0 + 1, (y + 1) * src.h / h);
      double r = 0, g = 0, b = 0;
      int n = 0;
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          const size_t at = size_t(sy) * src.w + sx;
          const uint32_t c = Mix(under, src.px[at], src.alpha.empty() ? 1.0 : src.alpha[at] / 255.0);
          r += c >> 16 & 255, g += c >> 8 & 255, b += c & 255, ++n;
        }
      out.px[size_t(y) * w + x] = Rgb(int(r / n), int(g / n), int(b / n));
    }
  return out;
}

// Draws the coverage of a label in a colour into img at (x, y).
void Ink(Image& img, const std::vector<uint8_t>& mask, int mw, int mh, int x, int y, uint32_t col) {
  for (int j = 0; j < mh; ++j)
    for (int i = 0; i < mw; ++i) {
      const int px = x + i, py = y + j;
      if (px < 0 || py < 0 || px >= img.w || py >= img.h) continue;
      const double a = mask[size_t(j) * mw + i] / 255.0;
      if (a <= 0) continue;
      uint32_t& c = img.px[size_t(py) * img.w + px];
      c = Mix(c, col, a);
      img.alpha[size_t(py) * img.w + px] = std::max(img.alpha[size_t(py) * img.w + px], uint8_t(a * 255));
    }
}

void Text(Image& img, const char* utf8, int x, int y, int w, int h, int size, uint32_t col) {
  // The label is centred in the first w pixels of a plate 18 wider.
  const std::vector<uint8_t> m = LabelMask(utf8, w + 18, h, 0, size);
  Ink(img, m, w + 18, h, x, y, col);
}

// A vertical gradient screen with a title across the top and, for the
// boards, labelled panels where the buttons stand.
Image Screen(uint32_t top, uint32_t bottom, const char* title) {
  Image img{800, 600, std::vector<uint32_t>(800 * 600), std::vector<uint8_t>(800 * 600, 255)};
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const double stripe = ((x + y) / 24) % 2 ? 0.04 : 0.0;
      img.px[size_t(y) * 800 + x] = Mix(Mix(top, bottom, y / 600.0), Rgb(255, 255, 255), stripe);
    }
  for (int y = 70; y < 74; ++y)
    for (int x = 60; x < 740; ++x) img.px[size_t(y) * 800 + x] = Rgb(240, 220, 160);
  Text(img, title, 60, 14, 680, 56, 34, Rgb(255, 250, 235));
  return img;
}

void Panel(Image& img, int x, int y, int w, int h, const char* label) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const bool rim = i < 3 || j < 3 || i >= w - 3 || j >= h - 3;
      uint32_t& c = img.px[size_t(y + j) * img.w + x + i];
      c = rim ? Rgb(240, 220, 160) : Mix(c, Rgb(20, 24, 60), 0.55);
    }
  Text(img, label, x, y + 14, w, 40, 26, Rgb(255, 255, 255));
}

bool Read(const std::string& dir, const char* name, Image* img) {
  return ReadPngXrgb(dir + "/" + name + ".png", &img->w, &img->h, &img->px, &img->alpha);
}

}  // namespace

bool PaintExtrasArt(const std::string& dir) {
  bool ok = true;
  // The title's extras button and the extras menu's four buttons.
  ok = PaintButtonSheet(dir + "/ta_menu5.png", {220, 52, "おまけ", -1, 22}) && ok;
  static const char* const kMenu[6] = {"ＣＧギャラリー", "シーン回想", "音楽鑑賞", "タイトルへ", "すべて開放", "ボイス鑑賞"};
  for (int i = 0; i < 6; ++i)
    ok = PaintButtonSheet(dir + "/ta_omake" + std::to_string(i + 1) + ".png", {220, 52, kMenu[i], -1, 22}) && ok;

  ok = Save(dir, "title_bg2", Screen(Rgb(40, 30, 80), Rgb(150, 80, 120), "おまけ"), false) && ok;
  Image cgm = Screen(Rgb(30, 60, 90), Rgb(80, 140, 170), "ＣＧギャラリー");
  Panel(cgm, 130, 220, 240, 160, "背景");
  Panel(cgm, 430, 220, 240, 160, "案内役");
  ok = Save(dir, "cgm_bg", cgm, false) && ok;
  ok = Save(dir, "cg_bg", Screen(Rgb(30, 60, 90), Rgb(60, 110, 140), "ＣＧギャラリー"), false) && ok;
  Image scenem = Screen(Rgb(70, 40, 60), Rgb(170, 110, 120), "シーン回想");
  Panel(scenem, 280, 220, 240, 160, "案内役");
  ok = Save(dir, "scenem_bg", scenem, false) && ok;
  ok = Save(dir, "scene_bg", Screen(Rgb(70, 40, 60), Rgb(130, 80, 100), "シーン回想"), false) && ok;
  ok = Save(dir, "voice_bg", Screen(Rgb(30, 50, 60), Rgb(70, 110, 110), "ボイス鑑賞"), false) && ok;

  // Thumbnails of the gallery's pictures, and of the scene (its first
  // picture with the guide).
  Image bg01, bg02, ch01, ch02;
  if (!Read(dir, "bg01", &bg01) || !Read(dir, "bg02", &bg02) || !Read(dir, "ch01", &ch01) || !Read(dir, "ch02", &ch02))
    return false;
  ok = Save(dir, "smbg01", Shrink(bg01, 133, 100, 0), false) && ok;
  ok = Save(dir, "smbg02", Shrink(bg02, 133, 100, 0), false) && ok;
  ok = Save(dir, "smch01", Shrink(ch01, 133, 100, Rgb(230, 225, 240)), false) && ok;
  ok = Save(dir, "smch02", Shrink(ch02, 133, 100, Rgb(230, 225, 240)), false) && ok;
  // The guide stands where the story puts her.
  Image full = bg01;
  for (int y = 0; y < ch01.h; ++y)
    for (int x = 0; x < ch01.w; ++x) {
      const int fx = 250 + x, fy = 90 + y;
      if (fx >= full.w || fy >= full.h) continue;
      const size_t at = size_t(y) * ch01.w + x, to = size_t(fy) * full.w + fx;
      full.px[to] = Mix(full.px[to], ch01.px[at], ch01.alpha[at] / 255.0);
    }
  Image scene = Shrink(full, 133, 100, 0);
  ok = Save(dir, "scguide", scene, false) && ok;

  // The lid under every cell: a dark plate with a question mark.
  Image lid{133, 100, std::vector<uint32_t>(133 * 100), std::vector<uint8_t>(133 * 100, 255)};
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 133; ++x)
      lid.px[size_t(y) * 133 + x] =
          x < 2 || y < 2 || x >= 131 || y >= 98 ? Rgb(240, 220, 160) : Mix(Rgb(40, 40, 70), Rgb(20, 20, 40), y / 100.0);
  Text(lid, "？", 0, 25, 133, 50, 36, Rgb(200, 200, 230));
  ok = Save(dir, "ta_futa1", lid, false) && ok;

  // The digit strip: 0-9 in cells 0-9, the slash in cell 11 and the
  // percent sign in cell 12, 16 x 22 each, on a clear ground.
  Image digits{13 * 16, 22, std::vector<uint32_t>(13 * 16 * 22, 0), std::vector<uint8_t>(13 * 16 * 22, 0)};
  static const char* const kCells[13] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", " ", "/", "%"};
  for (int i = 0; i < 13; ++i) Text(digits, kCells[i], i * 16, 0, 16, 22, 18, Rgb(255, 245, 200));
  ok = Save(dir, "ta_font_cg1", digits, true) && ok;
  return ok;
}
