// Effect 77: a box blur of a picture that covers the whole screen; the
// screen is overwritten.
// The blur runs in running sums, so its cost does not grow with its size.
#pragma once

#include <cstdint>
#include <vector>

#include "effects/filters/blur_common.h"

class CEffectBokashi : public CBlurEffect {
 public:
  static constexpr int kNumber = 77;
  explicit CEffectBokashi(CEffectControl* control);
  void Print(EffectLayer& record, int layer) override;

 private:
  // Runs of screen columns whose windows start at consecutive columns, and
  // the blurred value of each window start of a row.
  struct Run {
    int32_t x, start, length;
  };
  std::vector<Run> runs_;
  std::vector<uint32_t> values_;
};
