// Wipe slot 38: a mosaic whose blocks grow to 64 pixels at the middle, where the pictures change, and shrink again; the sampling grid moves at random every frame.
#pragma once

#include "effects/wipes/effect_simple_wipe_common.h"

class CEffectSimpleWipeMozaic : public CEffectSimpleWipeCommon {
 public:
  explicit CEffectSimpleWipeMozaic(SimpleWipeTable* table) : CEffectSimpleWipeCommon(table, 0) {}
  void Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
            const int* toOffset) override;
};
