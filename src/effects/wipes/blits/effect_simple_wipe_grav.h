// Wipe slots 23 and 73: a fall with two bounces: the target falls in from the top (mode 0), or the source drops away downwards (mode 1).
#pragma once

#include "effects/wipes/effect_simple_wipe_common.h"

class CEffectSimpleWipeGrav : public CEffectSimpleWipeCommon {
 public:
  CEffectSimpleWipeGrav(SimpleWipeTable* table, int mode) : CEffectSimpleWipeCommon(table, 1), mode_(mode) {}
  void Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
            const int* toOffset) override;

 private:
  int mode_;
};

// The height of the falling edge above its resting place at frame / total
// (0..H): a fall landing at 9/17 of the time, then two bounces.
int WipeFallHeight(int frame, int total, int H);
