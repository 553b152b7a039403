// Wipe slots 26 and 27: a wave distortion of the rows that swells to its
// largest at the middle, where the picture changes from the source to the
// target, and dies away. The uncovered row ends repeat the edge pixel
// (edge fill 0) or are black (1).
#pragma once

#include "effects/wipes/effect_simple_wipe_common.h"

class CEffectSimpleWipeRaster : public CEffectSimpleWipeCommon {
 public:
  CEffectSimpleWipeRaster(SimpleWipeTable* table, int edgeFill) : CEffectSimpleWipeCommon(table, 0), edgeFill_(edgeFill) {}
  void Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
            const int* toOffset) override;

 private:
  int edgeFill_;
};
