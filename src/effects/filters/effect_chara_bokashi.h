// Effect 125: a box blur of a character picture weighted by its mask and
// blended onto the screen by the average mask.
// The blur runs in running sums, so its cost does not grow with its size.
#pragma once

#include "effects/filters/blur_common.h"

class CEffectCharaBokashi : public CBlurEffect {
 public:
  static constexpr int kNumber = 125;
  explicit CEffectCharaBokashi(CEffectControl* control);
  void Print(EffectLayer& record, int layer) override;
};
