// The painting surface the demo's art is drawn on: colours, a sheet with
// its own alpha that is blended over, and the soft rounded-rectangle edge.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "writers/png_io.h"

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
    const std::string path = dir + "/" + name + ".png";
    if (WritePngXrgb(path, w, h, px.data(), w, alpha.data(), w)) return true;
    std::fprintf(stderr, "zav-demoart: cannot write %s\n", path.c_str());
    return false;
  }
};

inline double RoundRect(double x, double y, double hw, double hh, double r) {
  const double qx = std::fabs(x) - (hw - r), qy = std::fabs(y) - (hh - r);
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}

inline double Soft(double d) { return std::clamp(0.5 - d, 0.0, 1.0); }

}  // namespace demoart
