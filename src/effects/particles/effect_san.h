// Effect 15: slanted shafts of sunlight over the upper half of the screen,
// added to the pixels: they fade in over the run (the total), grow fainter
// downwards and flicker off for a frame or two now and then. Parameter 2
// mirrors them to fall from the upper right. One set of beams for all
// layers; a load lays them out again.
#pragma once

#include "effects/common_effect.h"

class CEffectSan : public CCommonEffect {
 public:
  static constexpr int kNumber = 15;
  static constexpr int kBeams = 7;
  static constexpr int kDrawn = 5;

  struct Beam {
    int32_t on, timer;
    int64_t x;     // at the top row, 1/256 pixel
    int64_t step;  // per row, 1/256 pixel
    int64_t base;  // brightness, 1/256 level
  };

  explicit CEffectSan(CEffectControl* control) : CCommonEffect(control, kRedrawsAtEnd) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  void ReSetParam(EffectLayer& record, int layer) override;

  const Beam& BeamAt(int k) const { return beams_[k]; }

 private:
  static void PackedRow(uint32_t* line, int64_t px, int64_t b, int64_t W);
  Beam beams_[kBeams] = {};
};
