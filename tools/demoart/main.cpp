// zav-demoart OUT_DIR: paints the demo game's pictures as PNG files (drawn
// here from simple shapes, so the demo carries no artwork of unknown origin).
// The demo build turns them into picture files.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "card_art.h"
#include "chart_art.h"
#include "extras_art.h"
#include "records_art.h"
#include "load_save_art.h"
#include "menu_buttons.h"
#include "music_room_art.h"
#include "name_art.h"
#include "play_art.h"
#include "select_art.h"
#include "showcase_art.h"
#include "story_pictures.h"
#include "system_parts.h"
#include "window_parts.h"
#include "art_file.h"
#include "writers/tool_args.h"

namespace {

struct Canvas {
  int w, h;
  std::vector<uint32_t> px;
  std::vector<uint8_t> alpha;
  Canvas(int width, int height, uint8_t a) : w(width), h(height), px(size_t(width) * height), alpha(px.size(), a) {}
  void Set(int x, int y, uint32_t c, uint8_t a = 255) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    px[size_t(y) * w + x] = c;
    alpha[size_t(y) * w + x] = a;
  }
};

uint32_t Rgb(int r, int g, int b) {
  auto c = [](int v) { return uint32_t(v < 0 ? 0 : v > 255 ? 255 : v); };
  return (c(r) << 16) | (c(g) << 8) | c(b);
}

uint32_t Mix(uint32_t a, uint32_t b, double t) {
  auto ch = [&](int s) { return int(((a >> s) & 255) * (1 - t) + ((b >> s) & 255) * t + 0.5); };
  return Rgb(ch(16), ch(8), ch(0));
}

void Disc(Canvas& c, double cx, double cy, double r, uint32_t col) {
  for (int y = int(cy - r); y <= int(cy + r); ++y)
    for (int x = int(cx - r); x <= int(cx + r); ++x)
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) c.Set(x, y, col);
}

// Day: a sky gradient, a sun and two rows of hills.
Canvas Day() {
  Canvas c(800, 600, 255);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) c.Set(x, y, Mix(Rgb(70, 130, 220), Rgb(200, 225, 250), y / 600.0));
  Disc(c, 620, 130, 60, Rgb(255, 230, 140));
  for (int x = 0; x < 800; ++x) {
    const int h1 = int(380 + 40 * std::sin(x / 90.0));
    const int h2 = int(450 + 30 * std::sin(x / 60.0 + 1.5));
    for (int y = h1; y < 600; ++y) c.Set(x, y, Mix(Rgb(90, 160, 90), Rgb(60, 120, 60), (y - h1) / 220.0));
    for (int y = h2; y < 600; ++y) c.Set(x, y, Mix(Rgb(70, 140, 60), Rgb(40, 90, 40), (y - h2) / 150.0));
  }
  return c;
}

// Night: a dark gradient, a moon and stars placed by a fixed sequence.
Canvas Night() {
  Canvas c(800, 600, 255);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) c.Set(x, y, Mix(Rgb(10, 10, 40), Rgb(40, 40, 90), y / 600.0));
  uint32_t s = 12345;
  for (int i = 0; i < 200; ++i) {
    s = s * 214013 + 2531011;
    const int x = int((s >> 16) % 800);
    s = s * 214013 + 2531011;
    const int y = int((s >> 16) % 420);
    c.Set(x, y, Rgb(255, 255, 230));
  }
  Disc(c, 180, 120, 45, Rgb(240, 240, 210));
  Disc(c, 200, 110, 40, Rgb(25, 25, 60));
  return c;
}

// A figure on a transparent ground: the mask is its alpha, soft at the edge.
Canvas Figure(uint32_t dress, uint32_t hair) {
  Canvas c(300, 500, 0);
  auto blob = [&](double cx, double cy, double rx, double ry, uint32_t col) {
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        const double d = std::sqrt((x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry));
        if (d > 1.0) continue;
        const int a = d > 0.95 ? int((1.0 - d) / 0.05 * 255) : 255;
        const size_t i = size_t(y) * c.w + x;
        if (a >= c.alpha[i]) c.Set(x, y, col, uint8_t(a));
      }
  };
  blob(150, 330, 110, 170, dress);
  blob(150, 120, 70, 80, hair);
  blob(150, 135, 55, 62, Rgb(250, 220, 200));
  blob(128, 130, 6, 9, Rgb(40, 40, 60));
  blob(172, 130, 6, 9, Rgb(40, 40, 60));
  return c;
}

