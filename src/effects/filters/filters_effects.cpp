#include "effects/filters/filters_effects.h"

#include "effects/filters/effect_gradation.h"
#include "effects/filters/effect_layer_grey.h"
#include "effects/filters/effect_layer_sepia.h"
#include "effects/filters/effect_light.h"
#include "effects/filters/effect_nega.h"
#include "effects/filters/effect_releaf.h"

CCommonEffect* CreateFilterEffect(int number, CEffectControl* c) {
  switch (number) {
    case CEffectLight::kNumber: return new CEffectLight(c);
    case CEffectNega::kNumber: return new CEffectNega(c);
    case CEffectReleaf::kNumber: return new CEffectReleaf(c);
    case CEffectGradation::kNumber: return new CEffectGradation(c);
    case CEffectLayerSepia::kNumber: return new CEffectLayerSepia(c);
    case CEffectLayerGrey::kNumber: return new CEffectLayerGrey(c);
    default: return nullptr;
  }
}
