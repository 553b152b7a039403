// Effect 20: shifts the brightness of each colour channel of everything drawn
// so far.
#pragma once

#include "effects/common_effect.h"

class CEffectLight : public CCommonEffect {
 public:
  static constexpr int kNumber = 20;
  explicit CEffectLight(CEffectControl* control) : CCommonEffect(control, kRedrawsAtEnd) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
