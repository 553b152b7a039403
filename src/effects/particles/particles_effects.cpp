/*
 * Turns an effect number into a new particle effect by handing CreateNumbered one list of classes,
 * together with the number and the control it was given.
 */
#include "effects/particles/particles_effects.h"

#include "effects/effect_table.h"
#include "effects/particles/effect_beach.h"
#include "effects/particles/effect_cloud.h"
#include "effects/particles/effect_fish.h"
#include "effects/particles/effect_flower.h"
#include "effects/particles/effect_grass_plane.h"
#include "effects/particles/effect_hae.h"
#include "effects/particles/effect_hanabira.h"
#include "effects/particles/effect_hotaru.h"
#include "effects/particles/effect_ke.h"
#include "effects/particles/effect_kira.h"
#include "effects/particles/effect_komorebi.h"
#include "effects/particles/effect_konoha.h"
#include "effects/particles/effect_rain.h"
#include "effects/particles/effect_rain2.h"
#include "effects/particles/effect_rain4.h"
#include "effects/particles/effect_san.h"
#include "effects/particles/effect_snow.h"
#include "effects/particles/effect_soyosoyo.h"
#include "effects/particles/effect_snow2.h"
#include "effects/particles/effect_speed_line.h"
#include "effects/particles/effect_suna.h"
#include "effects/particles/effect_water.h"
#include "effects/particles/effect_water_fall.h"

CCommonEffect* CreateParticleEffect(int number, CEffectControl* control) {
  // This list is the whole set the factory can make: a class whose header is included above but
  // that is not named here cannot be created through this call. The number is matched to a class
  // inside CreateNumbered, so read that template before adding, removing or reordering entries,
  // and keep its null result for a foreign number reaching the caller.
  return CreateNumbered<
      CEffectFlower, CEffectRain, CEffectSnow, CEffectSnow2, CEffectSan, CEffectWater, CEffectKe, CEffectSuna,
      CEffectKira, CEffectRain2, CEffectHanabira, CEffectHotaru, CEffectWaterFall, CEffectSoyosoyo, CEffectGrassPlane,
      CEffectRain4, CEffectKonoha, CEffectKomorebi, CEffectCloud, CEffectBeach, CEffectSpeedLine, CEffectHae,
      CEffectFish>(number, control);
}
