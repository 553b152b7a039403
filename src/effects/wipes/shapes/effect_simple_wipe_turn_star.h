// Wipe slots 32, 33 (720 degrees) and 78, 79 (216 degrees): the star of slot 28 turning while it grows.
#pragma once

#include "effects/wipes/effect_simple_wipe_shape.h"

class CEffectSimpleWipeTurnStar : public CEffectSimpleWipeShape {
 public:
  CEffectSimpleWipeTurnStar(SimpleWipeTable* table, int turn, int reverse)
      : CEffectSimpleWipeShape(table, reverse, 6, 64, 0), turn_(turn) {}
  void MakeShape(int frame, int total) override;

 private:
  int turn_;
};
