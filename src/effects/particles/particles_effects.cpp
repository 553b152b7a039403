#include "effects/particles/particles_effects.h"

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
  switch (number) {
    case CEffectFlower::kNumber: return new CEffectFlower(control);
    case CEffectRain::kNumber: return new CEffectRain(control);
    case CEffectSnow::kNumber: return new CEffectSnow(control);
    case CEffectSnow2::kNumber: return new CEffectSnow2(control);
    case CEffectSan::kNumber: return new CEffectSan(control);
    case CEffectWater::kNumber: return new CEffectWater(control);
    case CEffectKe::kNumber: return new CEffectKe(control);
    case CEffectSuna::kNumber: return new CEffectSuna(control);
    case CEffectKira::kNumber: return new CEffectKira(control);
    case CEffectRain2::kNumber: return new CEffectRain2(control);
    case CEffectHanabira::kNumber: return new CEffectHanabira(control);
    case CEffectHotaru::kNumber: return new CEffectHotaru(control);
    case CEffectWaterFall::kNumber: return new CEffectWaterFall(control);
    case CEffectSoyosoyo::kNumber: return new CEffectSoyosoyo(control);
    case CEffectGrassPlane::kNumber: return new CEffectGrassPlane(control);
    case CEffectRain4::kNumber: return new CEffectRain4(control);
    case CEffectKonoha::kNumber: return new CEffectKonoha(control);
    case CEffectKomorebi::kNumber: return new CEffectKomorebi(control);
    case CEffectCloud::kNumber: return new CEffectCloud(control);
    case CEffectBeach::kNumber: return new CEffectBeach(control);
    case CEffectSpeedLine::kNumber: return new CEffectSpeedLine(control);
    case CEffectHae::kNumber: return new CEffectHae(control);
    case CEffectFish::kNumber: return new CEffectFish(control);
    default: return nullptr;
  }
}
