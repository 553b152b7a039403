/*
 * Evaluates Bezier paths and draws a layer's picture at the place they give.
 */
#include "effects/motion/path_point.h"

#include "base/graphics/picture.h"
#include "effects/effect_ease.h"
#include "effects/effect_layer.h"
#include "effects/motion/motion_draw.h"

PathOffset CubicPathOffset(float t, const int32_t* p) {
  const float u = 1 - t;
  // The weights sum to 1; at t 0.5 they are 1/8, 3/8, 3/8 and 1/8. Points y 0, -100, -200, 100
  // then give -100, and -99.5 with the half added, which truncates to -99.
  const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  auto at = [&](int k) {
    return TruncToInt(a * static_cast<float>(p[k]) + b * static_cast<float>(p[k + 2]) +
                      c * static_cast<float>(p[k + 4]) + d * static_cast<float>(p[k + 6]) + 0.5f);
  };
  return {at(0), at(1)};
}

PathOffset QuadraticPathOffset(float t, const int32_t* p) {
  const float u = 1 - t;
  const float a = u * u, b = 2 * u * t, c = t * t;
  auto at = [&](int k) {
    return TruncToInt(a * static_cast<float>(p[k]) + b * static_cast<float>(p[k + 2]) +
                      c * static_cast<float>(p[k + 4]) + 0.5f);
  };
  return {at(0), at(1)};
}

float PathTime(const EffectLayer& r, int32_t a, int32_t b) {
  return static_cast<float>(EffectEase(r[kLayerFrame], r[kLayerTotal], 0, 10000, a, b)) * 0.0001f;
}

void BltMoved(CPicture* pic, const EffectLayer& r, int layer, PathOffset d) {
  // The sums are made in 64 bits and held again, since position and offset may both be large.
  pic->Blt(HoldToInt(int64_t{LayerX(r)} + d.x), HoldToInt(int64_t{LayerY(r)} + d.y), 0, 0, pic->width, pic->height,
           IsOpaqueLayer(layer) ? 0 : 1);
}
