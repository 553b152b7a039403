// Wipe slots 28 and 29: the target inside a five-pointed star, one point up, growing from the centre.
#pragma once

#include "effects/wipes/effect_simple_wipe_shape.h"

class CEffectSimpleWipeStar : public CEffectSimpleWipeShape {
 public:
  CEffectSimpleWipeStar(SimpleWipeTable* table, int reverse) : CEffectSimpleWipeShape(table, reverse, 6, 64, 0) {}
  void MakeShape(int frame, int total) override;
};
