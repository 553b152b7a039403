// Effect 101: a displacement cross-fade: the blue and green channels of the
// map picture push every pixel sideways and up or down, strongest at the
// middle of the effect, while the two pictures cross-fade (or change at
// once at the middle with the hard switch). It stays on its last frame.
#pragma once

#include "effects/common_effect.h"

class CEffectMoveMaskWipe : public CCommonEffect {
 public:
  static constexpr int kNumber = 101;
  explicit CEffectMoveMaskWipe(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  int CountIsEnd(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
