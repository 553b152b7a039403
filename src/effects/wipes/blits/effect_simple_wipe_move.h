// Wipe slots 10-17: the target slides in over the still source from an edge (direction 0 top, 1 right, 2 bottom, 3 left); reverse slides the source out towards that edge.
#pragma once

#include "effects/wipes/effect_simple_wipe_common.h"

class CEffectSimpleWipeMove : public CEffectSimpleWipeCommon {
 public:
  CEffectSimpleWipeMove(SimpleWipeTable* table, int direction, int reverse)
      : CEffectSimpleWipeCommon(table, 1), direction_(direction), reverse_(reverse) {}
  void Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
            const int* toOffset) override;

 private:
  int direction_;
  int reverse_;
};
