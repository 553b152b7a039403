// Wipe slot 4: a diagonal edge rising to the right moves from the right-hand side to the left; the target lies right of it.
#pragma once

#include <cstdint>

#include "effects/wipes/effect_simple_wipe_common.h"

class CEffectSimpleWipeSlide1 : public CEffectSimpleWipeCommon {
 public:
  explicit CEffectSimpleWipeSlide1(SimpleWipeTable* table) : CEffectSimpleWipeSlide1(table, false) {}
  void Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
            const int* toOffset) override;

 protected:
  // push: the rows move with the edge (slot 5), else both pictures stand.
  CEffectSimpleWipeSlide1(SimpleWipeTable* table, bool push) : CEffectSimpleWipeCommon(table, 0), push_(push) {}

 private:
  bool push_;
};

// The diagonal edge of the slides: (T - min(T, frame)) x (W + H) / T.
int64_t WipeSlideReach(int frame, int total, int W, int H);
