// Effect 133: a picture of text revealed cell by cell, in rows from the top
// or in columns from the right, the current cell appearing in one of seven
// ways.
#pragma once

#include "effects/common_effect.h"

class CEffectSentence : public CCommonEffect {
 public:
  static constexpr int kNumber = 133;
  explicit CEffectSentence(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
