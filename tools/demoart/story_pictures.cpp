/*
 * Paints the window and cursor pixel by pixel into an Image and computes the voice sample by
 * sample, then hands the finished buffers to the save functions. RoundRect's signed distance,
 * negative inside, picks rim or body and fades the edge. Set overwrites and doesn't blend, so
 * colour and opacity must both be settled before it is called.
 */
#include "story_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "art_file.h"
#include "writers/sound_writer.h"
#include "writers/special_font_sheet.h"

namespace {

struct Image {
  int w, h;
  std::vector<uint32_t> px;
  std::vector<uint8_t> alpha;
  // px has to stay declared before alpha, whose size is read from it.
  Image(int width, int height) : w(width), h(height), px(size_t(width) * height, 0), alpha(px.size(), 0) {}
  void Set(int x, int y, uint32_t c, double a) {
    if (x < 0 || y < 0 || x >= w || y >= h || a <= 0) return;
    px[size_t(y) * w + x] = c;
    alpha[size_t(y) * w + x] = uint8_t(std::clamp(a, 0.0, 1.0) * 255 + 0.5);
  }
};

// Rounds and clamps each channel before packing, so 255.4 gives 255 and -3 gives 0.
uint32_t Rgb(double r, double g, double b) {
  auto c = [](double v) { return uint32_t(std::clamp(int(v + 0.5), 0, 255)); };
  return c(r) << 16 | c(g) << 8 | c(b);
}

// Signed distance to a rounded rectangle of half sizes (hw, hh), radius r.
double RoundRect(double x, double y, double hw, double hh, double r) {
  // At the centre of the 560 x 200 panel with radius 16, qx is -263 and qy -83, so the result is
  // -83 - 16 = -99, the depth to the nearer edge.
  const double qx = std::fabs(x) - (hw - r), qy = std::fabs(y) - (hh - r);
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}

// A translucent night-blue panel with a pale rim, lighter at the top.
Image Panel(int w, int h, double radius, double body) {
  Image im(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double d = RoundRect(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0, w / 2.0 - 1, h / 2.0 - 1, radius);
      if (d > 1) continue;
      const double t = double(y) / h;
      // Peaks at d = -2; the 0.3 threshold makes a rim about two pixels wide, from d = -3.05 to
      // -0.95.
      const double edge = std::clamp(1 - std::fabs(d + 2) / 1.5, 0.0, 1.0);
      const uint32_t c = edge > 0.3 ? Rgb(190, 210, 255) : Rgb(20 + 20 * (1 - t), 30 + 24 * (1 - t), 70 + 30 * (1 - t));
      const double a = edge > 0.3 ? 0.9 : body;
      im.Set(x, y, c, a * std::clamp(1 - d, 0.0, 1.0));
    }
  return im;
}

// The choice cursor: a glowing bar whose light swells and fades over 8
// cells, stacked from the top.
Image ChoiceCursor() {
  constexpr int kW = 480, kH = 32, kCells = 8;
  Image im(kW, kH * kCells);
  for (int i = 0; i < kCells; ++i) {
    // Starts at 0.55, reaches 0.8 in cell 2 and 0.3 in cell 6; a ninth cell would equal the first,
    // so the cycle repeats without a jump.
    const double glow = 0.55 + 0.25 * std::sin(i * 2 * M_PI / kCells);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const double d = RoundRect(x + 0.5 - kW / 2.0, y + 0.5 - kH / 2.0, kW / 2.0 - 1, kH / 2.0 - 1, 10);
        if (d > 1) continue;
        const double rim = std::clamp(1 - std::fabs(d + 1.5), 0.0, 1.0);
        const uint32_t c = rim > 0.2 ? Rgb(255, 240, 190) : Rgb(120 * glow + 60, 150 * glow + 60, 255);
        im.Set(x, i * kH + y, c, (rim > 0.2 ? 0.95 : glow * 0.7) * std::clamp(1 - d, 0.0, 1.0));
      }
  }
  return im;
}

bool Save(const std::string& dir, const char* name, const Image& im) {
  return SaveArtPng(dir + "/" + name + ".png", im.w, im.h, im.px.data(), im.alpha.data());
}

// A short phrase of five sung notes with soft starts and ends.
bool SaveVoice(const std::string& dir) {
  constexpr int kRate = 22050;
  const double notes[] = {392.0, 440.0, 523.3, 440.0, 587.3};
  SoundPcm pcm;
  pcm.channels = 1;
  pcm.samplesPerSecond = kRate;
  pcm.bitsPerSample = 16;
  const int perNote = kRate / 4;
  for (double hz : notes)
    for (int i = 0; i < perNote; ++i) {
      // Rises over 600 samples and falls over the last 1500, so each note starts at zero and ends
      // near it, which avoids a click where the next one restarts its phase.
      const double env = std::min({1.0, i / 600.0, (perNote - i) / 1500.0});
      const double s = std::sin(2 * M_PI * hz * i / kRate) * 0.7 + std::sin(4 * M_PI * hz * i / kRate) * 0.2;
      // The two sines add up to at most 0.9, so the peak stays within 10800 and fits 16 bits.
      const int v = int(s * env * 12000);
      pcm.bytes.push_back(uint8_t(v & 0xFF));
      pcm.bytes.push_back(uint8_t((v >> 8) & 0xFF));
    }
  return SaveArtFile(dir + "/gd0001.vaw", VawImage(pcm, '0'));
}

}  // namespace

bool PaintStoryPictures(const std::string& dir) {
  bool ok = Save(dir, "ta_win_select", Panel(560, 200, 16, 0.78));
  ok = Save(dir, "ta_select01", ChoiceCursor()) && ok;
  int w = 0, h = 0;
  const std::vector<uint32_t> sheet = PaintSpecialFontSheet(2, &w, &h);
  ok = SaveArtPng(dir + "/spfont24.png", w, h, sheet.data(), nullptr) && ok;
  return SaveVoice(dir) && ok;
}
