// Effect 17: fills the screen with a colour on the first frames of every
// cycle, then stays that colour as a fill (effect 54).
#pragma once

#include "effects/common_effect.h"

class CEffectFlash : public CCommonEffect {
 public:
  static constexpr int kNumber = 17;
  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  int CountIsEnd(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
