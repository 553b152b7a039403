// Effect 14: the snow of effect 57, with every start position taken from two
// draws of the generator.
#pragma once

#include "effects/particles/effect_snow2.h"

class CEffectSnow : public CEffectSnow2 {
 public:
  static constexpr int kNumber = 14;
  explicit CEffectSnow(CEffectControl* control) : CEffectSnow2(control, kNumber, true) {}
};
