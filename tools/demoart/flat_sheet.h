// A picture painted pixel by pixel in packed 0xRRGGBB with an alpha plane,
// and the labels written on it, for the painters of the screens' flat parts
// (the load and save screens, the system menu and configuration).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "menu_buttons.h"
#include "art_file.h"

namespace flatart {

inline uint32_t Rgb(int r, int g, int b) {
  auto c = [](int v) { return uint32_t(std::clamp(v, 0, 255)); };
  return (c(r) << 16) | (c(g) << 8) | c(b);
}

inline uint32_t Mix(uint32_t a, uint32_t b, double t) {
  auto ch = [&](int s) { return int(((a >> s) & 255) * (1 - t) + ((b >> s) & 255) * t + 0.5); };
  return Rgb(ch(16), ch(8), ch(0));
}

struct Sheet {
  int w, h;
  std::vector<uint32_t> px;
  std::vector<uint8_t> alpha;
  Sheet(int width, int height, uint8_t a) : w(width), h(height), px(size_t(width) * height), alpha(px.size(), a) {}
  bool Save(const std::string& path) const {
    return SaveArtPng(path, w, h, px.data(), alpha.data());
  }
  // Text of the given size centred in the box (x, y, bw, bh): blended into
  // the picture, or (set_alpha) put in the ink with the label's coverage
  // raising the alpha.
  void Text(const char* utf8, int x, int y, int bw, int bh, int size, uint32_t ink, bool set_alpha = false) {
    const std::vector<uint8_t> m = LabelMask(utf8, bw + 18, bh, 0, size);
    for (int j = 0; j < bh; ++j)
      for (int i = 0; i < bw; ++i) {
        const int a = m[size_t(j) * (bw + 18) + i];
        const int px_x = x + i, px_y = y + j;
        if (a == 0 || px_x < 0 || px_y < 0 || px_x >= w || px_y >= h) continue;
        const size_t at = size_t(px_y) * w + px_x;
        if (set_alpha) {
          px[at] = ink;
          alpha[at] = uint8_t(std::max<int>(alpha[at], a));
        } else {
          px[at] = Mix(px[at], ink, a / 255.0);
        }
      }
  }
};

}  // namespace flatart
