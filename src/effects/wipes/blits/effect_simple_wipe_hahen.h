// Wipe slots 34 and 35: the source shatters into the 32 pieces of the
// built-in pattern, which fly away from the centre over the target;
// reverse plays it backwards with the pictures exchanged.
#pragma once

#include "effects/wipes/effect_simple_wipe_common.h"
#include "effects/wipes/shatter_pattern.h"

class CEffectSimpleWipeHahen : public CEffectSimpleWipeCommon {
 public:
  // The pieces, their centres and velocities are made for the screen size
  // at construction.
  CEffectSimpleWipeHahen(SimpleWipeTable* table, int reverse);
  void Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
            const int* toOffset) override;

 private:
  struct Piece {
    int cx, cy;
    float ox, oy;
    float vx, vy;
  };

  int reverse_;
  ShatterMesh mesh_;
  Piece pieces_[kShatterPieces];
};
