// Wipe slots 94 and 95: the target closes in from both sides with points leading at the middle row.
#pragma once

#include "effects/wipes/effect_simple_wipe_shape.h"

class CEffectSimpleWipeWTogari : public CEffectSimpleWipeShape {
 public:
  CEffectSimpleWipeWTogari(SimpleWipeTable* table, int reverse) : CEffectSimpleWipeShape(table, reverse, 4, 64, 0) {}
  void MakeShape(int frame, int total) override;
};
