// Wipe slot 0: the plain cross-fade (over the screen as it is when there is no source).
#pragma once

#include "effects/wipes/effect_simple_wipe_common.h"

class CEffectSimpleWipeOverrap : public CEffectSimpleWipeCommon {
 public:
  explicit CEffectSimpleWipeOverrap(SimpleWipeTable* table) : CEffectSimpleWipeCommon(table, 0) {}
  void Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
            const int* toOffset) override;
};
