// Effect 84: sliding doors. Two panels meeting at the centre slide apart
// under fixed strips at both sides and uncover another layer picture in the
// widening gap. It stays on its last frame.
#pragma once

#include "effects/common_effect.h"

class CEffectFusuma : public CCommonEffect {
 public:
  static constexpr int kNumber = 84;
  explicit CEffectFusuma(CEffectControl* control) : CCommonEffect(control, kDrawsLayer | kRedrawsAtEnd) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int CheckRecord(EffectLayer& record, int layer) override;
};
