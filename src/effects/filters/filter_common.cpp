#include "effects/filters/filter_common.h"

#include "effects/effect_control.h"

CPicture* OwnPicture(CEffectControl* control, int layer) { return control->GetLayerPicture(layer); }

LayerRect CurrentRect(const EffectLayer& r) {
  return {r[kLayerDst], r[kLayerDst + 1], r[kLayerSrc], r[kLayerSrc + 1], r[kLayerDst + 2],
          r[kLayerDst + 3]};
}

void StoreGreyLookParam(EffectLayer& r, const EffectParams& p, bool tint) {
  r[29] = p.Get(1, 20);
  r[30] = p.Get(2, 0);
  r[31] = p.Get(3, 0);
  r[32] = p.Get(4, 100);
  r[33] = p.Get(5, 0);
  if (tint) {
    r[34] = p.Get(6, 107);
    r[35] = p.Get(7, 74);
    r[36] = p.Get(8, 43);
  }
}
