/*
 * Stores a fill colour in words 30 to 32 and paints the screen with the low byte of each, so 256
 * draws as 0.
 */
#include "effects/effect_fill.h"

#include "effects/effect_picture.h"

void SetFillWords(EffectLayer& r, const EffectParams& p) {
  p.Store(r, 1, {20, 0});
  r[31] = p.Get(3, r[30]);
  r[32] = p.Get(4, r[31]);
}

int CEffectFill::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  SetFillWords(r, EffectParams(count, params, 4));
  Start(r, kNumber, 9999);
  return 1;
}

void CEffectFill::Print(EffectLayer& r, int) { FillScreenColour(r[30] & 0xFF, r[31] & 0xFF, r[32] & 0xFF); }
