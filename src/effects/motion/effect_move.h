// Effect 52: the plain move. The manager moves the layer from its start to
// its end rectangle over the frames; at the end the layer keeps the end
// rectangle as a still picture.
#pragma once

#include "effects/common_effect.h"

class CEffectMove : public CCommonEffect {
 public:
  static constexpr int kNumber = 52;
  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  int CountIsEnd(EffectLayer& record, int layer) override;
  int CheckChange(EffectLayer& record, int layer) override;
};
