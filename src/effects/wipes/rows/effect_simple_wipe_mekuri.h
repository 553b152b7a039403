// Wipe slot 41: a page turned from the top: the target above the fold, its mirrored back below it, the source beneath.
#pragma once

#include "effects/wipes/effect_simple_wipe_common.h"

class CEffectSimpleWipeMekuri : public CEffectSimpleWipeCommon {
 public:
  explicit CEffectSimpleWipeMekuri(SimpleWipeTable* table) : CEffectSimpleWipeCommon(table, 0) {}
  void Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
            const int* toOffset) override;
};
