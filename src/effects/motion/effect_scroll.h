// Effect 39: the layer picture tiled over the screen and scrolled by a speed
// in pixels per frame, ending or looping at its total.
#pragma once

#include "effects/common_effect.h"

class CEffectScroll : public CCommonEffect {
 public:
  static constexpr int kNumber = 39;
  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  int CountIsEnd(EffectLayer& record, int layer) override;
  void Calcu(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
