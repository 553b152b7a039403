// Effect 10: fades the screen as composed so far from a colour to itself.
// Parameters and words are shared with the fade-out (effect 11).
#pragma once

#include "effects/common_effect.h"

// What the two fades share: their parameters and words (29 frames, 30-32
// colour, 33/34 ease mode/period), their eased percent 0..100, and a Print
// that is PrintRows over the whole screen.
class CFadeEffect : public CCommonEffect {
 public:
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int PrintsByRows(EffectLayer& record, int layer) override;

 protected:
  CFadeEffect(CEffectControl* control, int number) : CCommonEffect(control), number_(number) {}
  static int FadePercent(const EffectLayer& record);

 private:
  int number_;
};

class CEffectFadein : public CFadeEffect {
 public:
  static constexpr int kNumber = 10;
  explicit CEffectFadein(CEffectControl* control) : CFadeEffect(control, kNumber) {}
  int CountIsEnd(EffectLayer& record, int layer) override;
  void PrintRows(EffectLayer& record, int layer, int top, int bottom) override;
};
