// Effect 11: fades the screen as composed so far into a colour, then stays
// that colour as a fill (effect 54).
#pragma once

#include "effects/common_effect.h"

class CEffectFadeout : public CCommonEffect {
 public:
  static constexpr int kNumber = 11;
  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  int CountIsEnd(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int PrintsByRows(EffectLayer& record, int layer) override;
  void PrintRows(EffectLayer& record, int layer, int top, int bottom) override;
};
