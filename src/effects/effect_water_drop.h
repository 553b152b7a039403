// Effect 95: the endless colour fill with the colour in words 29 to 31.
#pragma once

#include "effects/common_effect.h"

class CEffectWaterDrop : public CCommonEffect {
 public:
  static constexpr int kNumber = 95;
  explicit CEffectWaterDrop(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int CheckChange(EffectLayer& record, int layer) override;
};
