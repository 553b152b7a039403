// Effect 65: the layer picture scaled about a pivot, each axis with its own
// eased zoom, drawn opaque, keyed or through its mask at an eased level,
// with an optional eased colour offset.
#pragma once

#include "effects/common_effect.h"

class CEffectStretchBlt : public CCommonEffect {
 public:
  static constexpr int kNumber = 65;
  explicit CEffectStretchBlt(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
