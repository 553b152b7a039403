// Effect 89: a translucent ring, the outer ellipse less the inner one, whose
// centres, radii, colour and level move with their own easing. Effect 116
// (CEffectGeoTorusAdd) is the same ring drawn additively.
#pragma once

#include "effects/common_effect.h"

class CEffectGeoTorus : public CCommonEffect {
 public:
  static constexpr int kNumber = 89;
  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;

 protected:
  virtual int Number() const { return kNumber; }
  // Outer centre and radii, inner centre and radii, colour, level.
  virtual void Paint(const int (&v)[12]);
};
