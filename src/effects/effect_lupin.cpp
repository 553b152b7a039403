/*
 * Each print packs colour words 30 to 32 into one pixel value and writes it over the whole back
 * buffer.
 */
#include "effects/effect_lupin.h"

#include "effects/effect_fill.h"
#include "effects/effect_picture.h"

int CEffectLupin::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  SetFillWords(r, EffectParams(count, params, 4));
  Start(r, kNumber, 9999);
  return 1;
}

void CEffectLupin::Print(EffectLayer& r, int) { WriteScreenPixels(FillPixel(r[30], r[31], r[32])); }
