// Effect 66, the invisible buffer layer: the layer keeps its picture for
// other effects (a wipe target, a crossfade partner) but is never put.
#pragma once

#include "effects/common_effect.h"

class CEffectBuffer : public CCommonEffect {
 public:
  static constexpr int kNumber = 66;
  explicit CEffectBuffer(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  int CheckChange(EffectLayer& record, int layer) override;
};
