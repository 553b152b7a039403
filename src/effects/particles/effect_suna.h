// Effect 29: grey television snow in 2 x 2 blocks over a rectangle, half of
// the blocks changing every frame, optionally blended over the screen with
// an eased strength. The noise table is one for all layers; every Print
// refreshes it. Parameters: frame total, fade flag, strength at the end and
// at the start (percent), ease mode and period, the area x, y, width and
// height.
#pragma once

#include <cstddef>
#include <vector>

#include "effects/common_effect.h"

class CEffectSuna : public CCommonEffect {
 public:
  static constexpr int kNumber = 29;

  explicit CEffectSuna(CEffectControl* control);
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Calcu(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  void ReSetParam(EffectLayer& record, int layer) override;
  int CheckRecord(EffectLayer& record, int layer) override;

  const std::vector<uint32_t>& Table() const { return table_; }

 private:
  // Fills n noise words into out (xor into it when mix), each from two
  // draws: ((rand mod 32768) << 16) | (rand mod 32768), out stepping by
  // stride words.
  void NoiseWords(uint32_t* out, size_t n, size_t stride, bool mix);
  void Fit();

  std::vector<uint32_t> table_;
  std::vector<int> draws_;
  int toggle_ = 0;
};
