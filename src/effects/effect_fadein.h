// Effect 10: fades the screen as composed so far from a colour to itself.
// Parameters and words are shared with the fade-out (effect 11).
#pragma once

#include "effects/common_effect.h"

// Words: 29 frames, 30-32 colour, 33/34 ease mode/period.
int SetFadeParam(EffectLayer& record, int number, int count, const int32_t* params);
// The eased percent 0..100 of the fade's frame.
int FadePercent(const EffectLayer& record);

class CEffectFadein : public CCommonEffect {
 public:
  static constexpr int kNumber = 10;
  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  int CountIsEnd(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int PrintsByRows(EffectLayer& record, int layer) override;
  void PrintRows(EffectLayer& record, int layer, int top, int bottom) override;
};
