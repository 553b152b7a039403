/*
 * Gives the mask wipes a pointer into a picture's own pixels, aligned with the screen, and sets up
 * and ends their layer record. No pixels are copied, so a view is good only while the picture
 * keeps its buffer.
 */
#include "effects/wipes/wipe_layer_source.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "effects/common_effect.h"
#include "effects/effect_control.h"
#include "effects/effect_picture.h"
#include "effects/wipes/effect_simple_wipe_common.h"

namespace {

// out stays untouched on failure. The offset is clamped in place, so origin must be computed after
// it.
bool View(CPicture* p, int x, int y, WipeLayerSource* out) {
  if (!PictureHasPixels32(p) || !WipePictureCovers(p)) return false;
  ClampWipeOffset(p, &x, &y);
  out->picture = p;
  out->stride = p->width;
  out->origin = p->pixels + static_cast<int64_t>(y) * p->width + x;
  return true;
}

}  // namespace

bool LayerWipeSource(CEffectControl* control, int n, WipeLayerSource* out) {
  n = std::clamp(n, 0, CEffectControl::kLayers - 1);
  const EffectLayer& r = control->layers[n];
  // A layer at x = -50 shows picture column 50 at the screen's left edge.
  return View(control->GetLayerPicture(n), WipeNegated(r[kLayerDst]), WipeNegated(r[kLayerDst + 1]), out);
}

bool WorkWipeSource(CEffectControl* control, WipeLayerSource* out) {
  return View(control->GetWorkScreenPicture(), 0, 0, out);
}

int SetMaskWipeWords(EffectLayer& r, int number, int count, const int32_t* params, int32_t fourthDefault) {
  if (count < 3) return 0;
  const EffectParams p(count, params, 10);
  // The frame count is stored twice, as the running total and as word 29.
  r[kLayerTotal] = r[29] = p.Get(1, 0);
  for (int k = 2; k <= 10; ++k) r[28 + k] = p.Get(k, k == 4 ? fourthDefault : k == 9 ? 100 : 0);
  r[kLayerFrame] = 0;
  r[kLayerActive] = 1;
  r[kLayerEffect] = number;
  return 1;
}

int HoldMaskWipeEnd(EffectLayer& r) {
  // The active flag is left as it was.
  r[kLayerFrame] = r[kLayerTotal];
  return 1;
}
