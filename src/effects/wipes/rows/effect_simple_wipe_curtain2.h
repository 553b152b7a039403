// Wipe slot 2: the comb of slot 1 across the rows, from the top down.
#pragma once

#include "effects/wipes/effect_simple_wipe_common.h"

class CEffectSimpleWipeCurtain2 : public CEffectSimpleWipeCommon {
 public:
  explicit CEffectSimpleWipeCurtain2(SimpleWipeTable* table) : CEffectSimpleWipeCommon(table, 0) {}
  void Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
            const int* toOffset) override;
};
