#include "writers/special_font_sheet.h"

#include <cmath>

namespace {

struct Sheet {
  int w, h, cw;
  std::vector<uint32_t> px;
  void Set(int cell, int x, int y) {
    if (x < 0 || y < 0 || x >= cw || y >= h) return;
    px[static_cast<size_t>(y) * w + (cell - 1) * cw + x] = 0xFFFFFF;
  }
  template <class F>
  void Shape(int cell, F&& inside) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < cw; ++x)
        if (inside(x + 0.5, y + 0.5)) Set(cell, x, y);
  }
};

double Sq(double v) { return v * v; }

}  // namespace

std::vector<uint32_t> PaintSpecialFontSheet(int textMode, int* w, int* h) {
  Sheet s;
  s.cw = 24 * textMode + 2;
  s.w = 20 * s.cw;
  s.h = 48;
  s.px.assign(static_cast<size_t>(s.w) * s.h, 0);
  const double cx = (s.cw - 2) / 2.0;  // the glyph's own cell, without the 2-pixel overlap
  const double k = (s.cw - 2) / 48.0;  // horizontal scale (1, or 1/2 in single-byte mode)

  // 1: three dots on the middle line.
  s.Shape(1, [&](double x, double y) {
    for (int i = 0; i < 3; ++i)
      if (Sq((x - (8 + 16 * i) * k) / k) + Sq(y - 26) <= 9) return true;
    return false;
  });
  // 2-4: a bar; the start begins inside its cell, the end stops inside it,
  // and the middle runs through the 2-pixel overlap into the next cell.
  s.Shape(2, [&](double x, double y) { return y >= 22 && y < 26 && x >= 4 * k; });
  s.Shape(3, [&](double x, double y) { return y >= 22 && y < 26 && x >= 0; });
  s.Shape(4, [&](double x, double y) { return y >= 22 && y < 26 && x < s.cw - 2 - 4 * k; });
  // 5: heart.
  s.Shape(5, [&](double x, double y) {
    const double u = (x - cx) / (18 * k), v = (26 - y) / 18;
    return std::pow(u * u + v * v - 1, 3) - u * u * v * v * v <= 0;
  });
  // 6: sweat drop: a disc with a point above it.
  s.Shape(6, [&](double x, double y) {
    const double u = (x - cx) / k;
    if (Sq(u) + Sq(y - 30) <= 100) return true;
    return y >= 10 && y < 30 && std::fabs(u) <= (y - 10) / 2;
  });
  // 7: anger mark: four bent strokes around a centre.
  s.Shape(7, [&](double x, double y) {
    const double u = std::fabs((x - cx) / k), v = std::fabs(y - 24);
    const bool ring = u >= 6 && u <= 18 && v >= 6 && v <= 18;
    return ring && (std::fabs(u - 8) < 2.5 || std::fabs(v - 8) < 2.5);
  });
  // 8: foot print: a sole and four toes.
  s.Shape(8, [&](double x, double y) {
    const double u = (x - cx) / k;
    if (Sq(u / 9) + Sq((y - 30) / 13) <= 1) return true;
    const double toes[4][2] = {{-9, 12}, {-3, 9}, {3, 9}, {9, 12}};
    for (const auto& t : toes)
      if (Sq(u - t[0]) + Sq(y - t[1]) <= 9) return true;
    return false;
  });
  // 9: cat face: a round head with two ears, eyes left open.
  s.Shape(9, [&](double x, double y) {
    const double u = (x - cx) / k;
    const bool head = Sq(u) + Sq(y - 28) <= 256;
    const bool ears = y >= 6 && y < 20 && (std::fabs(u + 10) <= (y - 6) * 0.5 || std::fabs(u - 10) <= (y - 6) * 0.5);
    const bool eyes = Sq(std::fabs(u) - 6) + Sq(y - 26) <= 6;
    return (head || ears) && !eyes;
  });
  // 10: breath: three puffs rising to the right.
  s.Shape(10, [&](double x, double y) {
    const double u = (x - cx) / k;
    return Sq(u + 8) + Sq(y - 32) <= 36 || Sq(u) + Sq(y - 24) <= 25 || Sq(u + -9) + Sq(y - 16) <= 16;
  });
  // 11: rose: rings of a bloom on a stem.
  s.Shape(11, [&](double x, double y) {
    const double u = (x - cx) / k;
    const double r = std::sqrt(Sq(u) + Sq(y - 18));
    if (r <= 13 && std::fmod(r + std::atan2(y - 18, u) * 1.5 + 20, 5) < 3) return true;
    return std::fabs(u) < 1.5 && y > 30 && y < 46;
  });
  *w = s.w;
  *h = s.h;
  return s.px;
}
