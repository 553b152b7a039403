// Wipe slot 9: a clock hand turning clockwise from twelve o'clock uncovers the target.
#pragma once

#include "effects/wipes/effect_simple_wipe_shape.h"

class CEffectSimpleWipeClock : public CEffectSimpleWipeShape {
 public:
  explicit CEffectSimpleWipeClock(SimpleWipeTable* table) : CEffectSimpleWipeShape(table, 0, 4, 64, 0) {}
  void MakeShape(int frame, int total) override;
};
