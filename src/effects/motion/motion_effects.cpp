/*
 * Turns an effect number into an effect object by handing the folder's classes to CreateNumbered
 * as a list of template types. The classes carry their number themselves, as CEffectTaiyo does
 * with kNumber 51, CEffectTurn with 64 and CEffectStretchBlt with 65, so no number is written
 * here. The control is passed along for the constructor of the class that is chosen.
 */
#include "effects/motion/motion_effects.h"

#include "effects/effect_table.h"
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
  // A class can be created through this function only if it is named in this list; including its
  // header is not enough. The header is needed as well, because an object can be made only from a
  // complete type. Two classes with the same kNumber would compete for one number, so a new entry
  // needs one of its own.
  return CreateNumbered<
      CEffectShake, CEffectAnime, CEffectKagerou, CEffectStretch, CEffectBGZoomIn, CEffectScroll, CEffectTaiyo,
      CEffectMove, CEffectBezierMove, CEffectKomaAnime, CEffectTurn, CEffectStretchBlt, CEffectPers, CEffectHamon,
      CEffectBura, CEffectFullAnime, CEffectStaffRoll, CEffectGeoCircle, CEffectGeoPolygon, CEffectGeoTorus,
      CEffectPoleScroll, CEffectRainbow, CEffectBathWindow, CEffectMePachiKuchiPaku, CEffectHaikeiYure, CEffectGeoBox,
      CEffectGeoCircleAdd, CEffectGeoTorusAdd, CEffectGeoPolygonAdd, CEffectGeoBoxAdd, CEffectBSpline2,
      CEffectClipZoomIn, CEffectSentence, CEffectAnimation>(number, c);
}
