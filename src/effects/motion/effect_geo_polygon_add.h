// Effect 117: the flat colour of effect 88 under its own number.
#pragma once

#include "effects/motion/effect_geo_polygon.h"

class CEffectGeoPolygonAdd : public CEffectGeoPolygon {
 public:
  static constexpr int kNumber = 117;
  using CEffectGeoPolygon::CEffectGeoPolygon;

 protected:
  int Number() const override { return kNumber; }
};
