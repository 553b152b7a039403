// Wipe slot 5: the diagonal edge of slot 4 as a push: each row pushes the source out to the left and the target in from the right.
#pragma once

#include "effects/wipes/effect_simple_wipe_common.h"

class CEffectSimpleWipeSlide2 : public CEffectSimpleWipeCommon {
 public:
  explicit CEffectSimpleWipeSlide2(SimpleWipeTable* table) : CEffectSimpleWipeCommon(table, 0) {}
  void Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
            const int* toOffset) override;
};
