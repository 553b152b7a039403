/*
 * Scrolls a tiled picture by a position computed afresh from the frame number, so no offset is
 * stored. With the loop flag set, Calcu and CountIsEnd wind the frame back. Without it, CountIsEnd
 * clears the effect number.
 */
#include "effects/motion/effect_scroll.h"

#include <algorithm>
#include <cstdint>

#include "base/graphics/screen_buffer.h"
#include "effects/motion/motion_draw.h"

// Words: 29 frames (also the loop period), 30/31 speed in pixels per frame,
// 32 loop flag.
int CEffectScroll::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 4);
  p.Store(r, 1, {20, 32, 0, 0});
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectScroll::Calcu(EffectLayer& r, int) {
  if (r[32] != 0 && r[kLayerFrame] >= r[kLayerTotal])
    r[kLayerFrame] = static_cast<int32_t>(std::clamp<int64_t>(int64_t{r[kLayerFrame]} - r[kLayerTotal], 0, INT32_MAX));
}

int CEffectScroll::CountIsEnd(EffectLayer& r, int) {
  if (r[32] != 0)
    r[kLayerFrame] = 0;
  else
    r[kLayerEffect] = 0;
  return 1;
}

void CEffectScroll::Print(EffectLayer& r, int layer) {
  CPicture* pic = LayerPicture32(control_, layer);
  if (!pic || ScreenWidth < 1 || ScreenHeight < 1) return;
  // A total below 1 draws as frame 1; the 64-bit f also keeps speed times frame from overflowing
  // 32 bits.
  const int64_t f = r[kLayerTotal] < 1 ? 1 : r[kLayerFrame];
  PutFourTiles(pic, WrapInto(r[30] * f, ScreenWidth), WrapInto(r[31] * f, ScreenHeight));
}
