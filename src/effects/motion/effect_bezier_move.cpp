#include "effects/motion/effect_bezier_move.h"

#include "base/graphics/picture.h"
#include "effects/effect_control.h"
#include "effects/effect_ease.h"
#include "effects/motion/motion_draw.h"
#include "effects/motion/path_point.h"

// Words: 29 frames, 30-37 the four points (x, y), 38/39 easing mode and
// period.
int CEffectBezierMove::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 11);
  p.Put(r, 1, 1);
  Start(r, kNumber, r[29]);
  const int32_t points[8] = {0, 0, 200, -100, 300, -200, 400, 100};
  for (int k = 0; k < 8; ++k) r[30 + k] = p.Get(2 + k, points[k]);
  p.Store(r, 10, {0, 0});
  return 1;
}

void CEffectBezierMove::Print(EffectLayer& r, int layer) {
  CPicture* pic = LayerPicture32(control_, layer);
  if (!pic) return;
  const float t = static_cast<float>(EffectEase(r[kLayerFrame], r[kLayerTotal], 0, 10000, r[39], r[38])) * 0.0001f;
  const PathOffset d = CubicPathOffset(t, &r[30]);
  pic->Blt(HoldToInt(int64_t{LayerX(r)} + d.x), HoldToInt(int64_t{LayerY(r)} + d.y), 0, 0, pic->width, pic->height, IsOpaqueLayer(layer) ? 0 : 1);
}