// The snow sheet: for each of the six flake sizes (64 down to 8 pixels, one
// band of rows each) four variants side by side, soft white discs on a
// transparent ground.
Canvas SnowSheet() {
  Canvas c(256, 192, 0);
  const int sizes[6] = {64, 48, 32, 24, 16, 8};
  int top = 0;
  for (int size : sizes) {
    for (int v = 0; v < 4; ++v) {
      const double r = size * (0.30 + 0.04 * v), cx = v * size + size / 2.0, cy = top + size / 2.0;
      for (int y = top; y < top + size; ++y)
        for (int x = v * size; x < (v + 1) * size; ++x) {
          const double d = std::sqrt((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy)) / r;
          if (d < 1.0) c.Set(x, y, Rgb(245, 248, 255), uint8_t(d < 0.5 ? 255 : (1.0 - d) * 2 * 255));
        }
    }
    top += size;
  }
  return c;
}

// The petal sheet: three sizes (32, 16, 8 pixels, one band each) of five
// flutter frames side by side, a pink petal narrowing as it turns.
Canvas PetalSheet() {
  Canvas c(160, 56, 0);
  const int sizes[3] = {32, 16, 8}, tops[3] = {0, 32, 48};
  for (int k = 0; k < 3; ++k)
    for (int f = 0; f < 5; ++f) {
      const double s = sizes[k], cx = f * s + s / 2, cy = tops[k] + s / 2;
      const double rx = s * 0.42 * (1.0 - 0.18 * f), ry = s * 0.30;
      for (int y = tops[k]; y < tops[k] + sizes[k]; ++y)
        for (int x = f * sizes[k]; x < (f + 1) * sizes[k]; ++x) {
          const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry, d = u * u + v * v;
          if (d < 1.0) c.Set(x, y, Mix(Rgb(255, 200, 215), Rgb(240, 150, 180), d), uint8_t(d < 0.7 ? 255 : (1.0 - d) / 0.3 * 255));
        }
    }
  return c;
}

// The sparkle pattern: a soft star whose light is the blue byte.
Canvas Sparkle() {
  Canvas c(64, 64, 255);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const double u = std::fabs(x - 31.5), v = std::fabs(y - 31.5);
      const double glow = std::max(0.0, 1.0 - std::sqrt(u * u + v * v) / 14.0);
      const double ray = std::max(std::max(0.0, 1.0 - u / 2.0) * std::max(0.0, 1.0 - v / 31.0),
                                  std::max(0.0, 1.0 - v / 2.0) * std::max(0.0, 1.0 - u / 31.0));
      const int t = int(255 * std::min(1.0, glow + ray));
      c.Set(x, y, Rgb(t, t, t));
    }
  return c;
}

// Small sprites for the hovering, fish and leaf effects: four kinds side by
// side (glowing motes, leaves) in two rows of frames, 32 x 32 each; and a
// fish sheet of 32 x 16 cells, a fish swimming left then right.
Canvas Sprites() {
  Canvas c(128, 64, 0);
  const uint32_t cols[4] = {Rgb(255, 240, 150), Rgb(150, 230, 120), Rgb(230, 120, 60), Rgb(180, 200, 255)};
  for (int k = 0; k < 4; ++k)
    for (int f = 0; f < 2; ++f)
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
          const double u = (x - 15.5) / (f ? 6.0 : 12.0), v = (y - 15.5) / 7.0, d = u * u + v * v;
          if (d < 1.0) c.Set(k * 32 + x, f * 32 + y, cols[k], uint8_t(d < 0.5 ? 255 : (1.0 - d) * 2 * 255));
        }
  return c;
}

Canvas FishSheet() {
  Canvas c(64, 16, 0);
  for (int side = 0; side < 2; ++side)
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 32; ++x) {
        const double fx = side ? x : 31 - x;  // the head toward the swimming direction
        const double u = (fx - 18) / 12.0, v = (y - 7.5) / 5.5;
        const bool body = u * u + v * v < 1.0;
        const bool tail = fx < 8 && std::fabs(y - 7.5) < (8 - fx) * 0.8;
        if (body || tail) c.Set(side * 32 + x, y, body ? Rgb(250, 140, 40) : Rgb(230, 90, 30));
      }
  return c;
}

