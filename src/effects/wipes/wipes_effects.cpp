#include "effects/wipes/wipes_effects.h"

#include "effects/wipes/effect_mask_wipe.h"
#include "effects/wipes/effect_move_mask_wipe.h"
#include "effects/wipes/effect_simple_wipe.h"

CCommonEffect* CreateWipeEffect(int number, CEffectControl* control) {
  switch (number) {
    case CEffectSimpleWipe::kNumber: return new CEffectSimpleWipe(control);
    case CEffectMaskWipe::kNumber: return new CEffectMaskWipe(control);
    case CEffectMoveMaskWipe::kNumber: return new CEffectMoveMaskWipe(control);
    default:
      return nullptr;
  }
}
