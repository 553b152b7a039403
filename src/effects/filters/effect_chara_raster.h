// Effect 107: the layer picture drawn with a moving horizontal cosine wave
// of its rows, at an eased opacity.
#pragma once

#include "effects/common_effect.h"

class CEffectCharaRaster : public CCommonEffect {
 public:
  static constexpr int kNumber = 107;
  explicit CEffectCharaRaster(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
