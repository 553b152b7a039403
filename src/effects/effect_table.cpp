#include "effects/effect_table.h"

#include "effects/effect_buffer.h"
#include "effects/effect_change.h"
#include "effects/effect_fadein.h"
#include "effects/effect_fadeout.h"
#include "effects/effect_fill.h"
#include "effects/effect_flash.h"
#include "effects/effect_get.h"
#include "effects/effect_lupin.h"
#include "effects/effect_mae.h"
#include "effects/effect_melt_down.h"
#include "effects/effect_movie_warp.h"
#include "effects/effect_nop.h"
#include "effects/effect_once.h"
#include "effects/effect_put.h"
#include "effects/effect_water_drop.h"
#include "effects/filters/filters_effects.h"
#include "effects/motion/motion_effects.h"
#include "effects/particles/particles_effects.h"
#include "effects/wipes/wipes_effects.h"

namespace {

// The effects that live beside the manager.
CCommonEffect* CreateCoreEffect(int number, CEffectControl* c) {
  switch (number) {
    case 0: return new CEffectNop(c);
    case 1: return new CEffectMae(c);
    case 2: return new CEffectPut(c);
    case 10: return new CEffectFadein(c);
    case 11: return new CEffectFadeout(c);
    case 17: return new CEffectFlash(c);
    case 32: return new CEffectMeltDown(c);
    case 40: return new CEffectChange(c);
    case 54: return new CEffectFill(c);
    case 66: return new CEffectBuffer(c);
    case 73: return new CEffectGet(c);
    case 75: return new CEffectOnce(c);
    case 95: return new CEffectWaterDrop(c);
    case 105: return new CEffectMovieWarp(c);
    case 113: return new CEffectLupin(c);
    default: return nullptr;
  }
}

}  // namespace

void CreateEffectTable(CEffectControl* c, CCommonEffect* (&table)[256]) {
  // A number belongs to one place only; the order of creation is the
  // number order whichever folder an effect lives in.
  for (int number = 0; number < 256; ++number) {
    CCommonEffect* e = CreateCoreEffect(number, c);
    if (e == nullptr) e = CreateWipeEffect(number, c);
    if (e == nullptr) e = CreateMotionEffect(number, c);
    if (e == nullptr) e = CreateFilterEffect(number, c);
    if (e == nullptr) e = CreateParticleEffect(number, c);
    table[number] = e;
  }
}
