/*
 * Moves a layer's picture along a curve: SetParam stores the points and easing, and Print turns
 * the layer's time into an offset for each draw.
 */
#include "effects/motion/effect_b_spline2.h"

#include "effects/effect_control.h"
#include "effects/motion/motion_draw.h"
#include "effects/motion/path_point.h"

// Words: 29 frames, 30-35 the three points (x, y), 36/37 easing mode and
// period.
int CEffectBSpline2::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 9);
  p.Store(r, 1, {1, 0, 0, 200, -200, 400, 100, 0, 0});
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectBSpline2::Print(EffectLayer& r, int layer) {
  CPicture* pic = LayerPicture32(control_, layer);
  if (!pic) return;
  // Passes words 30 to 35 as one run, so their x, y order must stay.
  BltMoved(pic, r, layer, QuadraticPathOffset(PathTime(r, r[37], r[36]), &r[30]));
}
