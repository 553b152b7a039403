#include "effects/filters/effect_color_add_sub.h"

#include "base/graphics/picture.h"
#include "effects/filters/filter_common.h"

// Words: 29 total, 30-32 colour at the end, 33-35 at the start, 36 through
// the mask (non-zero) or the colour key, 37/38 ease mode/period.
int CEffectColorAddSub::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 10);
  r[29] = p.Get(1, 20);
  r[30] = p.Get(2, 0);
  r[31] = p.Get(3, r[30]);
  r[32] = p.Get(4, r[31]);
  r[33] = p.Get(5, r[30]);
  r[34] = p.Get(6, r[31]);
  r[35] = p.Get(7, r[32]);
  r[36] = p.Get(8, 1);
  r[37] = p.Get(9, 0);
  r[38] = p.Get(10, 0);
  Start(r, kNumber, r[29]);
  return 1;
}

int CEffectColorAddSub::CountIsEnd(EffectLayer&, int) { return 1; }
int CEffectColorAddSub::CheckPut(EffectLayer&, int) { return 0; }

void CEffectColorAddSub::Print(EffectLayer& r, int layer) {
  if (r[kLayerPicture] == -1) return;
  const int red = Ease(r, r[33], r[30], r[38], r[37]);
  const int green = Ease(r, r[34], r[31], r[38], r[37]);
  const int blue = Ease(r, r[35], r[32], r[38], r[37]);
  const LayerRect d = CurrentRect(r);
  OwnPicture(control_, layer)->ColorAddBlt(d.x, d.y, d.sx, d.sy, d.w, d.h, r[36] != 0, red, green, blue, 100);
}
