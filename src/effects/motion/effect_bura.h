// Effect 74: the radial zoom blur. After the manager has put the layer
// picture, the screen as drawn so far is blended in place with an enlarged
// copy of itself about a moving centre, quadrant by quadrant from the
// corners inwards.
#pragma once

#include "effects/common_effect.h"

class CEffectBura : public CCommonEffect {
 public:
  static constexpr int kNumber = 74;
  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int CheckRecord(EffectLayer& record, int layer) override;

 private:
  // One quadrant from its corner (cornerX, cornerY) toward the centre:
  // `columns` x `rows` pixels stepping by (xStep, yStep) = +-1, the source
  // starting at (sx, sy).
  void Pass(int cornerX, int cornerY, int xStep, int yStep, int columns, int rows, double sx, double sy);

  int centreX_ = 0;
  int centreY_ = 0;
  uint32_t a_ = 0;
  uint32_t b_ = 0;
};
