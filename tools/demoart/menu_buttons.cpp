#include "menu_buttons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "host/host_font.h"
#include "host/host_text.h"
#include "art_file.h"

namespace {

constexpr int kLooks = 4;

struct Rgbf {
  double r, g, b;
};

Rgbf Lerp(Rgbf a, Rgbf b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

uint32_t Pack(Rgbf c) {
  auto ch = [](double v) { return uint32_t(std::clamp(int(v + 0.5), 0, 255)); };
  return (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

// Signed distance to a rounded rectangle of half sizes (hw, hh), radius r.
double RoundRect(double x, double y, double hw, double hh, double r) {
  const double qx = std::fabs(x) - (hw - r), qy = std::fabs(y) - (hh - r);
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}

// 1 inside the icon, 0 outside, soft over about a pixel. (u, v) from the
// icon's centre, in pixels; size about 26.
double Icon(int kind, double u, double v) {
  auto soft = [](double d) { return std::clamp(0.5 - d, 0.0, 1.0); };
  switch (kind) {
    case 0: {  // start: a triangle pointing right
      const double d1 = -u - 9, d2 = (u * 0.5 + v * 0.866) - 7.8, d3 = (u * 0.5 - v * 0.866) - 7.8;
      return soft(std::max({d1, d2, d3}));
    }
    case 1: {  // load: an open book, two pages with a spine
      const double left = RoundRect(u + 6.5, v, 6, 9, 1.5), right = RoundRect(u - 6.5, v, 6, 9, 1.5);
      const double line = std::max(std::fabs(v + 3) - 0.8, std::fabs(std::fabs(u) - 6.5) - 3.5);
      const double line2 = std::max(std::fabs(v - 2) - 0.8, std::fabs(std::fabs(u) - 6.5) - 3.5);
      return soft(std::min(left, right)) * (1.0 - 0.6 * soft(std::min(line, line2)));
    }
    case 2: {  // settings: a cog
      const double r = std::sqrt(u * u + v * v), a = std::atan2(v, u);
      const double teeth = 9.5 + 2.5 * std::clamp(std::cos(a * 8) * 3, -1.0, 1.0);
      return soft(r - teeth) * (1.0 - soft(r - 4.0));
    }
    default: {  // quit: a cross
      const double d1 = std::fabs(u - v) / 1.414 - 2.2, d2 = std::fabs(u + v) / 1.414 - 2.2;
      return soft(std::max(std::min(d1, d2), std::max(std::fabs(u), std::fabs(v)) - 9));
    }
  }
}

// The label's coverage (0..255) on a kW x kH button, drawn at twice the
// size and averaged over 2 x 2 pixels for smooth edges; centred in the part
// right of left (the icon's room).
std::vector<uint8_t> Label(const char* utf8, int kW, int kH, int left, int size) {
  std::vector<uint8_t> out(size_t(kW) * kH, 0);
  auto font = CHostFont::Create(SjisLiteral("ＭＳ ゴシック"), size * 2, 0, 700, false);
  if (!font) return out;
  const char* text = SjisLiteral(utf8);
  const int len = static_cast<int>(std::strlen(text));
  int tw = 0, th = 0;
  font->Measure(text, len, &tw, &th);
  std::vector<uint8_t> big(size_t(kW) * 2 * kH * 2, 0);
  font->Draw8(big.data(), kW * 2, kH * 2, kW * 2, 2 * left + (2 * (kW - left - 18) - tw) / 2, (kH * 2 - th) / 2, text, len,
              255);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const size_t b = size_t(2 * y) * kW * 2 + 2 * x;
      out[size_t(y) * kW + x] = uint8_t((big[b] + big[b + 1] + big[b + kW * 2] + big[b + kW * 2 + 1]) / 4);
    }
  return out;
}

}  // namespace

std::vector<uint8_t> LabelMask(const char* utf8, int width, int height, int left, int size) {
  return Label(utf8, width, height, left, size);
}

bool PaintButtonSheet(const std::string& path, const ButtonArt& art) {
  const int kW = art.width, kH = art.height;
  const int index = art.icon;
  const std::vector<uint8_t> label = Label(art.label, kW, kH, index >= 0 ? 62 : 18, art.fontSize);
  const int w = kW * kLooks, h = kH;
  std::vector<uint32_t> px(size_t(w) * h);
  std::vector<uint8_t> alpha(px.size());
  // Per look: plate top and bottom colours, rim, icon, and a press offset.
  struct Look {
    Rgbf top, bottom, rim, icon;
    double glow;
    int press;
  } looks[kLooks] = {
      {{88, 112, 168}, {38, 52, 96}, {200, 210, 235}, {240, 244, 255}, 0.0, 0},
      {{128, 156, 220}, {58, 80, 150}, {255, 222, 140}, {255, 250, 225}, 0.5, 0},
      {{40, 56, 104}, {70, 92, 150}, {255, 200, 110}, {255, 236, 190}, 0.2, 2},
      {{110, 110, 116}, {72, 72, 78}, {150, 150, 156}, {170, 170, 176}, 0.0, 0},
  };
  for (int k = 0; k < kLooks; ++k) {
    // A selected radio keeps the pointer-over colours in every look.
    const Look& L = art.selected && k != 3 ? looks[1] : looks[k];
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < kW; ++x) {
        const double cx = x + 0.5 - kW / 2.0, cy = y + 0.5 - kH / 2.0 - L.press;
        const double radius = std::min(14.0, kH / 2.0 - 5);
        const double d = RoundRect(cx, cy, kW / 2.0 - 3, kH / 2.0 - 4, radius);
        const size_t at = size_t(y) * w + k * kW + x;
        const double cover = std::clamp(0.5 - d, 0.0, 1.0);
        // A soft shadow below the plate (not under the pressed look).
        const double shadow = L.press ? 0.0 : std::clamp(0.5 - RoundRect(cx, cy - 3, kW / 2.0 - 3, kH / 2.0 - 4, radius), 0.0, 1.0) * 0.45;
        const double a = std::max(cover, shadow);
        if (a <= 0) continue;
        Rgbf c = Lerp(L.top, L.bottom, std::clamp((cy + kH / 2.0) / kH, 0.0, 1.0));
        // A highlight band on the upper half.
        if (cy < -2) c = Lerp(c, {255, 255, 255}, 0.18 * (1.0 - (cy + kH / 2.0) / (kH / 2.0)));
        // The rim: two pixels inside the edge.
        if (d > -2.2) c = Lerp(c, L.rim, std::clamp((d + 2.2) / 1.2, 0.0, 1.0));
        if (L.glow > 0 && d > -6) c = Lerp(c, L.rim, L.glow * std::clamp((d + 6) / 4, 0.0, 1.0) * 0.5);
        // The icon at the left, and three bars as the button's label.
        const double ic = index >= 0 ? Icon(index, cx + kW / 2.0 - 34, cy) : 0.0;
        if (ic > 0) c = Lerp(c, L.icon, ic);
        // The label, with a dark edge one pixel below it.
        const double under = y > 0 ? label[size_t(y - 1 - L.press < 0 ? 0 : y - 1 - L.press) * kW + x] / 255.0 : 0;
        const int ly = y - L.press;
        const double ink = ly >= 0 && ly < kH ? label[size_t(ly) * kW + x] / 255.0 : 0;
        if (under > 0) c = Lerp(c, {20, 24, 48}, 0.6 * under);
        if (ink > 0) c = Lerp(c, L.icon, ink);
        px[at] = cover > 0 ? Pack(c) : 0;
        alpha[at] = uint8_t(std::clamp(int(a * 255 + 0.5), 0, 255));
      }
  }
  return SaveArtPng(path, w, h, px.data(), alpha.data());
}

bool PaintMenuButtons(const std::string& dir) {
  static const char* const kLabels[4] = {"はじめから", "つづきから", "せってい", "おわる"};
  bool ok = true;
  for (int i = 0; i < 4; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "/ta_menu%d.png", i + 1);
    ok = PaintButtonSheet(dir + name, {220, 52, kLabels[i], i, 22}) && ok;
  }
  return ok;
}
