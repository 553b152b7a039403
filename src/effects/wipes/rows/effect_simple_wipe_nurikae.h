// Wipe slot 22: a smear: the source is painted over from the left with its own column, then the target is uncovered from the left out of a smear of its column.
#pragma once

#include "effects/wipes/effect_simple_wipe_common.h"

class CEffectSimpleWipeNurikae : public CEffectSimpleWipeCommon {
 public:
  explicit CEffectSimpleWipeNurikae(SimpleWipeTable* table) : CEffectSimpleWipeCommon(table, 0) {}
  void Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
            const int* toOffset) override;
};
