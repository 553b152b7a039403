// Effect 50: adds a vertical colour gradient to a band of screen rows.
#pragma once

#include "effects/common_effect.h"

class CEffectGradation : public CCommonEffect {
 public:
  static constexpr int kNumber = 50;
  explicit CEffectGradation(CEffectControl* control) : CCommonEffect(control, kRedrawsAtEnd) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
