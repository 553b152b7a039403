// Effect 0, the still picture: what every ended effect falls back to. It
// draws nothing itself; the manager puts the layer picture on every print.
#pragma once

#include "effects/common_effect.h"

class CEffectNop : public CCommonEffect {
 public:
  static constexpr int kNumber = 0;
  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  int CheckChange(EffectLayer& record, int layer) override;
};
