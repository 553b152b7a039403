#include "effects/motion/effect_geo_circle.h"

#include "base/graphics/all_geo.h"
#include "base/graphics/ellipse_painters.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_ease.h"

// Parameter k in word 28 + k: 1 frames, 2/3 centre at the end, 4/5 radii at
// the end, 6-8 colour at the end, 9 level at the end, 10/11 centre at the
// start, 12/13 its easing, 14/15 radii at the start, 16/17 their easing,
// 18-20 colour at the start, 21/22 its easing, 23 level at the start, 24/25
// its easing.
int CEffectGeoCircle::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 25);
  auto put = [&](int k, int32_t fallback) { r[28 + k] = p.Get(k, fallback); };
  put(1, 20);
  put(2, ScreenWidth / 2);
  put(3, ScreenHeight / 2);
  put(4, 100);
  put(5, 100);
  for (int k = 6; k <= 8; ++k) put(k, 128);
  put(9, 100);
  put(10, r[30]);
  put(11, r[31]);
  put(12, 0);
  put(13, 0);
  put(14, r[32]);
  put(15, r[33]);
  put(16, 0);
  put(17, 0);
  for (int k = 18; k <= 20; ++k) put(k, r[28 + k - 12]);
  put(21, 0);
  put(22, 0);
  put(23, r[37]);
  put(24, 0);
  put(25, 0);
  Start(r, Number(), r[29]);
  return 1;
}

void CEffectGeoCircle::Print(EffectLayer& r, int) {
  const int32_t f = r[kLayerFrame], t = r[kLayerTotal];
  auto p = [&](int k) { return r[28 + k]; };
  auto ease = [&](int from, int to, int mode, int period) { return EffectEase(f, t, p(from), p(to), p(period), p(mode)); };
  const int cx = ease(10, 2, 12, 13), cy = ease(11, 3, 12, 13);
  const int rx = ease(14, 4, 16, 17), ry = ease(15, 5, 16, 17);
  const int red = ease(18, 6, 21, 22), green = ease(19, 7, 21, 22), blue = ease(20, 8, 21, 22);
  const int level = ease(23, 9, 24, 25);
  Paint(cx, cy, rx, ry, red, green, blue, level);
}

void CEffectGeoCircle::Paint(int cx, int cy, int rx, int ry, int red, int green, int blue, int level) {
  if (g_pTransCircleFill) g_pTransCircleFill->Paint(cx, cy, rx, ry, red, green, blue, level);
}
