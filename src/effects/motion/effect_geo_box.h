// Effect 114: a translucent box that appears after a delay, moves and
// changes size and colour linearly, and disappears a margin before the
// total. Effect 118 (CEffectGeoBoxAdd) passes the same values to the
// ellipse painter.
#pragma once

#include "effects/common_effect.h"

class CEffectGeoBox : public CCommonEffect {
 public:
  static constexpr int kNumber = 114;
  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;

 protected:
  virtual int Number() const { return kNumber; }
  virtual void Paint(int x, int y, int width, int height, int red, int green, int blue);
};
