/*
 * Turns an effect number into a new effect object by handing a fixed list of classes to the
 * CreateNumbered template. The list is the only registration made here, and the numbers themselves
 * do not appear in it. The includes above the function supply the full class definitions that
 * building the objects needs.
 */
#include "effects/filters/filters_effects.h"

#include "effects/effect_table.h"
#include "effects/filters/effect_bg_bokashi.h"
#include "effects/filters/effect_bokashi.h"
#include "effects/filters/effect_c_trans.h"
#include "effects/filters/effect_chara_add_sub.h"
#include "effects/filters/effect_chara_bokashi.h"
#include "effects/filters/effect_chara_bure.h"
#include "effects/filters/effect_chara_flash.h"
#include "effects/filters/effect_chara_ghost.h"
#include "effects/filters/effect_chara_grey.h"
#include "effects/filters/effect_chara_mask_appear.h"
#include "effects/filters/effect_chara_metal.h"
#include "effects/filters/effect_chara_raster.h"
#include "effects/filters/effect_chara_sepia.h"
#include "effects/filters/effect_color_add_sub.h"
#include "effects/filters/effect_color_balance.h"
#include "effects/filters/effect_dual_mask.h"
#include "effects/filters/effect_gradation.h"
#include "effects/filters/effect_layer_grey.h"
#include "effects/filters/effect_layer_sepia.h"
#include "effects/filters/effect_light.h"
#include "effects/filters/effect_meisai.h"
#include "effects/filters/effect_mozaic.h"
#include "effects/filters/effect_nega.h"
#include "effects/filters/effect_noise.h"
#include "effects/filters/effect_old_film.h"
#include "effects/filters/effect_old_lamp.h"
#include "effects/filters/effect_raster.h"
#include "effects/filters/effect_releaf.h"
#include "effects/filters/effect_remember.h"
#include "effects/filters/effect_saike.h"
#include "effects/filters/effect_ta_clip.h"
#include "effects/filters/effect_trans.h"

// To add an effect to this group, include its header and put its class in the list; with the
// include alone its number would still give null. The control pointer is passed on as it came,
// without a check here. Callers get the object through its base class and have to test for null
// before using it, since a number outside the list is an ordinary outcome.
CCommonEffect* CreateFilterEffect(int number, CEffectControl* c) {
  return CreateNumbered<
      CEffectTrans, CEffectCTrans, CEffectLight, CEffectRaster, CEffectRemember, CEffectNega, CEffectReleaf,
      CEffectMozaic, CEffectGradation, CEffectOldFilm, CEffectMeisai, CEffectBokashi, CEffectCharaFlash,
      CEffectColorAddSub, CEffectCharaBokashi, CEffectBGBokashi, CEffectCharaGrey, CEffectCharaSepia, CEffectLayerSepia,
      CEffectLayerGrey, CEffectNoise, CEffectCharaRaster, CEffectOldLamp, CEffectCharaGhost, CEffectCharaMetal,
      CEffectColorBalance, CEffectDualMask, CEffectCharaMaskAppear, CEffectSaike, CEffectCharaAddSub, CEffectCharaBure,
      CEffectTaClip>(number, c);
}
