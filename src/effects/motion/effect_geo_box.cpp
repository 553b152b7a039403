#include "effects/motion/effect_geo_box.h"

#include "base/graphics/all_geo.h"
#include "base/graphics/screen_buffer.h"
#include "effects/motion/motion_draw.h"

// Parameter k in word 28 + k: 1 frames, 2 delay, 3 end margin, 4/5 size at
// the start, 6/7 at the end, 8-10 colour at the start, 11-13 at the end,
// 14/15 position at the start, 16/17 at the end, 18-24 kept.
int CEffectGeoBox::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 24);
  p.Store(r, 1, {20, 0, 0, 100, 100});
  p.Store(r, 6, {r[32], r[33]});
  for (int k = 8; k <= 10; ++k) p.Put(r, k, 128);
  for (int k = 11; k <= 13; ++k) p.Put(r, k, r[28 + k - 3]);
  p.Store(r, 14, {ScreenWidth / 2, ScreenHeight / 2});
  p.Store(r, 16, {r[42], r[43]});
  for (int k = 18; k <= 24; ++k) p.Put(r, k, 0);
  Start(r, Number(), r[29]);
  return 1;
}

void CEffectGeoBox::Print(EffectLayer& r, int) {
  const int64_t frame = r[kLayerFrame], delay = r[30], margin = r[31];
  const int64_t total = r[kLayerTotal];
  const int64_t span = total - margin - delay;
  if (frame < delay || frame >= total - margin || span < 1) return;
  const int64_t t = frame - delay;
  auto at = [&](int startWord, int endWord) {
    return HoldToInt(r[startWord] + (int64_t{r[endWord]} - r[startWord]) * t / span);
  };
  Paint(at(42, 44), at(43, 45), at(32, 34), at(33, 35), at(36, 39), at(37, 40), at(38, 41));
}

void CEffectGeoBox::Paint(int x, int y, int width, int height, int red, int green, int blue) {
  TransBoxFill(x, y, width, height, red, green, blue, 100);
}
