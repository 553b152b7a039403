#include "effects/motion/motion_effects.h"

#include "effects/motion/effect_animation.h"
#include "effects/motion/effect_anime.h"
#include "effects/motion/effect_b_spline2.h"
#include "effects/motion/effect_bath_window.h"
#include "effects/motion/effect_bezier_move.h"
#include "effects/motion/effect_bg_zoom_in.h"
#include "effects/motion/effect_bura.h"
#include "effects/motion/effect_clip_zoom_in.h"
#include "effects/motion/effect_full_anime.h"
#include "effects/motion/effect_geo_box.h"
#include "effects/motion/effect_geo_box_add.h"
#include "effects/motion/effect_geo_circle.h"
#include "effects/motion/effect_geo_circle_add.h"
#include "effects/motion/effect_geo_polygon.h"
#include "effects/motion/effect_geo_polygon_add.h"
#include "effects/motion/effect_geo_torus.h"
#include "effects/motion/effect_geo_torus_add.h"
#include "effects/motion/effect_haikei_yure.h"
#include "effects/motion/effect_hamon.h"
#include "effects/motion/effect_kagerou.h"
#include "effects/motion/effect_koma_anime.h"
#include "effects/motion/effect_me_pachi_kuchi_paku.h"
#include "effects/motion/effect_move.h"
#include "effects/motion/effect_pers.h"
#include "effects/motion/effect_pole_scroll.h"
#include "effects/motion/effect_rainbow.h"
#include "effects/motion/effect_scroll.h"
#include "effects/motion/effect_sentence.h"
#include "effects/motion/effect_shake.h"
#include "effects/motion/effect_staff_roll.h"
#include "effects/motion/effect_stretch.h"
#include "effects/motion/effect_stretch_blt.h"
#include "effects/motion/effect_taiyo.h"
#include "effects/motion/effect_turn.h"

CCommonEffect* CreateMotionEffect(int number, CEffectControl* c) {
  switch (number) {
    case 18: return new CEffectShake(c);
    case 19: return new CEffectAnime(c);
    case 22: return new CEffectKagerou(c);
    case 36: return new CEffectStretch(c);
    case 37: return new CEffectBGZoomIn(c);
    case 39: return new CEffectScroll(c);
    case 51: return new CEffectTaiyo(c);
    case 52: return new CEffectMove(c);
    case 62: return new CEffectBezierMove(c);
    case 63: return new CEffectKomaAnime(c);
    case 64: return new CEffectTurn(c);
    case 65: return new CEffectStretchBlt(c);
    case 67: return new CEffectPers(c);
    case 69: return new CEffectHamon(c);
    case 74: return new CEffectBura(c);
    case 79: return new CEffectFullAnime(c);
    case 80: return new CEffectStaffRoll(c);
    case 87: return new CEffectGeoCircle(c);
    case 88: return new CEffectGeoPolygon(c);
    case 89: return new CEffectGeoTorus(c);
    case 94: return new CEffectPoleScroll(c);
    case 96: return new CEffectRainbow(c);
    case 97: return new CEffectBathWindow(c);
    case 98: return new CEffectMePachiKuchiPaku(c);
    case 100: return new CEffectHaikeiYure(c);
    case 114: return new CEffectGeoBox(c);
    case 115: return new CEffectGeoCircleAdd(c);
    case 116: return new CEffectGeoTorusAdd(c);
    case 117: return new CEffectGeoPolygonAdd(c);
    case 118: return new CEffectGeoBoxAdd(c);
    case 119: return new CEffectBSpline2(c);
    case 122: return new CEffectClipZoomIn(c);
    case 133: return new CEffectSentence(c);
    case 137: return new CEffectAnimation(c);
    default: return nullptr;
  }
}
