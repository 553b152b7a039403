/*
 * Paints a picture as a curtain whose rows follow the motion of a falling body. SetParam stores
 * and bounds the words, Calcu keeps the frame counter within one picture height of scroll, and
 * Print asks Opacity and TextureRow for each visible row. Both use the same speed at depth i,
 * sqrt(s * s + 2 * k * i), so thinning and stretching agree.
 */
#include "effects/particles/effect_water_fall.h"

#include <algorithm>
#include <cmath>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/particles/particle_util.h"

// Words: 30/31 the curtain's place, 32 its rows, 33 the picture's layer,
// 34 speed, 35 acceleration, 36 mode. Speed and acceleration divide: at
// least 1.
int CEffectWaterFall::SetParam(EffectLayer& r, int count, const int32_t* params, int layer) {
  const EffectParams p(count, params, 8);
  p.Store(r, 1, {20, 0, 0, 24, -1, 100, 20, 2});
  // Start takes its total from word 29, so the parameters must be stored first.
  Start(r, kNumber, r[29]);
  return CheckRecord(r, layer);
}

int CEffectWaterFall::CheckRecord(EffectLayer& r, int) {
  BoundWords(r, 30, 32);
  BoundWords(r, 34, 35, 1);
  return 1;
}

void CEffectWaterFall::Calcu(EffectLayer& r, int layer) {
  const CPicture* pic = SheetOfLayer(control_, r[33] == -1 ? layer : std::clamp(r[33], 0, 31), layer);
  const int64_t s = r[34];
  if (!pic || s < 1) return;
  // The scroll wraps at one picture height, and the frame counter with it.
  const int64_t e = s * r[kLayerFrame] / 100;
  if (e >= pic->height) r[kLayerFrame] = static_cast<int32_t>((e % pic->height) * 100 / s);
}

// The opacity is the top speed over the speed at row i. Speed 100 and acceleration 20 give 256 at
// row 0 and, at row 20 where the speed has tripled, 85.
int CEffectWaterFall::Opacity(const EffectLayer& r, int i) {
  const double s = std::max(r[34], 1) / 100.0, k = std::max(r[35], 1) / 100.0;
  const double root = std::sqrt(2 * k * i + s * s);
  return std::clamp(static_cast<int>(s / root * 256 + 0.5), 0, 256);
}

int CEffectWaterFall::TextureRow(const EffectLayer& r, int i, int ph) {
  const double s = std::max(r[34], 1) / 100.0, k = std::max(r[35], 1) / 100.0;
  const double root = std::sqrt(2 * k * i + s * s), t = r[kLayerFrame] * s;
  // The time to fall to row i, times the top speed, less the scroll. With speed 100 and
  // acceleration 20, row 20 shows texture row 10 at frame 0; at frame 30 the value is -19, which
  // Wrap makes 181 for a height of 200.
  const int64_t row = static_cast<int64_t>((root - s) / k * s - t + 0.5);
  return static_cast<int>(Wrap(row, ph));
}

void CEffectWaterFall::Print(EffectLayer& r, int layer) {
  CPicture* pic = SheetOfLayer(control_, r[33] == -1 ? layer : std::clamp(r[33], 0, 31), layer);
  if (!pic || pic->is8Bit || !ScreenPixels) return;
  // Without a mask mode 2 counts as mode 1, which draws nothing.
  if (r[36] != 2 || !pic->MaskUsable()) return;
  const int W = ScreenWidth, H = ScreenHeight, pw = pic->width, ph = pic->height;
  const int x = r[30], y = r[31];
  if (x >= W || y >= H) return;
  // Cut at every screen edge, the source moving with the cut.
  const int u0 = std::max(-x, 0), j0 = std::max(-y, 0);
  const int u1 = std::min(pw, W - x), j1 = std::min(r[32], H - y);
  if (u1 - u0 < 1 || j1 - j0 < 1) return;
  for (int j = j0; j < j1; ++j) {
    const int a = Opacity(r, j), tr = TextureRow(r, j, ph);
    const uint32_t* tex = pic->pixels + static_cast<size_t>(tr) * pw;
    const uint8_t* mask = pic->mask + static_cast<size_t>(tr) * pw;
    uint32_t* px = ScreenPixels + static_cast<size_t>(y + j) * W + x;
    for (int u = u0; u < u1; ++u) {
      const uint32_t m = mask[u];
      if (m == 0) continue;
      // A full mask uses weights that add to 256, so opacity 256 copies the texture exactly. Other
      // masks add to 255: opacity 256 with mask 128 gives 128 and 127.
      const uint32_t ta = m == 255 ? static_cast<uint32_t>(a) : (static_cast<uint32_t>(a) * m) >> 8;
      const uint32_t keep = m == 255 ? 256 - ta : 255 - ta;
      uint32_t out = 0;
      for (int s = 0; s < 32; s += 8) out |= ((((tex[u] >> s) & 255) * ta + ((px[u] >> s) & 255) * keep) >> 8) << s;
      px[u] = out;
    }
  }
}

