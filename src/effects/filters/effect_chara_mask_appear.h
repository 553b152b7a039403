// Effect 123: the layer picture revealed in the order that another layer's
// picture gives, pixels with high order values first.
#pragma once

#include "effects/common_effect.h"

class CEffectCharaMaskAppear : public CCommonEffect {
 public:
  static constexpr int kNumber = 123;
  explicit CEffectCharaMaskAppear(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  int CountIsEnd(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
