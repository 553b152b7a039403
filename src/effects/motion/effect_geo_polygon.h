// Effect 88: the whole screen set to one flat colour, every frame, until
// the effect is replaced.
#pragma once

#include "effects/common_effect.h"

class CEffectGeoPolygon : public CCommonEffect {
 public:
  static constexpr int kNumber = 88;
  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;

 protected:
  virtual int Number() const { return kNumber; }
};
