// Effect 64: the layer picture rotated and zoomed about a pivot, drawn
// opaque, keyed or through its mask at an eased level, with an optional
// colour offset and an optional Bezier path added to its position.
#pragma once

#include "effects/common_effect.h"

class CEffectTurn : public CCommonEffect {
 public:
  static constexpr int kNumber = 64;
  explicit CEffectTurn(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
