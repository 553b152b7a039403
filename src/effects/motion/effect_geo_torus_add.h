// Effect 116: the ring of effect 89 added to the screen (negative colour
// components subtract).
#pragma once

#include "effects/motion/effect_geo_torus.h"

class CEffectGeoTorusAdd : public CEffectGeoTorus {
 public:
  static constexpr int kNumber = 116;
  using CEffectGeoTorus::CEffectGeoTorus;

 protected:
  int Number() const override { return kNumber; }
  void Paint(const int (&v)[12]) override;
};
