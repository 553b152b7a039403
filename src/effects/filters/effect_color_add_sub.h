// Effect 99: the layer picture with an eased colour added or subtracted.
#pragma once

#include "effects/common_effect.h"

class CEffectColorAddSub : public CCommonEffect {
 public:
  static constexpr int kNumber = 99;
  explicit CEffectColorAddSub(CEffectControl* control) : CCommonEffect(control, kDrawsLayer | kRedrawsAtEnd) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
