#include "effects/effect_fadein.h"

#include "base/graphics/all_graphics.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/screen_filters.h"
#include "effects/effect_ease.h"

int SetFadeParam(EffectLayer& r, int number, int count, const int32_t* params) {
  const EffectParams p(count, params, 6);
  const int32_t total = p.Get(1, 20);
  r[kLayerActive] = 1;
  r[kLayerEffect] = number;
  r[kLayerFrame] = 0;
  r[kLayerTotal] = total;
  r[29] = total;
  r[30] = p.Get(2, 0);
  r[31] = p.Get(3, r[30]);
  p.Store(r, 4, {r[31], 0, 0});
  return 1;
}

int FadePercent(const EffectLayer& r) { return EffectEase(r[kLayerFrame], r[kLayerTotal], 0, 100, r[34], r[33]); }

int CEffectFadein::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  return SetFadeParam(r, kNumber, count, params);
}

int CEffectFadein::CountIsEnd(EffectLayer& r, int layer) { return EndToStill(r, layer); }

void CEffectFadein::Print(EffectLayer& r, int layer) { PrintRows(r, layer, 0, ScreenHeight); }

int CEffectFadein::PrintsByRows(EffectLayer&, int) { return 1; }

void CEffectFadein::PrintRows(EffectLayer& r, int, int top, int bottom) {
  const int p = FadePercent(r);
  if (g_pFade) g_pFade->ApplyRows(top, bottom, p, r[30], r[31], r[32], 100 - p);
}
