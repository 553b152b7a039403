#include "effects/filters/filters_effects.h"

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

CCommonEffect* CreateFilterEffect(int number, CEffectControl* c) {
  switch (number) {
    case CEffectTrans::kNumber: return new CEffectTrans(c);
    case CEffectCTrans::kNumber: return new CEffectCTrans(c);
    case CEffectLight::kNumber: return new CEffectLight(c);
    case CEffectRaster::kNumber: return new CEffectRaster(c);
    case CEffectRemember::kNumber: return new CEffectRemember(c);
    case CEffectNega::kNumber: return new CEffectNega(c);
    case CEffectReleaf::kNumber: return new CEffectReleaf(c);
    case CEffectMozaic::kNumber: return new CEffectMozaic(c);
    case CEffectGradation::kNumber: return new CEffectGradation(c);
    case CEffectOldFilm::kNumber: return new CEffectOldFilm(c);
    case CEffectMeisai::kNumber: return new CEffectMeisai(c);
    case CEffectBokashi::kNumber: return new CEffectBokashi(c);
    case CEffectCharaFlash::kNumber: return new CEffectCharaFlash(c);
    case CEffectColorAddSub::kNumber: return new CEffectColorAddSub(c);
    case CEffectCharaBokashi::kNumber: return new CEffectCharaBokashi(c);
    case CEffectBGBokashi::kNumber: return new CEffectBGBokashi(c);
    case CEffectCharaGrey::kNumber: return new CEffectCharaGrey(c);
    case CEffectCharaSepia::kNumber: return new CEffectCharaSepia(c);
    case CEffectLayerSepia::kNumber: return new CEffectLayerSepia(c);
    case CEffectLayerGrey::kNumber: return new CEffectLayerGrey(c);
    case CEffectNoise::kNumber: return new CEffectNoise(c);
    case CEffectCharaRaster::kNumber: return new CEffectCharaRaster(c);
    case CEffectOldLamp::kNumber: return new CEffectOldLamp(c);
    case CEffectCharaGhost::kNumber: return new CEffectCharaGhost(c);
    case CEffectCharaMetal::kNumber: return new CEffectCharaMetal(c);
    case CEffectColorBalance::kNumber: return new CEffectColorBalance(c);
    case CEffectDualMask::kNumber: return new CEffectDualMask(c);
    case CEffectCharaMaskAppear::kNumber: return new CEffectCharaMaskAppear(c);
    case CEffectSaike::kNumber: return new CEffectSaike(c);
    case CEffectCharaAddSub::kNumber: return new CEffectCharaAddSub(c);
    case CEffectCharaBure::kNumber: return new CEffectCharaBure(c);
    case CEffectTaClip::kNumber: return new CEffectTaClip(c);
    default: return nullptr;
  }
}
