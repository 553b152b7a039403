// Effect 48: a defeated figure sinks out of the screen from a given frame
// on, its rows jittering sideways; the layer is off afterwards.
#pragma once

#include "effects/common_effect.h"

class CEffectBossDeath : public CCommonEffect {
 public:
  static constexpr int kNumber = 48;
  explicit CEffectBossDeath(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  int CountIsEnd(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
