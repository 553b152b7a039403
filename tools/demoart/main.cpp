// zav-demoart OUT_DIR: paints the demo game's pictures as PNG files (drawn
// here from simple shapes, so the demo carries no artwork of unknown origin).
// The demo build turns them into picture files.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "menu_buttons.h"
#include "writers/png_io.h"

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

bool Save(const std::string& dir, const char* name, const Canvas& c, bool with_alpha) {
  const std::string path = dir + "/" + name + ".png";
  if (WritePngXrgb(path, c.w, c.h, c.px.data(), c.w, with_alpha ? c.alpha.data() : nullptr, c.w)) return true;
  std::fprintf(stderr, "zav-demoart: cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zav-demoart OUT_DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  bool ok = Save(dir, "bg01", Day(), false);
  ok = Save(dir, "bg02", Night(), false) && ok;
  ok = Save(dir, "ch01", Figure(Rgb(200, 80, 110), Rgb(90, 50, 30)), true) && ok;
  ok = Save(dir, "ch02", Figure(Rgb(70, 100, 190), Rgb(30, 30, 40)), true) && ok;
  ok = Save(dir, "ta_eff_snow", SnowSheet(), true) && ok;
  ok = PaintMenuButtons(dir) && ok;
  return ok ? 0 : 1;
}
