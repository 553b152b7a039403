// Wipe slot 8: a growing circle round the centre pushes the source's halves apart; the target's left part shows inside.
#pragma once

#include "effects/wipes/effect_simple_wipe_common.h"

class CEffectSimpleWipeWarp1 : public CEffectSimpleWipeCommon {
 public:
  explicit CEffectSimpleWipeWarp1(SimpleWipeTable* table) : CEffectSimpleWipeCommon(table, 0) {}
  void Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
            const int* toOffset) override;
};
