// Effect 61: the picture animated along four timelines of their own, each
// looping or holding: its path (straight, eased or curved), its opacity,
// its zoom round its centre and an added colour.
#pragma once

#include "effects/common_effect.h"

class CEffectSpecialMove : public CCommonEffect {
 public:
  static constexpr int kNumber = 61;
  explicit CEffectSpecialMove(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
