/*
 * Stores the look's settings with a tint and passes the eased level and words 34-36 to the shared
 * filter g_pLayerSepia, if there is one.
 */
#include "effects/filters/effect_layer_sepia.h"

#include "base/graphics/all_graphics.h"
#include "base/graphics/screen_filters.h"
#include "effects/filters/filter_common.h"

int CEffectLayerSepia::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  StoreGreyLookParam(r, EffectParams(count, params, 8), true);
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectLayerSepia::Print(EffectLayer& r, int) {
  if (g_pLayerSepia) g_pLayerSepia->Apply(GreyLookLevel(r), r[34], r[35], r[36]);
}
