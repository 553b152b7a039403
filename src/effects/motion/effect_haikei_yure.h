// Effect 100: the background sway. A full-screen picture (mode 0) or the
// whole screen (mode 1) moves along a triangle wave on each axis; in mode 0
// the strips the move uncovers show the unmoved picture or a colour.
#pragma once

#include "effects/common_effect.h"

class CEffectHaikeiYure : public CCommonEffect {
 public:
  static constexpr int kNumber = 100;
  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  int CountIsEnd(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int CheckPut(EffectLayer& record, int layer) override;

  // The offset of a frame on one axis: amplitude, speed and phase in
  // percent of a cycle.
  static int64_t Offset(int64_t frame, int64_t speed, int64_t phase, int64_t amplitude);
};
