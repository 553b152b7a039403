// Effect 2: puts the layer picture (or a colour) once, then pastes the work
// screen every frame until another effect replaces it.
#pragma once

#include "effects/common_effect.h"

class CEffectPut : public CCommonEffect {
 public:
  static constexpr int kNumber = 2;
  explicit CEffectPut(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
