// Effect 110: the layer picture under a vertical opacity gradient that
// runs from its top row to its bottom row.
#pragma once

#include "effects/common_effect.h"

class CEffectCharaGhost : public CCommonEffect {
 public:
  static constexpr int kNumber = 110;
  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int CheckPut(EffectLayer& record, int layer) override;
};
