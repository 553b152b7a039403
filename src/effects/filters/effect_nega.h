// Effect 31: scales the contrast of everything drawn so far, from the picture
// through flat grey to its negative.
#pragma once

#include "effects/common_effect.h"

class CEffectNega : public CCommonEffect {
 public:
  static constexpr int kNumber = 31;
  explicit CEffectNega(CEffectControl* control) : CCommonEffect(control, kRedrawsAtEnd) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
