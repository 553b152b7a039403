#include "effects/filters/effect_trans.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "effects/filters/filter_common.h"

// Words: 29 kept, 30 opacity percent. The total is 1: the effect is at its
// end from its first counted frame and keeps drawing.
int CEffectTrans::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 2);
  p.Store(r, 1, {20, 50});
  r[kLayerEffect] = kNumber;
  r[kLayerFrame] = 0;
  r[kLayerTotal] = 1;
  return 1;
}

int CEffectTrans::CheckChange(EffectLayer&, int) { return 0; }

void CEffectTrans::Print(EffectLayer& r, int layer) {
  if (r[kLayerPicture] == -1) return;
  CPicture* picture = OwnPicture(control_, layer);
  const LayerRect d = CurrentRect(r);
  const int o = std::clamp(r[30], 0, 100);
  if (r[kLayerOpaque] != 0)
    picture->TransLucentBlt(d.x, d.y, d.sx, d.sy, d.w, d.h, o);
  else
    picture->TransLucentBlt3(d.x, d.y, d.sx, d.sy, d.w, d.h, o);
}
