// Effect 126: a box blur of an opaque picture that averages only the
// picture's own pixels, so its edges do not darken.
// The blur runs in running sums, so its cost does not grow with its size.
#pragma once

#include <cstdint>
#include <vector>

#include "effects/common_effect.h"
#include "effects/filters/blur_planes.h"

class CEffectBGBokashi : public CCommonEffect {
 public:
  static constexpr int kNumber = 126;
  explicit CEffectBGBokashi(CEffectControl* control);
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;

 private:
  // Column sums, sized for the screen width at construction.
  BlurPlanes planes_;
};
