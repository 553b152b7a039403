// Effect 106: the layer picture disturbed like a bad video signal: rows
// jitter and interference bands drift over it. The bands live in the
// record (words 45 + 8i: life, row, thickness, strength).
#pragma once

#include "effects/common_effect.h"

class CEffectNoise : public CCommonEffect {
 public:
  static constexpr int kNumber = 106;
  static constexpr int kBands = 16;
  explicit CEffectNoise(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Calcu(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;

 private:
  void InitBand(EffectLayer& record, int band, int layer);
  // The picture's height, or the screen's when the layer has none.
  int BandHeight(const EffectLayer& record, int layer);
};
