// Wipe slots 80-83: the source zooms into its centre (by 4, 8, 16 or 32) up to the middle, then the target comes back from that zoom to its size.
#pragma once

#include "effects/wipes/effect_simple_wipe_common.h"

class CEffectSimpleWipeZoom : public CEffectSimpleWipeCommon {
 public:
  CEffectSimpleWipeZoom(SimpleWipeTable* table, int level) : CEffectSimpleWipeCommon(table, 0), level_(level) {}
  void Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
            const int* toOffset) override;

 private:
  int level_;
};
