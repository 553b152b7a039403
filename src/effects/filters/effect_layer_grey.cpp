/*
 * Stores the grey look's settings in the record and leaves the pixel work to the shared filter
 * g_pLayerGrey; without that filter Print does nothing.
 */
#include "effects/filters/effect_layer_grey.h"

#include "base/graphics/all_graphics.h"
#include "base/graphics/screen_filters.h"
#include "effects/filters/filter_common.h"

int CEffectLayerGrey::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  StoreGreyLookParam(r, EffectParams(count, params, 5), false);
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectLayerGrey::Print(EffectLayer& r, int) {
  if (g_pLayerGrey) g_pLayerGrey->Apply(GreyLookLevel(r));
}
