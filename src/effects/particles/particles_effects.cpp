#include "effects/particles/particles_effects.h"

CCommonEffect* CreateParticleEffect(int number, CEffectControl* control) {
  (void)control;
  switch (number) {
    default:
      return nullptr;
  }
}
