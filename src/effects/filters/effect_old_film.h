// Effect 55: old film: flickering vertical scratches wandering over an
// area. The scratches live in the record (words 45 + 4i: position x 256,
// speed, frames to the next speed change, life).
#pragma once

#include "effects/common_effect.h"

class CEffectOldFilm : public CCommonEffect {
 public:
  static constexpr int kNumber = 55;
  static constexpr int kScratches = 10;
  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;

 private:
  void InitScratch(EffectLayer& record, int i);
};
