#include "effects/filters/effect_chara_add_sub.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "effects/filters/filter_common.h"

// Words: 29 total, 30/31 strength percent at the end/start (-9999..9999),
// 32/33 ease mode/period.
int CEffectCharaAddSub::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 5);
  r[29] = p.Get(1, 20);
  r[30] = std::clamp(p.Get(2, 100), -9999, 9999);
  r[31] = std::clamp(p.Get(3, r[30]), -9999, 9999);
  p.Store(r, 4, {0, 0});
  Start(r, kNumber, r[29]);
  return 1;
}

// The picture word is not looked at: whatever the layer picture holds is
// drawn (nothing when it holds nothing).
void CEffectCharaAddSub::Print(EffectLayer& r, int layer) {
  const int v = Ease(r, r[31], r[30], r[33], r[32]);
  const LayerRect d = CurrentRect(r);
  OwnPicture(control_, layer)->AddSubBlt(d.x, d.y, d.sx, d.sy, d.w, d.h, v);
}
