/*
 * Print works out one level from the stored parameters and gives it to GreyBlt for both of its
 * last arguments; a picture word of -1 draws nothing.
 */
#include "effects/filters/effect_chara_grey.h"

#include "base/graphics/picture.h"
#include "effects/filters/filter_common.h"

int CEffectCharaGrey::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  StoreGreyLookParam(r, EffectParams(count, params, 5), false);
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectCharaGrey::Print(EffectLayer& r, int layer) {
  if (r[kLayerPicture] == -1) return;
  const int l = GreyLookLevel(r);
  const LayerRect d = CurrentRect(r);
  OwnPicture(control_, layer)->GreyBlt(d.x, d.y, d.sx, d.sy, d.w, d.h, l, l);
}