// Rain: thin slanted streaks on a transparent ground.
Canvas RainSheet() {
  Canvas c(200, 200, 0);
  uint32_t s = 777;
  for (int i = 0; i < 60; ++i) {
    s = s * 214013 + 2531011;
    const int x0 = int((s >> 16) % 200);
    s = s * 214013 + 2531011;
    const int y0 = int((s >> 16) % 200), len = 12 + int((s >> 8) % 20);
    for (int j = 0; j < len; ++j) c.Set((x0 + j / 4) % 200, (y0 + j) % 200, Rgb(200, 210, 230), uint8_t(120 + j * 4));
  }
  return c;
}

// A tile of clouds: soft white puffs on a transparent sky.
Canvas CloudTile() {
  Canvas c(256, 128, 0);
  const double puffs[6][3] = {{40, 40, 30}, {90, 60, 38}, {150, 30, 26}, {200, 80, 34}, {60, 100, 24}, {230, 20, 20}};
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 256; ++x) {
      double a = 0;
      for (const auto& p : puffs) {
        for (int wx = -1; wx <= 1; ++wx) {
          const double dx = x - p[0] - wx * 256, dy = y - p[1];
          a = std::max(a, 1.0 - std::sqrt(dx * dx + dy * dy) / p[2]);
        }
      }
      if (a > 0) c.Set(x, y, Mix(Rgb(200, 210, 230), Rgb(255, 255, 255), a), uint8_t(std::min(1.0, a * 2) * 255));
    }
  return c;
}

// A waterfall's water: vertical streaks of white and pale blue.
Canvas FallSheet() {
  Canvas c(96, 128, 0);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 96; ++x) {
      const double w = 0.5 + 0.5 * std::sin(x * 0.9 + std::sin(y * 0.05) * 2) * std::sin(x * 0.31 + y * 0.02);
      c.Set(x, y, Mix(Rgb(150, 190, 230), Rgb(255, 255, 255), w), uint8_t(140 + w * 115));
    }
  return c;
}

bool Save(const std::string& dir, const char* name, const Canvas& c, bool with_alpha) {
  return SaveArtPng(dir + "/" + name + ".png", c.w, c.h, c.px.data(), with_alpha ? c.alpha.data() : nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  static const ToolInfo kTool{"zav-demoart", "usage: zav-demoart OUT_DIR\n  paints the demo game's pictures as PNG files\n"};
  if (const int rc = ToolStart(kTool, argc, argv, 1); rc >= 0) return rc;
  const std::string dir = argv[1];
  bool ok = Save(dir, "bg01", Day(), false);
  ok = Save(dir, "bg02", Night(), false) && ok;
  ok = Save(dir, "ch01", Figure(Rgb(200, 80, 110), Rgb(90, 50, 30)), true) && ok;
  ok = Save(dir, "ch02", Figure(Rgb(70, 100, 190), Rgb(30, 30, 40)), true) && ok;
  ok = Save(dir, "ta_eff_snow", SnowSheet(), true) && ok;
  ok = Save(dir, "ta_eff_saku", PetalSheet(), true) && ok;
  ok = Save(dir, "kirakira", Sparkle(), false) && ok;
  ok = Save(dir, "sprites", Sprites(), true) && ok;
  ok = Save(dir, "fish", FishSheet(), true) && ok;
  ok = Save(dir, "rain", RainSheet(), true) && ok;
  ok = Save(dir, "clouds", CloudTile(), true) && ok;
  ok = Save(dir, "fall", FallSheet(), true) && ok;
  ok = PaintMenuButtons(dir) && ok;
  ok = PaintWindowParts(dir) && ok;
  ok = PaintStoryPictures(dir) && ok;
  ok = PaintSystemParts(dir) && ok;
  ok = PaintPlayArt(dir) && ok;
  ok = PaintNameArt(dir) && ok;
  ok = PaintLoadSaveArt(dir) && ok;
  ok = PaintCardArt(dir) && ok;
  ok = PaintExtrasArt(dir) && ok;
  ok = PaintMusicRoomArt(dir) && ok;
  ok = PaintChartArt(dir) && ok;
  ok = PaintSelectArt(dir) && ok;
  ok = PaintRecordsArt(dir) && ok;
  ok = PaintShowcaseArt(dir) && ok;
  return ok ? 0 : 1;
}
