// Effect 72: see-through camouflage: inside the layer picture's silhouette
// the scene behind is shown shifted sideways.
#pragma once

#include "effects/common_effect.h"

class CEffectMeisai : public CCommonEffect {
 public:
  static constexpr int kNumber = 72;
  explicit CEffectMeisai(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
