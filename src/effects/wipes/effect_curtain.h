// Effect 68: coloured bars close in from the top and the bottom edge to
// their final heights while their colour changes; the layer's picture
// shows between them.
#pragma once

#include "effects/common_effect.h"

class CEffectCurtain : public CCommonEffect {
 public:
  static constexpr int kNumber = 68;
  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
