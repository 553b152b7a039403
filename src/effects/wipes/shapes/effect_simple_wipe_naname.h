// Wipe slots 65-68: a soft diagonal edge; kinds 0 and 1 bring the target in from the left (upper or lower rows leading), kinds 2 and 3 from the right.
#pragma once

#include "effects/wipes/effect_simple_wipe_shape.h"

class CEffectSimpleWipeNaname : public CEffectSimpleWipeShape {
 public:
  CEffectSimpleWipeNaname(SimpleWipeTable* table, int kind)
      : CEffectSimpleWipeShape(table, kind / 2, 1, 64, 1), kind_(kind) {}
  void MakeShape(int frame, int total) override;

 private:
  int kind_;
};
