// Effect 115: the ellipse of effect 87 added to the screen (negative colour
// components subtract).
#pragma once

#include "effects/motion/effect_geo_circle.h"

class CEffectGeoCircleAdd : public CEffectGeoCircle {
 public:
  static constexpr int kNumber = 115;
  using CEffectGeoCircle::CEffectGeoCircle;

 protected:
  int Number() const override { return kNumber; }
  void Paint(int cx, int cy, int rx, int ry, int red, int green, int blue, int level) override;
};
