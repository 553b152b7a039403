#include "effects/particles/particles_effects.h"

#include "effects/particles/effect_flower.h"
#include "effects/particles/effect_snow.h"
#include "effects/particles/effect_snow2.h"

CCommonEffect* CreateParticleEffect(int number, CEffectControl* control) {
  switch (number) {
    case CEffectFlower::kNumber: return new CEffectFlower(control);
    case CEffectSnow::kNumber: return new CEffectSnow(control);
    case CEffectSnow2::kNumber: return new CEffectSnow2(control);
    default: return nullptr;
  }
}
