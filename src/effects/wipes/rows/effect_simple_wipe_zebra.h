// Wipe slot 3: alternating rows; the even rows fill with the target from the bottom up, the odd rows from the top down.
#pragma once

#include "effects/wipes/effect_simple_wipe_common.h"

class CEffectSimpleWipeZebra : public CEffectSimpleWipeCommon {
 public:
  explicit CEffectSimpleWipeZebra(SimpleWipeTable* table) : CEffectSimpleWipeCommon(table, 0) {}
  void Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
            const int* toOffset) override;
};
