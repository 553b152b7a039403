// Effect 11: fades the screen as composed so far into a colour, then stays
// that colour as a fill (effect 54).
#pragma once

#include "effects/effect_fadein.h"

class CEffectFadeout : public CFadeEffect {
 public:
  static constexpr int kNumber = 11;
  explicit CEffectFadeout(CEffectControl* control) : CFadeEffect(control, kNumber) {}
  int CountIsEnd(EffectLayer& record, int layer) override;
  void PrintRows(EffectLayer& record, int layer, int top, int bottom) override;
};
