// Wipe slots 84-87: the target grows from the centre to the whole screen, cut in (fade 0) or fading in (fade 1); reverse shrinks the source into the centre.
#pragma once

#include "effects/wipes/effect_simple_wipe_common.h"

class CEffectSimpleWipeCenter : public CEffectSimpleWipeCommon {
 public:
  CEffectSimpleWipeCenter(SimpleWipeTable* table, int fade, int reverse)
      : CEffectSimpleWipeCommon(table, 0), fade_(fade), reverse_(reverse) {}
  void Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
            const int* toOffset) override;

 private:
  int fade_;
  int reverse_;
};
