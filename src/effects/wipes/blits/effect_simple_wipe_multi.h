// Wipe slot 60: from the source through the product of both pictures at the middle to the target.
#pragma once

#include "effects/wipes/effect_simple_wipe_common.h"

class CEffectSimpleWipeMulti : public CEffectSimpleWipeCommon {
 public:
  explicit CEffectSimpleWipeMulti(SimpleWipeTable* table) : CEffectSimpleWipeCommon(table, 0) {}
  void Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
            const int* toOffset) override;
};
