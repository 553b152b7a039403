// Effect 131: the layer picture added to (or subtracted from) the screen
// through its mask, by an eased signed strength.
#pragma once

#include "effects/common_effect.h"

class CEffectCharaAddSub : public CCommonEffect {
 public:
  static constexpr int kNumber = 131;
  explicit CEffectCharaAddSub(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
