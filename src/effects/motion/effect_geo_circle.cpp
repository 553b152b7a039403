#include "effects/motion/effect_geo_circle.h"

#include "base/graphics/all_geo.h"
#include "base/graphics/ellipse_painters.h"
#include "base/graphics/screen_buffer.h"
#include "effects/motion/motion_draw.h"

// Parameter k in word 28 + k: 1 frames, 2/3 centre at the end, 4/5 radii at
// the end, 6-8 colour at the end, 9 level at the end, 10/11 centre at the
// start, 12/13 its easing, 14/15 radii at the start, 16/17 their easing,
// 18-20 colour at the start, 21/22 its easing, 23 level at the start, 24/25
// its easing.
int CEffectGeoCircle::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 25);
  p.Store(r, 1, {20, ScreenWidth / 2, ScreenHeight / 2, 100, 100});
  for (int k = 6; k <= 8; ++k) p.Put(r, k, 128);
  p.Store(r, 9, {100, r[30], r[31], 0, 0, r[32], r[33], 0, 0});
  for (int k = 18; k <= 20; ++k) p.Put(r, k, r[28 + k - 12]);
  p.Store(r, 21, {0, 0, r[37], 0, 0});
  Start(r, Number(), r[29]);
  return 1;
}

void CEffectGeoCircle::Print(EffectLayer& r, int) {
  const int cx = EaseParams(r, 10, 2, 12, 13), cy = EaseParams(r, 11, 3, 12, 13);
  const int rx = EaseParams(r, 14, 4, 16, 17), ry = EaseParams(r, 15, 5, 16, 17);
  const int red = EaseParams(r, 18, 6, 21, 22), green = EaseParams(r, 19, 7, 21, 22);
  const int blue = EaseParams(r, 20, 8, 21, 22);
  const int level = EaseParams(r, 23, 9, 24, 25);
  Paint(cx, cy, rx, ry, red, green, blue, level);
}

void CEffectGeoCircle::Paint(int cx, int cy, int rx, int ry, int red, int green, int blue, int level) {
  if (g_pTransCircleFill) g_pTransCircleFill->Paint(cx, cy, rx, ry, red, green, blue, level);
}
