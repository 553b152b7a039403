// Effect 62: the layer picture moved along a cubic Bezier curve of four
// points, offsets from the layer's position.
#pragma once

#include "effects/common_effect.h"

class CEffectBezierMove : public CCommonEffect {
 public:
  static constexpr int kNumber = 62;
  explicit CEffectBezierMove(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
