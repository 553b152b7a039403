// Effect 127: the layer picture drawn in a tinted grey by an eased level.
#pragma once

#include "effects/common_effect.h"

class CEffectCharaSepia : public CCommonEffect {
 public:
  static constexpr int kNumber = 127;
  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int CheckPut(EffectLayer& record, int layer) override;
};
