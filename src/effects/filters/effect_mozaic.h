// Effect 43: a mosaic of a screen area whose blocks take a randomly chosen
// pixel of themselves each frame.
#pragma once

#include <cstdint>
#include <vector>

#include "effects/common_effect.h"

class CEffectMozaic : public CCommonEffect {
 public:
  static constexpr int kNumber = 43;
  explicit CEffectMozaic(CEffectControl* control) : CCommonEffect(control, kRedrawsAtEnd) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;

 private:
  void MosaicArea(int64_t left, int64_t top, int64_t right, int64_t bottom, int64_t blockWidth,
                  int64_t blockHeight);
  // One screen row of a row of blocks, each block's colour over its width.
  std::vector<uint32_t> pattern_;
};
