// Wipe slots 30 and 31: the target inside a heart growing from the centre.
#pragma once

#include "effects/wipes/effect_simple_wipe_shape.h"

class CEffectSimpleWipeHeart : public CEffectSimpleWipeShape {
 public:
  CEffectSimpleWipeHeart(SimpleWipeTable* table, int reverse) : CEffectSimpleWipeShape(table, reverse, 6, 64, 0) {}
  void MakeShape(int frame, int total) override;
};
