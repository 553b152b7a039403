/*
 * Keeps the frame count, curve points and easing in the layer record, so Print can work out the
 * offset afresh from the record on every call.
 */
#include "effects/motion/effect_bezier_move.h"

#include "effects/effect_control.h"
#include "effects/motion/motion_draw.h"
#include "effects/motion/path_point.h"

// Words: 29 frames, 30-37 the four points (x, y), 38/39 easing mode and
// period.
int CEffectBezierMove::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 11);
  // By default the curve runs from offset (0, 0) to (400, 100).
  p.Store(r, 1, {1, 0, 0, 200, -100, 300, -200, 400, 100, 0, 0});
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectBezierMove::Print(EffectLayer& r, int layer) {
  CPicture* pic = LayerPicture32(control_, layer);
  if (!pic) return;
  BltMoved(pic, r, layer, CubicPathOffset(PathTime(r, r[39], r[38]), &r[30]));
}
