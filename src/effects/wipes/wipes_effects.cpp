/*
 * Maps a number to one of this folder's effect classes. The type list given to CreateNumbered is
 * the whole register, so a class missing from it can't be made through this function, even when
 * its header is included above.
 */
#include "effects/wipes/wipes_effects.h"

#include "effects/effect_table.h"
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
  return CreateNumbered<
      CEffectHahen, CEffectBossDeath, CEffectSpecialMove, CEffectSlash, CEffectZantetsu, CEffectCircle, CEffectCurtain,
      CEffectFusuma, CEffectTarget1, CEffectSimpleWipe, CEffectMaskWipe, CEffectMoveMaskWipe>(number, control);
}
