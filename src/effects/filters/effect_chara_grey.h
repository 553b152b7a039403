// Effect 124: the layer picture drawn grey by an eased level.
#pragma once

#include "effects/common_effect.h"

class CEffectCharaGrey : public CCommonEffect {
 public:
  static constexpr int kNumber = 124;
  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int CheckPut(EffectLayer& record, int layer) override;
};
