// Effect 121: the layer picture shown only where another layer's picture
// is opaque too, at an eased opacity, optionally from a tint colour.
#pragma once

#include "effects/common_effect.h"

class CEffectDualMask : public CCommonEffect {
 public:
  static constexpr int kNumber = 121;
  explicit CEffectDualMask(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
