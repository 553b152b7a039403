// Wipe slots 18-21: the target's two halves close in from the edges over the source (split 0 upper and lower, 1 left and right); reverse opens the source's halves over the still target.
#pragma once

#include "effects/wipes/effect_simple_wipe_common.h"

class CEffectSimpleWipeDoor : public CEffectSimpleWipeCommon {
 public:
  CEffectSimpleWipeDoor(SimpleWipeTable* table, int split, int reverse)
      : CEffectSimpleWipeCommon(table, 1), split_(split), reverse_(reverse) {}
  void Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
            const int* toOffset) override;

 private:
  int split_;
  int reverse_;
};
