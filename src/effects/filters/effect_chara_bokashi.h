// Effect 125: a box blur of a character picture weighted by its mask and
// blended onto the screen by the average mask.
// The blur runs in running sums, so its cost does not grow with its size.
#pragma once

#include <cstdint>
#include <vector>

#include "effects/common_effect.h"
#include "effects/filters/blur_planes.h"

class CEffectCharaBokashi : public CCommonEffect {
 public:
  static constexpr int kNumber = 125;
  explicit CEffectCharaBokashi(CEffectControl* control);
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;

 private:
  // Column sums, sized for the screen width at construction.
  BlurPlanes planes_;
};
