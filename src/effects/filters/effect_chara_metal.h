// Effect 112: a coloured light band sweeping over the layer picture.
#pragma once

#include "effects/common_effect.h"

class CEffectCharaMetal : public CCommonEffect {
 public:
  static constexpr int kNumber = 112;
  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int CheckPut(EffectLayer& record, int layer) override;
};
