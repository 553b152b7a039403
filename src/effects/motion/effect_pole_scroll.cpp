#include "effects/motion/effect_pole_scroll.h"

#include <algorithm>

#include "base/graphics/screen_buffer.h"
#include "effects/motion/motion_draw.h"

// Words: 29 kept, 30/31 speed in pixels per frame, 32 loop flag, 41 the
// frame of the previous step, 42 the frames it advanced, 43/44 the offset.
int CEffectPoleScroll::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 4);
  Start(r, kNumber, 9999);
  p.Store(r, 1, {0, 32, 0, 1});
  r[41] = 0;
  r[42] = 1;
  r[43] = 0;
  r[44] = 0;
  return 1;
}

void CEffectPoleScroll::Calcu(EffectLayer& r, int) {
  int64_t frame = r[kLayerFrame];
  int64_t c = frame - r[41];
  if (frame >= r[kLayerTotal]) {
    if (r[32] != 0) {
      frame %= std::max(r[kLayerTotal], 1);
    } else {
      frame = r[kLayerTotal];
      c = 0;
    }
  }
  r[kLayerFrame] = static_cast<int32_t>(frame);
  r[41] = static_cast<int32_t>(frame);
  r[42] = HoldToInt(c);
  if (ScreenWidth < 1 || ScreenHeight < 1) return;
  // The sums stay far inside 64 bits: each term is below 2^62.
  r[43] = static_cast<int32_t>((r[43] + c * r[30]) % ScreenWidth);
  r[44] = static_cast<int32_t>((r[44] + c * r[31]) % ScreenHeight);
}

void CEffectPoleScroll::Print(EffectLayer& r, int layer) {
  CPicture* pic = LayerPicture32(control_, layer);
  if (!pic || ScreenWidth < 1 || ScreenHeight < 1) return;
  // A saved offset may lie anywhere; a fresh one is already within a screen.
  const int32_t ox = WrapInto(r[43], ScreenWidth), oy = WrapInto(r[44], ScreenHeight);
  PutFourTiles(pic, ox, oy);
}

int CEffectPoleScroll::CheckRecord(EffectLayer& r, int) {
  // The step multiplies the frames passed by the speed: keep both within
  // 31 bits so the product fits.
  r[41] = std::clamp(r[41], 0, std::max(r[kLayerTotal], 0));
  if (ScreenWidth > 0) r[43] %= ScreenWidth;
  if (ScreenHeight > 0) r[44] %= ScreenHeight;
  return 1;
}
