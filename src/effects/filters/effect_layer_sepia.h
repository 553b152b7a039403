// Effect 128: turns everything drawn so far into a tinted grey, mixed in by
// an eased level.
#pragma once

#include "effects/common_effect.h"

class CEffectLayerSepia : public CCommonEffect {
 public:
  static constexpr int kNumber = 128;
  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
