// Effect 9: an eased translucency of the layer picture, optionally only
// inside a moving clip rectangle and through an eased colour shift.
#pragma once

#include "effects/common_effect.h"

class CEffectCTrans : public CCommonEffect {
 public:
  static constexpr int kNumber = 9;
  explicit CEffectCTrans(CEffectControl* control) : CCommonEffect(control, kDrawsLayer | kRedrawsAtEnd) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
