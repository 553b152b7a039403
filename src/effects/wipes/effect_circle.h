// Effect 28: an iris of one colour closing round (or opening from) a
// point; the inside keeps what was drawn before, normally the layer's
// picture. Closed to a point it leaves the layer filling the screen with
// its colour; opened past the corners it leaves the still picture.
#pragma once

#include "effects/common_effect.h"

class CEffectCircle : public CCommonEffect {
 public:
  static constexpr int kNumber = 28;
  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  int CountIsEnd(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int QueryA() override;
};
