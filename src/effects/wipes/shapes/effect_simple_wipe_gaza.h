// Wipe slots 24, 25 (hard) and 48-53 (soft): a ragged edge, fixed for the run of the program by the random table, crosses the screen from left to right.
#pragma once

#include "effects/wipes/effect_simple_wipe_shape.h"

class CEffectSimpleWipeGaza : public CEffectSimpleWipeShape {
 public:
  CEffectSimpleWipeGaza(SimpleWipeTable* table, int reverse, int soft, int edgeWidth)
      : CEffectSimpleWipeShape(table, reverse, 1, edgeWidth, soft) {}
  void MakeShape(int frame, int total) override;
};
