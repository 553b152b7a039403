// Effect 40: crossfades the layer's picture into another layer's picture of
// the same size, under an overall opacity; the final blend stays drawn.
#pragma once

#include "effects/common_effect.h"

class CEffectChange : public CCommonEffect {
 public:
  static constexpr int kNumber = 40;
  explicit CEffectChange(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  int CountIsEnd(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int CheckRecord(EffectLayer& record, int layer) override;

  // The weights (percent) of this layer's picture and of the other one.
  static void Weights(const EffectLayer& record, int* mine, int* other);
};
