#include "effects/filters/effect_color_add_sub.h"

#include "base/graphics/picture.h"
#include "effects/filters/filter_common.h"

// Words: 29 total, 30-32 colour at the end, 33-35 at the start, 36 through
// the mask (non-zero) or the colour key, 37/38 ease mode/period.
int CEffectColorAddSub::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 10);
  StoreColourRunParam(r, p);
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectColorAddSub::Print(EffectLayer& r, int layer) {
  if (r[kLayerPicture] == -1) return;
  const int red = Ease(r, r[33], r[30], r[38], r[37]);
  const int green = Ease(r, r[34], r[31], r[38], r[37]);
  const int blue = Ease(r, r[35], r[32], r[38], r[37]);
  const LayerRect d = CurrentRect(r);
  OwnPicture(control_, layer)->ColorAddBlt(d.x, d.y, d.sx, d.sy, d.w, d.h, r[36] != 0, red, green, blue, 100);
}
