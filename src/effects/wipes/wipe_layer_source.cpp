#include "effects/wipes/wipe_layer_source.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "effects/effect_control.h"
#include "effects/effect_picture.h"
#include "effects/wipes/effect_simple_wipe_common.h"

namespace {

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
  return View(control->GetLayerPicture(n), WipeNegated(r[kLayerDst]), WipeNegated(r[kLayerDst + 1]), out);
}

bool WorkWipeSource(CEffectControl* control, WipeLayerSource* out) {
  return View(control->GetWorkScreenPicture(), 0, 0, out);
}
