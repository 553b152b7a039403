// Effect 118: the values of effect 114 drawn as a translucent ellipse
// centred on (x, y) with the width and height as its radii, at level 100.
#pragma once

#include "effects/motion/effect_geo_box.h"

class CEffectGeoBoxAdd : public CEffectGeoBox {
 public:
  static constexpr int kNumber = 118;
  using CEffectGeoBox::CEffectGeoBox;

 protected:
  int Number() const override { return kNumber; }
  void Paint(int x, int y, int width, int height, int red, int green, int blue) override;
};
