// Wipe slots 42-47: falling blinds. The source's rows fall away as slats
// spreading apart (kind 0 downwards, 1 upwards, 2 from the top and the
// bottom edge towards the middle), uncovering the target; reverse plays it
// backwards with the pictures exchanged.
#pragma once

#include "effects/wipes/effect_simple_wipe_common.h"

class CEffectSimpleWipeSudare : public CEffectSimpleWipeCommon {
 public:
  CEffectSimpleWipeSudare(SimpleWipeTable* table, int kind, int reverse)
      : CEffectSimpleWipeCommon(table, 0), kind_(kind), reverse_(reverse) {}
  void Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
            const int* toOffset) override;

 private:
  int kind_;
  int reverse_;
};
