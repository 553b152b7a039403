// Effect 130: the layer picture through a wrapping multiply-and-add of each
// colour channel (overflowing colours wrap into garish bands), blended onto
// the screen through its mask.
#pragma once

#include "effects/common_effect.h"

class CEffectSaike : public CCommonEffect {
 public:
  static constexpr int kNumber = 130;
  explicit CEffectSaike(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
