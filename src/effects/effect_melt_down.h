// Effect 32: a melt line rises from the bottom row to the top; every row
// below it repeats the line, in vertical streaks of its colours. It stays
// on its last frame after the end.
#pragma once

#include "effects/common_effect.h"

class CEffectMeltDown : public CCommonEffect {
 public:
  static constexpr int kNumber = 32;
  explicit CEffectMeltDown(CEffectControl* control) : CCommonEffect(control, kRedrawsAtEnd) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
