#include "effects/motion/effect_geo_torus.h"

#include "base/graphics/all_geo.h"
#include "base/graphics/ellipse_painters.h"
#include "base/graphics/screen_buffer.h"
#include "effects/motion/motion_draw.h"

// Parameter k in word 28 + k: 1 frames; at the end 2/3 outer centre, 4/5
// outer radii, 6/7 inner centre, 8/9 inner radii, 10-12 colour, 13 level;
// at the start 14/15 outer centre, 16/17 inner centre (18/19 their easing),
// 20/21 outer radii, 22/23 inner radii (24/25 their easing), 26-28 colour
// (29/30), 31 level (32/33).
int CEffectGeoTorus::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 33);
  auto pk = [&](int k) { return r[28 + k]; };
  p.Store(r, 1, {20, ScreenWidth / 2, ScreenHeight / 2, 100, 100, ScreenWidth / 2, ScreenHeight / 2, 50, 50});
  for (int k = 10; k <= 12; ++k) p.Put(r, k, 128);
  p.Store(r, 13, {100, pk(2), pk(3), pk(6), pk(7), 0, 0, pk(4), pk(5), pk(8), pk(9), 0, 0});
  for (int k = 26; k <= 28; ++k) p.Put(r, k, pk(k - 16));
  p.Store(r, 29, {0, 0, pk(13), 0, 0});
  Start(r, Number(), r[29]);
  return 1;
}

void CEffectGeoTorus::Print(EffectLayer& r, int) {
  const int v[12] = {EaseParams(r, 14, 2, 18, 19), EaseParams(r, 15, 3, 18, 19), EaseParams(r, 20, 4, 24, 25),
                     EaseParams(r, 21, 5, 24, 25), EaseParams(r, 16, 6, 18, 19), EaseParams(r, 17, 7, 18, 19),
                     EaseParams(r, 22, 8, 24, 25), EaseParams(r, 23, 9, 24, 25), EaseParams(r, 26, 10, 29, 30),
                     EaseParams(r, 27, 11, 29, 30), EaseParams(r, 28, 12, 29, 30), EaseParams(r, 31, 13, 32, 33)};
  Paint(v);
}

void CEffectGeoTorus::Paint(const int (&v)[12]) {
  if (g_pTransTorusFill) g_pTransTorusFill->Paint(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
}
