// Wipe slot 5: the diagonal edge of slot 4 as a push: each row pushes the source out to the left and the target in from the right.
#pragma once

#include "effects/wipes/rows/effect_simple_wipe_slide1.h"

class CEffectSimpleWipeSlide2 : public CEffectSimpleWipeSlide1 {
 public:
  explicit CEffectSimpleWipeSlide2(SimpleWipeTable* table) : CEffectSimpleWipeSlide1(table, true) {}
};
