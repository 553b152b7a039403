// Effect 76: a fast stroke: the picture is smeared into a growing motion
// blur along one of four directions and pushed along it. It stays on its
// last frame.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "effects/common_effect.h"

class CEffectSlash : public CCommonEffect {
 public:
  static constexpr int kNumber = 76;
  static constexpr int kMaxBlur = 255;
  explicit CEffectSlash(CEffectControl* control);
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int CheckRecord(EffectLayer& record, int layer) override;

 private:
  // 4 W + 32 integers: the channel sums of the window per column.
  std::vector<int32_t> work_;
};

// One channel of the window's mean: min(255, 2 x ((sum / 2 x k) >> 16))
// with k = min(65536 / u, 32767), the sum of u values.
inline uint32_t SlashMean(uint32_t sum, uint32_t k) { return std::min<uint32_t>(255, 2 * (((sum / 2) * k) >> 16)); }
