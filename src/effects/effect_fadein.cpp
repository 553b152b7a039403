/*
 * Fades the composed screen by weighting it against the colour in words 30 to 32. Print passes the
 * whole height to PrintRows, so whole and banded drawing share one path.
 */
#include "effects/effect_fadein.h"

#include "base/graphics/all_graphics.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/screen_filters.h"
#include "effects/effect_ease.h"

int CFadeEffect::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 6);
  p.Store(r, 1, {20, 0});
  Start(r, number_, r[29]);
  p.Put(r, 3, r[30]);
  p.Store(r, 4, {r[31], 0, 0});
  return 1;
}

int CFadeEffect::FadePercent(const EffectLayer& r) {
  return EffectEase(r[kLayerFrame], r[kLayerTotal], 0, 100, r[34], r[33]);
}

void CFadeEffect::Print(EffectLayer& r, int layer) { PrintRows(r, layer, 0, ScreenHeight); }

int CFadeEffect::PrintsByRows(EffectLayer&, int) { return 1; }

int CEffectFadein::CountIsEnd(EffectLayer& r, int layer) { return EndToStill(r, layer); }

void CEffectFadein::PrintRows(EffectLayer& r, int, int top, int bottom) {
  const int p = FadePercent(r);
  // At 25 percent the screen weighs 25 and the colour 75.
  if (g_pFade) g_pFade->ApplyRows(top, bottom, p, r[30], r[31], r[32], 100 - p);
}
