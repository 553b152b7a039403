#include "effects/effect_fadeout.h"

#include "base/graphics/all_graphics.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/screen_filters.h"
#include "effects/effect_fill.h"

// The colour is already in words 30 to 32, where the fill reads it.
int CEffectFadeout::CountIsEnd(EffectLayer& r, int) {
  r[kLayerEffect] = CEffectFill::kNumber;
  return 1;
}

void CEffectFadeout::PrintRows(EffectLayer& r, int, int top, int bottom) {
  const int p = FadePercent(r);
  if (g_pFade) g_pFade->ApplyRows(top, bottom, 100 - p, r[30], r[31], r[32], p);
}
