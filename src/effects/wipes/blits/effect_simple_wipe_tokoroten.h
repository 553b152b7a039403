// Wipe slots 61-64: the target pushes the source out (direction 0 downwards, 1 to the left, 2 upwards, 3 to the right).
#pragma once

#include "effects/wipes/effect_simple_wipe_common.h"

class CEffectSimpleWipeTokoroten : public CEffectSimpleWipeCommon {
 public:
  CEffectSimpleWipeTokoroten(SimpleWipeTable* table, int direction)
      : CEffectSimpleWipeCommon(table, 1), direction_(direction) {}
  void Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
            const int* toOffset) override;

 private:
  int direction_;
};
