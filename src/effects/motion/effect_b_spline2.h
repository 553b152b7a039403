// Effect 119: the layer picture moved along a quadratic Bezier curve of three
// points, offsets from the layer's position.
#pragma once

#include "effects/common_effect.h"

class CEffectBSpline2 : public CCommonEffect {
 public:
  static constexpr int kNumber = 119;
  explicit CEffectBSpline2(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
