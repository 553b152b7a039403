#include "name_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "host/host_font.h"
#include "host/host_text.h"
#include "writers/png_io.h"

namespace {

struct Rgb {
  double r, g, b;
};

Rgb Lerp(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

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
    const Rgb m = Lerp(under, c, out > 0 ? a / out : 1);
    auto ch = [](double v) { return uint32_t(std::clamp(int(v + 0.5), 0, 255)); };
    px[i] = ch(m.r) << 16 | ch(m.g) << 8 | ch(m.b);
    alpha[i] = uint8_t(std::clamp(int(out * 255 + 0.5), 0, 255));
  }
  bool Save(const std::string& dir, const char* name) const {
    const std::string path = dir + "/" + name + ".png";
    if (WritePngXrgb(path, w, h, px.data(), w, alpha.data(), w)) return true;
    std::fprintf(stderr, "zav-demoart: cannot write %s\n", path.c_str());
    return false;
  }
};

double RoundRect(double x, double y, double hw, double hh, double r) {
  const double qx = std::fabs(x) - (hw - r), qy = std::fabs(y) - (hh - r);
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}

double Soft(double d) { return std::clamp(0.5 - d, 0.0, 1.0); }

// Text coverage drawn at twice the size and averaged, centred at (cx, cy).
void Text(Sheet& s, const char* utf8, int size, double cx, double cy, Rgb ink) {
  auto font = CHostFont::Create(SjisLiteral("ＭＳ ゴシック"), size * 2, 0, 700, false);
  if (!font) return;
  const std::string text = HostUtf8ToSjis(utf8);
  const int len = static_cast<int>(text.size());
  int tw = 0, th = 0;
  font->Measure(text.c_str(), len, &tw, &th);
  const int bw = tw + 4, bh = th + 4;
  std::vector<uint8_t> big(size_t(bw) * bh, 0);
  font->Draw8(big.data(), bw, bh, bw, 2, 2, text.c_str(), len, 255);
  const int x0 = int(cx - bw / 4.0), y0 = int(cy - bh / 4.0);
  for (int y = 0; y < bh / 2; ++y)
    for (int x = 0; x < bw / 2; ++x) {
      const size_t b = size_t(2 * y) * bw + 2 * x;
      s.Put(x0 + x, y0 + y, ink, (big[b] + big[b + 1] + big[b + bw] + big[b + bw + 1]) / (4.0 * 255));
    }
}

// The dialog: a dark plate, the question, and a box for each name with its
// label; the box of the name being typed is lit.
bool Dialog(const std::string& dir, const char* name, int lit) {
  const int w = 400, h = 200;
  Sheet s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double d = RoundRect(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0, w / 2.0 - 2, h / 2.0 - 2, 16);
      Rgb c = Lerp(Rgb{44, 52, 100}, Rgb{18, 20, 46}, y / double(h));
      if (d > -4) c = {220, 190, 120};
      s.Put(x, y, c, Soft(d) * 0.95);
    }
  Text(s, "お名前を入力してください", 22, w / 2.0, 34, {255, 236, 170});
  const char* labels[2] = {"姓", "名"};
  for (int k = 0; k < 2; ++k) {
    const double bx = 40 + k * 170, by = 80, bw = 150, bh = 40;
    for (int y = int(by); y < int(by + bh); ++y)
      for (int x = int(bx); x < int(bx + bw); ++x) {
        const double d = RoundRect(x + 0.5 - (bx + bw / 2), y + 0.5 - (by + bh / 2), bw / 2, bh / 2, 6);
        Rgb c = k == lit ? Rgb{12, 14, 30} : Rgb{36, 40, 70};
        if (d > -2) c = k == lit ? Rgb{255, 220, 120} : Rgb{110, 110, 140};
        s.Put(x, y, c, Soft(d));
      }
    Text(s, labels[k], 16, bx + bw / 2, by + bh + 14, k == lit ? Rgb{255, 220, 120} : Rgb{150, 150, 170});
  }
  return s.Save(dir, name);
}

// A button of four looks side by side (normal, over, pressed, inactive).
bool Button(const std::string& dir, const char* name, const char* label, Rgb base) {
  const int w = 120, h = 40;
  Sheet s(w * 4, h);
  const Rgb looks[4] = {base, Lerp(base, {255, 240, 200}, 0.35), Lerp(base, {0, 0, 0}, 0.3), {110, 110, 116}};
  for (int k = 0; k < 4; ++k) {
    const int press = k == 2 ? 2 : 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const double cx = x + 0.5 - w / 2.0, cy = y + 0.5 - h / 2.0 - press;
        const double d = RoundRect(cx, cy, w / 2.0 - 3, h / 2.0 - 3, 10);
        Rgb c = Lerp(Lerp(looks[k], {255, 255, 255}, 0.25), Lerp(looks[k], {0, 0, 0}, 0.35), (cy + h / 2.0) / h);
        if (d > -2.5) c = Lerp(c, {250, 235, 190}, k == 3 ? 0.2 : 0.7);
        s.Put(k * w + x, y, c, Soft(d));
      }
    Text(s, label, h / 2, k * w + w / 2.0, h / 2.0 + press, k == 3 ? Rgb{170, 170, 170} : Rgb{255, 255, 255});
  }
  return s.Save(dir, name);
}

}  // namespace

bool PaintNameArt(const std::string& dir) {
  bool ok = Dialog(dir, "ta_sei_dialog", 0);
  ok = Dialog(dir, "ta_mei_dialog", 1) && ok;
  ok = Button(dir, "ta_name_ok", "決定", {60, 120, 70}) && ok;
  ok = Button(dir, "ta_name_cancel", "戻る", {110, 70, 60}) && ok;
  return ok;
}
