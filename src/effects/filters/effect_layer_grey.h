// Effect 129: turns everything drawn so far (this layer and the ones below)
// grey, mixed in by an eased level.
#pragma once

#include "effects/common_effect.h"

class CEffectLayerGrey : public CCommonEffect {
 public:
  static constexpr int kNumber = 129;
  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
