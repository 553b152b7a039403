#include "effects/wipes/wipes_effects.h"

#include "effects/wipes/effect_simple_wipe.h"

CCommonEffect* CreateWipeEffect(int number, CEffectControl* control) {
  switch (number) {
    case CEffectSimpleWipe::kNumber: return new CEffectSimpleWipe(control);
    default:
      return nullptr;
  }
}
