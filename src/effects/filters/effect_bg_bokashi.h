// Effect 126: a box blur of an opaque picture that averages only the
// picture's own pixels, so its edges do not darken.
// The blur runs in running sums, so its cost does not grow with its size.
#pragma once

#include "effects/filters/blur_common.h"

class CEffectBGBokashi : public CBlurEffect {
 public:
  static constexpr int kNumber = 126;
  explicit CEffectBGBokashi(CEffectControl* control);
  void Print(EffectLayer& record, int layer) override;
};
