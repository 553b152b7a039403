#include "effects/particles/particles_effects.h"

#include "effects/particles/effect_flower.h"
#include "effects/particles/effect_rain.h"
#include "effects/particles/effect_rain2.h"
#include "effects/particles/effect_rain4.h"
#include "effects/particles/effect_snow.h"
#include "effects/particles/effect_snow2.h"

CCommonEffect* CreateParticleEffect(int number, CEffectControl* control) {
  switch (number) {
    case CEffectFlower::kNumber: return new CEffectFlower(control);
    case CEffectRain::kNumber: return new CEffectRain(control);
    case CEffectSnow::kNumber: return new CEffectSnow(control);
    case CEffectSnow2::kNumber: return new CEffectSnow2(control);
    case CEffectRain2::kNumber: return new CEffectRain2(control);
    case CEffectRain4::kNumber: return new CEffectRain4(control);
    default: return nullptr;
  }
}
