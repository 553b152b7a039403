// Effect 78: light falling through leaves onto a character: a colour eased
// over the run is added to (or, where negative, taken from) the screen
// only where the mask of the layer's own picture (the light pattern) and
// the mask of another layer's picture (the character) overlap. No state of
// its own. Parameters: frame total, the character's layer, the red, green
// and blue at the end and at the start, the layer whose position places the
// pattern, the ease mode and period.
#pragma once

#include "effects/common_effect.h"

class CEffectKomorebi : public CCommonEffect {
 public:
  static constexpr int kNumber = 78;
  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int PrintsByRows(EffectLayer& record, int layer) override;
  void PrintRows(EffectLayer& record, int layer, int top, int bottom) override;
  int CheckRecord(EffectLayer& record, int layer) override;
};
