// Effect 87: a translucent ellipse whose centre, radii, colour and level
// each move with their own easing. Effect 115 (CEffectGeoCircleAdd) is the
// same ellipse drawn additively.
#pragma once

#include "effects/common_effect.h"

class CEffectGeoCircle : public CCommonEffect {
 public:
  static constexpr int kNumber = 87;
  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;

 protected:
  virtual int Number() const { return kNumber; }
  virtual void Paint(int cx, int cy, int rx, int ry, int red, int green, int blue, int level);
};
