// Effect 24: the screen below a water line becomes a wavering mirror image
// of the part above it: each row below the line is a copy of a row above,
// chosen by a mirror rule with a moving cosine disturbance that grows
// toward the bottom. Endless; the row table and the time are one for all
// layers. Parameters: kept, the water line, kept, kept.
#pragma once

#include <vector>

#include "effects/common_effect.h"

class CEffectWater : public CCommonEffect {
 public:
  static constexpr int kNumber = 24;

  explicit CEffectWater(CEffectControl* control);
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  void ReSetParam(EffectLayer& record, int layer) override;
  int CheckRecord(EffectLayer& record, int layer) override;

  int Time() const { return time_; }
  // The screen row that row `row` (at or below the line) showed last.
  int SourceOf(int row) const { return rows_[row]; }

 private:
  std::vector<int32_t> rows_;
  int time_ = 0;
};
