#include "effects/motion/effect_geo_torus.h"

#include "base/graphics/all_geo.h"
#include "base/graphics/ellipse_painters.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_ease.h"

// Parameter k in word 28 + k: 1 frames; at the end 2/3 outer centre, 4/5
// outer radii, 6/7 inner centre, 8/9 inner radii, 10-12 colour, 13 level;
// at the start 14/15 outer centre, 16/17 inner centre (18/19 their easing),
// 20/21 outer radii, 22/23 inner radii (24/25 their easing), 26-28 colour
// (29/30), 31 level (32/33).
int CEffectGeoTorus::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 33);
  auto put = [&](int k, int32_t fallback) { r[28 + k] = p.Get(k, fallback); };
  auto pk = [&](int k) { return r[28 + k]; };
  put(1, 20);
  put(2, ScreenWidth / 2);
  put(3, ScreenHeight / 2);
  put(4, 100);
  put(5, 100);
  put(6, ScreenWidth / 2);
  put(7, ScreenHeight / 2);
  put(8, 50);
  put(9, 50);
  for (int k = 10; k <= 12; ++k) put(k, 128);
  put(13, 100);
  put(14, pk(2));
  put(15, pk(3));
  put(16, pk(6));
  put(17, pk(7));
  put(18, 0);
  put(19, 0);
  put(20, pk(4));
  put(21, pk(5));
  put(22, pk(8));
  put(23, pk(9));
  put(24, 0);
  put(25, 0);
  for (int k = 26; k <= 28; ++k) put(k, pk(k - 16));
  put(29, 0);
  put(30, 0);
  put(31, pk(13));
  put(32, 0);
  put(33, 0);
  Start(r, Number(), r[29]);
  return 1;
}

void CEffectGeoTorus::Print(EffectLayer& r, int) {
  const int32_t f = r[kLayerFrame], t = r[kLayerTotal];
  auto p = [&](int k) { return r[28 + k]; };
  auto ease = [&](int from, int to, int mode, int period) { return EffectEase(f, t, p(from), p(to), p(period), p(mode)); };
  const int v[12] = {ease(14, 2, 18, 19),  ease(15, 3, 18, 19),  ease(20, 4, 24, 25),  ease(21, 5, 24, 25),
                     ease(16, 6, 18, 19),  ease(17, 7, 18, 19),  ease(22, 8, 24, 25),  ease(23, 9, 24, 25),
                     ease(26, 10, 29, 30), ease(27, 11, 29, 30), ease(28, 12, 29, 30), ease(31, 13, 32, 33)};
  Paint(v);
}

void CEffectGeoTorus::Paint(const int (&v)[12]) {
  if (g_pTransTorusFill) g_pTransTorusFill->Paint(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
}
