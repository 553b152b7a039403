// Effect 23: a horizontal cosine wave of every row of the screen drawn so
// far, growing or shrinking over the frames.
#pragma once

#include "effects/common_effect.h"

class CEffectRaster : public CCommonEffect {
 public:
  static constexpr int kNumber = 23;
  explicit CEffectRaster(CEffectControl* control) : CCommonEffect(control, kRedrawsAtEnd) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
