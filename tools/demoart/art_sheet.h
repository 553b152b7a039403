// The painting surface the demo's art is drawn on: colours, a sheet with
// its own alpha that is blended over, and the soft rounded-rectangle edge.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "art_file.h"

namespace demoart {

struct Rgb {
  double r, g, b;
};

inline Rgb Lerp(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

inline uint32_t Pack(Rgb c) {
  auto ch = [](double v) { return uint32_t(std::clamp(int(v + 0.5), 0, 255)); };
  return (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

struct Sheet {
  int w, h;
  std::vector<uint32_t> px;
  std::vector<uint8_t> alpha;
  Sheet(int width, int height) : w(width), h(height), px(size_t(width) * height), alpha(px.size(), 0) {}
  void Put(int x, int y, Rgb c, double a) {
    if (x < 0 || y < 0 || x >= w || y >= h || a <= 0) return;
    const size_t i = size_t(y) * w + x;
    const double old = alpha[i] / 255.0;
    const double out = a + old * (1 - a);
    const Rgb under{double((px[i] >> 16) & 255), double((px[i] >> 8) & 255), double(px[i] & 255)};
    px[i] = Pack(Lerp(under, c, out > 0 ? a / out : 1));
    alpha[i] = uint8_t(std::clamp(int(out * 255 + 0.5), 0, 255));
  }
  bool Save(const std::string& dir, const char* name) const {
    return SaveArtPng(dir + "/" + name + ".png", w, h, px.data(), alpha.data());
  }
};

inline double RoundRect(double x, double y, double hw, double hh, double r) {
  const double qx = std::fabs(x) - (hw - r), qy = std::fabs(y) - (hh - r);
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}

inline double Soft(double d) { return std::clamp(0.5 - d, 0.0, 1.0); }

// How a rounded plate looks: a vertical gradient from top to bottom (taken
// at the tops of the pixels, or at their centres) inside a rim rimWidth wide;
// its edge inset from its box, its corners of the radius; its coverage
// scaled by alpha, the rim's too unless solidRim.
struct PlateLook {
  Rgb top, bottom, rim;
  double inset, radius, rimWidth, alpha = 1;
  bool solidRim = false, centredGradient = false;
};

// The plate filling the box of w x h at (x0, y0) of the sheet.
inline void PaintPlate(Sheet& s, int x0, int y0, int w, int h, const PlateLook& look) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double d =
          RoundRect(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0, w / 2.0 - look.inset, h / 2.0 - look.inset, look.radius);
      const bool rim = d > -look.rimWidth;
      const double at = y + (look.centredGradient ? 0.5 : 0.0);
      s.Put(x0 + x, y0 + y, rim ? look.rim : Lerp(look.top, look.bottom, at / double(h)),
            Soft(d) * (look.solidRim && rim ? 1.0 : look.alpha));
    }
}

// A sheet of w x h that is one plate.
inline Sheet PlateSheet(int w, int h, const PlateLook& look) {
  Sheet s(w, h);
  PaintPlate(s, 0, 0, w, h, look);
  return s;
}

}  // namespace demoart
