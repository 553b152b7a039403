// Effect 132: a random shake of the layer picture in eased steps; the step
// lives in the record (words 49-54).
#pragma once

#include "effects/common_effect.h"

class CEffectCharaBure : public CCommonEffect {
 public:
  static constexpr int kNumber = 132;
  explicit CEffectCharaBure(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Calcu(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;

 private:
  void NewStep(EffectLayer& record);
};
