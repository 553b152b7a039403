/*
 * Each print writes one packed colour over every pixel of the back buffer.
 */
#include "effects/effect_water_drop.h"

#include "effects/effect_lupin.h"
#include "effects/effect_picture.h"

int CEffectWaterDrop::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 3);
  r[29] = p.Get(1, 0);
  // A missing component repeats the one before it, so a single parameter of 128 gives the grey
  // 128, 128, 128.
  r[30] = p.Get(2, r[29]);
  r[31] = p.Get(3, r[30]);
  Start(r, kNumber, 9999);
  return 1;
}

int CEffectWaterDrop::CheckChange(EffectLayer&, int) { return 0; }

void CEffectWaterDrop::Print(EffectLayer& r, int) { WriteScreenPixels(FillPixel(r[29], r[30], r[31])); }
