/*
 * Shared helpers for layer drawing, mostly keeping coordinates in ranges where later integer sums
 * stay defined.
 */
#include "effects/motion/motion_draw.h"

#include <algorithm>
#include <cmath>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/effect_ease.h"
#include "effects/effect_picture.h"

CPicture* LayerPicture32(CEffectControl* control, int layer) {
  CPicture* p = control->GetLayerPicture(layer);
  return PictureHasPixels32(p) ? p : nullptr;
}

// The remainder takes the sign of v, so negatives need n added: -3 with n 800 gives 797.
int32_t WrapInto(int64_t v, int32_t n) {
  const int64_t m = v % n;
  return static_cast<int32_t>(m < 0 ? m + n : m);
}

// With ox in 0..w-1 and oy in 0..h-1 the four copies together cover the screen without a gap.
void PutFourTiles(CPicture* picture, int32_t ox, int32_t oy) {
  const int w = ScreenWidth, h = ScreenHeight;
  picture->Blt(ox - w, oy - h, 0, 0, w, h, 0);
  picture->Blt(ox, oy - h, 0, 0, w, h, 0);
  picture->Blt(ox - w, oy, 0, 0, w, h, 0);
  picture->Blt(ox, oy, 0, 0, w, h, 0);
}

int32_t TruncToInt(double v) {
  // A NaN would pass through the clamp, and its conversion to int is undefined.
  if (!(v == v)) return 0;  // NaN
  return static_cast<int32_t>(std::clamp(v, -1073741824.0, 1073741823.0));
}

int32_t HoldToInt(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -1073741824, 1073741823)); }

int32_t LayerX(const EffectLayer& r) { return HoldToInt(r[kLayerDst]); }
int32_t LayerY(const EffectLayer& r) { return HoldToInt(r[kLayerDst + 1]); }

int32_t EaseParams(const EffectLayer& r, int from, int to, int mode, int period) {
  return EffectEase(r[kLayerFrame], r[kLayerTotal], r[28 + from], r[28 + to], r[28 + period], r[28 + mode]);
}
