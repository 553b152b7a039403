// Effect 136: shows only part of the layer picture: the side of a moving
// straight line, or the inside of a moving box; the part can fade in, start
// in a tint colour, and get a band of lines along the cut or a frame around
// the box. Parameter n is kept in word 28 + n (words 29-63).
#pragma once

#include "effects/common_effect.h"

class CEffectTaClip : public CCommonEffect {
 public:
  static constexpr int kNumber = 136;
  explicit CEffectTaClip(CEffectControl* control) : CCommonEffect(control, kDrawsLayer | kRedrawsAtEnd) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
