/*
 * Print works out one level and passes it to ShapeBltVariant twice, before and after words 34-36,
 * which go in as stored; a picture word of -1 draws nothing.
 */
#include "effects/filters/effect_chara_sepia.h"

#include "base/graphics/picture.h"
#include "effects/filters/filter_common.h"

int CEffectCharaSepia::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  StoreGreyLookParam(r, EffectParams(count, params, 8), true);
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectCharaSepia::Print(EffectLayer& r, int layer) {
  if (r[kLayerPicture] == -1) return;
  const int l = GreyLookLevel(r);
  const LayerRect d = CurrentRect(r);
  OwnPicture(control_, layer)->ShapeBltVariant(d.x, d.y, d.sx, d.sy, d.w, d.h, l, r[34], r[35], r[36], l);
}
