#include "effects/wipes/effect_curtain.h"

#include <algorithm>

#include "base/graphics/all_geo.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_ease.h"

// Words: 29 frames, 30 top bar height, 31 opening, 32-34 colour at the end,
// 35/36 bar ease mode and period, 37-39 colour at the start, 40/41 colour
// ease mode and period, 42-44 kept.
int CEffectCurtain::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 16);
  p.Store(r, 1, {20, 100, 100, 0});
  Start(r, kNumber, r[29]);
  r[33] = p.Get(5, r[32]);
  p.Store(r, 6, {r[33], 0, 0, r[32], r[33]});
  p.Store(r, 11, {r[34], 0, 0});
  for (int k = 14; k <= 16; ++k) r[28 + k] = p.Get(k, 0);
  return 1;
}

void CEffectCurtain::Print(EffectLayer& r, int) {
  const int frame = r[kLayerFrame], total = r[kLayerTotal], W = ScreenWidth, H = ScreenHeight;
  // Both bars stay on the screen, the bottom one below the top one.
  const int u = std::clamp(EffectEase(frame, total, 0, r[30], r[36], r[35]), 0, H);
  const int64_t bottomEnd = int64_t{H} - r[31] - r[30];
  const int v = std::clamp(EffectEase(frame, total, 0, static_cast<int32_t>(std::clamp<int64_t>(bottomEnd, -H, H)), r[36], r[35]),
                           0, H - u);
  int colour[3];
  for (int c = 0; c < 3; ++c)
    colour[c] = std::clamp(EffectEase(frame, total, r[37 + c], r[32 + c], r[41], r[40]), 0, 255);
  if (u > 0) BoxFill(0, 0, W, u, colour[0], colour[1], colour[2]);
  if (v > 0) BoxFill(0, H - v, W, v, colour[0], colour[1], colour[2]);
}
