// Effect 109: an old lamp: the layer picture flickers, stays lit or goes
// dark in random phases kept in the record (word 45 the phase, 46 the
// frames left in it).
#pragma once

#include "effects/common_effect.h"

class CEffectOldLamp : public CCommonEffect {
 public:
  static constexpr int kNumber = 109;
  explicit CEffectOldLamp(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Calcu(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
