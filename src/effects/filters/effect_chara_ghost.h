// Effect 110: the layer picture under a vertical opacity gradient that
// runs from its top row to its bottom row.
#pragma once

#include <cstdint>
#include <vector>

#include "effects/common_effect.h"

class CEffectCharaGhost : public CCommonEffect {
 public:
  static constexpr int kNumber = 110;
  explicit CEffectCharaGhost(CEffectControl* control);
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;

 private:
  // One row's blend weights, sized for the screen width at construction.
  std::vector<uint8_t> weights_;
};
