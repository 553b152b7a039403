// Wipe slots 88, 89 (hard) and 90-93 (soft): an arrow point leading at the middle row; reverse brings the mirrored point in from the right.
#pragma once

#include "effects/wipes/effect_simple_wipe_shape.h"

class CEffectSimpleWipeTogari : public CEffectSimpleWipeShape {
 public:
  CEffectSimpleWipeTogari(SimpleWipeTable* table, int reverse, int soft, int edgeWidth)
      : CEffectSimpleWipeShape(table, reverse, 1, edgeWidth, soft) {}
  void MakeShape(int frame, int total) override;
};
