// Effect 27: the hovering sprites of effect 108, each on an edge of its own
// picked from an edge set (bits 1 top, 2 right, 4 bottom, 8 left) and, by
// a chance per 10000 a frame (parameter 12), picked again. They continue
// after a load where they were.
#pragma once

#include "effects/particles/effect_hae.h"

class CEffectKe : public CEffectHae {
 public:
  static constexpr int kNumber = 27;
  explicit CEffectKe(CEffectControl* control) : CEffectHae(control, kNumber, 100) {}
  void ReSetParam(EffectLayer&, int) override {}

  // An edge 0-4 from the set: single edges directly, several at random.
  static int PickEdge(int set);

 protected:
  void Place(EffectLayer& r, int i, bool first, int x, int r2) override;
  void Pin(EffectLayer& r, int i) override;
};
