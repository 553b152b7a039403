/*
 * Builds the table by offering each number to one group of effect classes after another until one
 * of them makes an object. The group in this folder is a list of types that CreateNumbered
 * searches by kNumber.
 */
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
  // A class is made here only if it is in this list, and it needs a kNumber and a constructor
  // taking the control. Number 17, for example, makes a CEffectFlash.
  return CreateNumbered<
      CEffectNop, CEffectMae, CEffectPut, CEffectFadein, CEffectFadeout, CEffectFlash, CEffectMeltDown, CEffectChange,
      CEffectFill, CEffectBuffer, CEffectGet, CEffectOnce, CEffectWaterDrop, CEffectMovieWarp, CEffectLupin>(number, c);
}

}  // namespace

void CreateEffectTable(CEffectControl* c, CCommonEffect* (&table)[256]) {
  // A number belongs to one place only; the order of creation is the
  // number order whichever folder an effect lives in.
  for (int number = 0; number < 256; ++number) {
    CCommonEffect* e = CreateCoreEffect(number, c);
    // Each later group is asked only while nothing has been made, so the first match wins and no
    // second object is created for a number.
    if (e == nullptr) e = CreateWipeEffect(number, c);
    if (e == nullptr) e = CreateMotionEffect(number, c);
    if (e == nullptr) e = CreateFilterEffect(number, c);
    if (e == nullptr) e = CreateParticleEffect(number, c);
    // Null is stored too, so all 256 entries are written whatever the array held before.
    table[number] = e;
  }
}
