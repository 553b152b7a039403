#include "effects/filters/effect_chara_flash.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "effects/filters/filter_common.h"

// Words: 29 total, 30-32 silhouette red, green, blue, 33 normal frames and
// 34 silhouette frames of each cycle (at least 1).
int CEffectCharaFlash::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 6);
  p.Store(r, 1, {20, 255});
  r[31] = p.Get(3, r[30]);
  r[32] = p.Get(4, r[31]);
  r[33] = std::max(p.Get(5, 1), 1);
  r[34] = std::max(p.Get(6, 1), 1);
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectCharaFlash::Print(EffectLayer& r, int layer) {
  if (r[kLayerPicture] == -1) return;
  CPicture* picture = OwnPicture(control_, layer);
  const LayerRect d = CurrentRect(r);
  // The cycle lengths are held at 1 here too, for records from a save.
  const int64_t normal = std::max(r[33], 1), cycle = normal + std::max(r[34], 1);
  if (r[kLayerFrame] < r[kLayerTotal] && r[kLayerFrame] % cycle >= normal)
    picture->ShapeBlt(d.x, d.y, d.sx, d.sy, d.w, d.h, r[30] & 0xFF, r[31] & 0xFF, r[32] & 0xFF);
  else
    picture->Blt(d.x, d.y, d.sx, d.sy, d.w, d.h, 1);
}
