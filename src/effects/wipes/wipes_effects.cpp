#include "effects/wipes/wipes_effects.h"

#include "effects/wipes/effect_boss_death.h"
#include "effects/wipes/effect_circle.h"
#include "effects/wipes/effect_curtain.h"
#include "effects/wipes/effect_fusuma.h"
#include "effects/wipes/effect_hahen.h"
#include "effects/wipes/effect_mask_wipe.h"
#include "effects/wipes/effect_move_mask_wipe.h"
#include "effects/wipes/effect_simple_wipe.h"
#include "effects/wipes/effect_slash.h"
#include "effects/wipes/effect_special_move.h"
#include "effects/wipes/effect_target1.h"
#include "effects/wipes/effect_zantetsu.h"

CCommonEffect* CreateWipeEffect(int number, CEffectControl* control) {
  switch (number) {
    case CEffectHahen::kNumber: return new CEffectHahen(control);
    case CEffectBossDeath::kNumber: return new CEffectBossDeath(control);
    case CEffectSpecialMove::kNumber: return new CEffectSpecialMove(control);
    case CEffectSlash::kNumber: return new CEffectSlash(control);
    case CEffectZantetsu::kNumber: return new CEffectZantetsu(control);
    case CEffectCircle::kNumber: return new CEffectCircle(control);
    case CEffectCurtain::kNumber: return new CEffectCurtain(control);
    case CEffectFusuma::kNumber: return new CEffectFusuma(control);
    case CEffectTarget1::kNumber: return new CEffectTarget1(control);
    case CEffectSimpleWipe::kNumber: return new CEffectSimpleWipe(control);
    case CEffectMaskWipe::kNumber: return new CEffectMaskWipe(control);
    case CEffectMoveMaskWipe::kNumber: return new CEffectMoveMaskWipe(control);
    default:
      return nullptr;
  }
}
