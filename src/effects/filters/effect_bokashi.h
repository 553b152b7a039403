// Effect 77: a box blur of a picture that covers the whole screen; the
// screen is overwritten.
// The blur runs in running sums, so its cost does not grow with its size.
#pragma once

#include <cstdint>
#include <vector>

#include "effects/common_effect.h"
#include "effects/filters/blur_planes.h"

class CEffectBokashi : public CCommonEffect {
 public:
  static constexpr int kNumber = 77;
  explicit CEffectBokashi(CEffectControl* control);
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;

 private:
  // Column sums, sized for the screen width at construction.
  BlurPlanes planes_;
  // Runs of screen columns whose windows start at consecutive columns, and
  // the blurred value of each window start of a row.
  struct Run {
    int32_t x, start, length;
  };
  std::vector<Run> runs_;
  std::vector<uint32_t> values_;
};
