// Wipe slots 69-77: slot-machine reels (2 to 5 bands of columns, or of rows when horizontal) scroll through source and target and stop one after another on the target.
#pragma once

#include "effects/wipes/effect_simple_wipe_common.h"

class CEffectSimpleWipeSlot : public CEffectSimpleWipeCommon {
 public:
  CEffectSimpleWipeSlot(SimpleWipeTable* table, int reels, int horizontal)
      : CEffectSimpleWipeCommon(table, 1), reels_(reels), horizontal_(horizontal) {}
  void Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
            const int* toOffset) override;

 private:
  int reels_;
  int horizontal_;
};
