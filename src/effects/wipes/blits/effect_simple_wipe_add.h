// Wipe slot 40: the target is added onto the source up to full strength at the middle; then the added source fades out of the target.
#pragma once

#include "effects/wipes/effect_simple_wipe_common.h"

class CEffectSimpleWipeAdd : public CEffectSimpleWipeCommon {
 public:
  explicit CEffectSimpleWipeAdd(SimpleWipeTable* table) : CEffectSimpleWipeCommon(table, 0) {}
  void Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
            const int* toOffset) override;
};
