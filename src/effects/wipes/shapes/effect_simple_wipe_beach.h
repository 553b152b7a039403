// Wipe slots 36, 37 (hard) and 54-59 (soft): an edge of three travelling waves whose heights breathe sweeps from left to right.
#pragma once

#include "effects/wipes/effect_simple_wipe_shape.h"

class CEffectSimpleWipeBeach : public CEffectSimpleWipeShape {
 public:
  CEffectSimpleWipeBeach(SimpleWipeTable* table, int reverse, int soft, int edgeWidth)
      : CEffectSimpleWipeShape(table, reverse, 1, edgeWidth, soft) {}
  void MakeShape(int frame, int total) override;
};
