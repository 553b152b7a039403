// Effect 103: four bars converge from the screen edges onto the inner edges
// of a target rectangle, drawn solid, translucent or additive.
#pragma once

#include "effects/common_effect.h"

class CEffectTarget1 : public CCommonEffect {
 public:
  static constexpr int kNumber = 103;
  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int CheckRecord(EffectLayer& record, int layer) override;

 private:
  // The target rectangle inside the screen, the thickness 1..min(W, H).
  static void HoldFrame(EffectLayer& record);
};
