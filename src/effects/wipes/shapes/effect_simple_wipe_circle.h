// Wipe slots 6 and 7: the target inside a circle round the screen centre that grows to the half-diagonal.
#pragma once

#include "effects/wipes/effect_simple_wipe_shape.h"

class CEffectSimpleWipeCircle : public CEffectSimpleWipeShape {
 public:
  CEffectSimpleWipeCircle(SimpleWipeTable* table, int reverse) : CEffectSimpleWipeShape(table, reverse, 4, 64, 0) {}
  void MakeShape(int frame, int total) override;
};
