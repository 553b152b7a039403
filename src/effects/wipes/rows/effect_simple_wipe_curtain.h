// Wipe slot 1: a comb across the columns, groups of 32 columns turning to the target one column a step from left to right, at most 15 groups in motion.
#pragma once

#include "effects/wipes/effect_simple_wipe_common.h"

class CEffectSimpleWipeCurtain : public CEffectSimpleWipeCommon {
 public:
  explicit CEffectSimpleWipeCurtain(SimpleWipeTable* table) : CEffectSimpleWipeCommon(table, 0) {}
  void Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
            const int* toOffset) override;
};
