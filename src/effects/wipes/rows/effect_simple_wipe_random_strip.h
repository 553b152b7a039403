// Wipe slot 39: every frame each row shows the target or the source at random, the target's share growing from none to all.
#pragma once

#include "effects/wipes/effect_simple_wipe_common.h"

class CEffectSimpleWipeRandomStrip : public CEffectSimpleWipeCommon {
 public:
  explicit CEffectSimpleWipeRandomStrip(SimpleWipeTable* table) : CEffectSimpleWipeCommon(table, 0) {}
  void Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
            const int* toOffset) override;
};
