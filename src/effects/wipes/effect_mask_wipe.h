// Effect 60: a greyscale wipe from the layer's picture (or the work screen)
// to another layer picture (or the work screen): each pixel of the mask
// picture sets when it changes over, the bright parts first; the steepness
// sets how soft the moving edge is. It stays on its last frame.
#pragma once

#include "effects/common_effect.h"

class CEffectMaskWipe : public CCommonEffect {
 public:
  static constexpr int kNumber = 60;
  // Steepness beyond this would not fit the 16-bit sums of the blend.
  static constexpr int kMaxSteepness = 127;
  explicit CEffectMaskWipe(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  int CountIsEnd(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
