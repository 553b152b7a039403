#include "effects/motion/effect_hamon.h"

#include <algorithm>
#include <cmath>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/effect_ease.h"
#include "effects/effect_picture.h"
#include "effects/motion/motion_draw.h"

namespace {

// The colour of a picture at a screen point, the picture standing at
// (px, py); black outside it.
inline uint32_t Sample(const CPicture& pic, int64_t x, int64_t y) {
  if (x < 0 || y < 0 || x >= pic.width || y >= pic.height) return 0;
  return pic.pixels[static_cast<size_t>(y) * pic.width + static_cast<size_t>(x)];
}

bool Drawable(const CPicture* p) { return PictureHasPixels32(p) && p->width >= 1 && p->height >= 1; }

}  // namespace

CEffectHamon::CEffectHamon(CEffectControl* control) : CCommonEffect(control) {
  const double w = ScreenWidth, h = ScreenHeight;
  byDistance_.assign(static_cast<size_t>(std::sqrt(w * w + h * h) + 1), 0);
}

// Parameter k in word 28 + k: 1 frames, 2 layer cross-faded in (-1 none), 3/4
// centre, 5 amplitude, 6 wavelength, 7 front speed, 8 phase speed, 9 decay,
// 10 kept, 11 part of the table key, 12 first cross-fade frame, 13 band
// width, 14/15 time easing, 16 source from the work screen, 17 cross-fade
// to the work screen, 18-32 kept.
int CEffectHamon::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 32);
  const int32_t other = p.Get(2, 0);
  // The other layer's number picks a record and a picture.
  if (other < -1 || other >= CEffectControl::kLayers) return 0;
  auto put = [&](int k, int32_t fallback) { r[28 + k] = p.Get(k, fallback); };
  put(1, 20);
  r[30] = other;
  put(3, ScreenWidth / 2);
  put(4, ScreenHeight / 2);
  put(5, 20);
  r[34] = std::max(p.Get(6, 30), 1);
  r[35] = std::max(p.Get(7, 10), 1);
  put(8, 8);
  r[37] = std::clamp(p.Get(9, 100), 0, 100);
  r[38] = std::max(p.Get(10, 100), 1);
  r[39] = std::clamp(p.Get(11, 0), 0, std::max(ScreenHeight - 1, 0));
  put(12, 0);
  put(13, 100);
  for (int k = 14; k <= 32; ++k) put(k, 0);
  Start(r, kNumber, r[29]);
  if (!valid_ || keyX_ != r[31] || keyY_ != r[32] || keyRow_ != r[39]) BuildPixelTable(r[31], r[32]);
  keyRow_ = r[39];
  return 1;
}

int CEffectHamon::CheckRecord(EffectLayer& r, int) { return r[30] >= -1 && r[30] < CEffectControl::kLayers ? 1 : 0; }

void CEffectHamon::ReSetParam(EffectLayer& r, int layer) { SetParam(r, 32, &r[29], layer); }
int CEffectHamon::CheckPut(EffectLayer&, int) { return 0; }

void CEffectHamon::BuildPixelTable(int64_t cx, int64_t cy) {
  const int w = ScreenWidth, h = ScreenHeight;
  pixels_.resize(static_cast<size_t>(w) * h);
  const int64_t last = static_cast<int64_t>(byDistance_.size()) - 1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = static_cast<double>(x - cx), dy = static_cast<double>(y - cy);
      const double d = std::sqrt(std::max(dx * dx + dy * dy, 1.0));
      PixelRing& p = pixels_[static_cast<size_t>(y) * w + x];
      p.ux = static_cast<int16_t>(dx * 256 / d + 0.5);
      p.uy = static_cast<int16_t>(dy * 256 / d + 0.5);
      p.distance = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(std::min(d + 0.5, 1e15)), 1, std::max<int64_t>(last, 1)));
    }
  keyX_ = cx;
  keyY_ = cy;
  valid_ = true;
  ++builds_;
}

void CEffectHamon::Print(EffectLayer& r, int layer) {
  const int w = ScreenWidth, h = ScreenHeight;
  if (w < 32 || h < 32 || !ScreenPixels) return;
  if (!valid_ || keyX_ != r[31] || keyY_ != r[32]) BuildPixelTable(r[31], r[32]);
  auto p = [&](int k) { return r[28 + k]; };
  const int64_t total = r[kLayerTotal];
  const int64_t u = EffectEase(static_cast<int32_t>(std::min<int64_t>(r[kLayerFrame], total)), p(1), 0, p(1), p(15), p(14));
  const double v = std::max(0.0, p(5) - p(9) * 0.01 * static_cast<double>(u));
  const int64_t front = int64_t{p(7)} * u;
  const int64_t band = p(13), wave = std::max(p(6), 1);
  for (size_t j = 0; j < byDistance_.size(); ++j) {
    const int64_t i = front - static_cast<int64_t>(j);
    int32_t m = 0;
    if (i >= 0 && i < band + 10) {
      const double envelope = i <= 9 ? static_cast<double>(i) * v / 10 : static_cast<double>(band + 10 - i) * v / static_cast<double>(band);
      const int64_t phase = (static_cast<int64_t>(j) - int64_t{p(8)} * u) % wave;
      const double shift = std::cos(static_cast<double>(phase) * 6.28318 / static_cast<double>(wave)) * envelope + 0.5;
      // 8.8 in 16 bits: a displacement of more than 127 pixels is held there.
      m = std::clamp(TruncToInt(shift), -127, 127) * 256;
    }
    byDistance_[j] = m;
  }

  CEffectControl& c = *control_;
  CPicture* source = p(16) != 0 ? c.GetWorkScreenPicture() : (r[kLayerPicture] == -1 ? nullptr : c.GetLayerPicture(layer));
  const int other = std::clamp(p(2), -1, CEffectControl::kLayers - 1);
  CPicture* faded = other == -1 ? source : (p(17) != 0 ? c.GetWorkScreenPicture() : c.GetLayerPicture(other));
  if (!Drawable(source) || !Drawable(faded)) return;
  const int64_t sx = LayerX(r), sy = LayerY(r);
  const int64_t fx = other == -1 ? sx : LayerX(c.layers[other]), fy = other == -1 ? sy : LayerY(c.layers[other]);

  uint32_t a = 256, b = 0;
  if (u >= p(12)) {
    const int64_t t = std::max<int64_t>(total - p(12), 1);
    a = static_cast<uint32_t>(std::clamp<int64_t>(((t + p(12) - u) * 100 / t) * 256 / 100, 0, 256));
    b = static_cast<uint32_t>(std::clamp<int64_t>(((u - p(12)) * 100 / t) * 256 / 100, 0, 256 - a));
  }
  for (int y = 0; y < h; ++y) {
    uint32_t* dst = ScreenPixels + static_cast<size_t>(y) * w;
    const PixelRing* ring = &pixels_[static_cast<size_t>(y) * w];
    for (int x = 0; x < w; ++x) {
      const int32_t m = byDistance_[ring[x].distance];
      const int64_t qx = x + ((ring[x].ux * m) >> 16), qy = y + ((ring[x].uy * m) >> 16);
      const uint32_t s = Sample(*source, qx - sx, qy - sy);
      if (b == 0) {
        dst[x] = MixWhole256(s, 0, a);
        continue;
      }
      dst[x] = MixWhole256Pair(s, a, Sample(*faded, qx - fx, qy - fy), b);
    }
  }
}
