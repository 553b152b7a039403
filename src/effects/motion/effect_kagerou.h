// Effect 22: the heat haze. Each row of a band of the screen is blended in
// place with itself shifted sideways by a sum of three travelling cosine
// waves, growing in over its first frames.
#pragma once

#include "effects/common_effect.h"

class CEffectKagerou : public CCommonEffect {
 public:
  static constexpr int kNumber = 22;
  explicit CEffectKagerou(CEffectControl* control) : CCommonEffect(control, kRedrawsAtEnd) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Calcu(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int CheckRecord(EffectLayer& record, int layer) override;

  // The sideways shift of screen row y at this frame.
  static int32_t RowShift(const EffectLayer& r, int y);
};
