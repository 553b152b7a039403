// Effect 94: the endless scroll that moves by the frames that really passed,
// so that skipped frames keep the speed.
#pragma once

#include "effects/common_effect.h"

class CEffectPoleScroll : public CCommonEffect {
 public:
  static constexpr int kNumber = 94;
  explicit CEffectPoleScroll(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Calcu(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int CheckRecord(EffectLayer& record, int layer) override;
};
