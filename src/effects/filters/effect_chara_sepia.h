// Effect 127: the layer picture drawn in a tinted grey by an eased level.
#pragma once

#include "effects/common_effect.h"

class CEffectCharaSepia : public CCommonEffect {
 public:
  static constexpr int kNumber = 127;
  explicit CEffectCharaSepia(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
