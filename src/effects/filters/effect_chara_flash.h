// Effect 90: the layer picture blinking with a one-colour silhouette.
#pragma once

#include "effects/common_effect.h"

class CEffectCharaFlash : public CCommonEffect {
 public:
  static constexpr int kNumber = 90;
  explicit CEffectCharaFlash(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
