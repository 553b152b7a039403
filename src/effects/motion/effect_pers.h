// Effect 67: the layer picture as a perspective plane whose rows recede
// toward the rows of the larger ray angle, between two screen rows.
#pragma once

#include "effects/common_effect.h"

class CEffectPers : public CCommonEffect {
 public:
  static constexpr int kNumber = 67;
  explicit CEffectPers(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
