// Effect 1, leave the layer as it is. The manager answers it without a call.
#pragma once

#include "effects/common_effect.h"

class CEffectMae : public CCommonEffect {
 public:
  static constexpr int kNumber = 1;
  explicit CEffectMae(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  int CheckChange(EffectLayer& record, int layer) override;
};
