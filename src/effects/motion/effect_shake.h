// Effect 18: the screen shake. Everything drawn so far, this layer's
// picture included, is shifted along one axis by a four-step pattern of
// offsets (-16, 12, 16, -12 pixels in the order of the frames).
#pragma once

#include "effects/common_effect.h"

class CEffectShake : public CCommonEffect {
 public:
  static constexpr int kNumber = 18;
  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  int CountIsEnd(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
