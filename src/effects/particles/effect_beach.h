// Effect 83: two moving foam bands of a breaking wave tinted over the
// layer's beach picture: the wave edges swing back and forth with slow
// cosine cycles and ripple along the shore with sums of three cosines, in
// perspective from a far top to a near bottom. The phases are one set for
// all layers; each layer's Calcu advances them. Parameters: frame total,
// foam opacity, red, green, blue, first row and rows of the band, the two
// waves' speeds, reaches and ripple strengths, the shore line at the bottom
// and the scale at the top (percent).
#pragma once

#include "effects/common_effect.h"

class CEffectBeach : public CCommonEffect {
 public:
  static constexpr int kNumber = 83;

  explicit CEffectBeach(CEffectControl* control);
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Calcu(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int PrintsByRows(EffectLayer& record, int layer) override;
  void PrintRows(EffectLayer& record, int layer, int top, int bottom) override;
  int GetKind() override;
  int QueryA() override;
  int QueryB() override;
  int CheckRecord(EffectLayer& record, int layer) override;

  int Ripple(int k) const { return ripple_[k]; }
  int Wave(int k) const { return wave_[k]; }
  // One foam byte: (pixel x keep + (colour x a / 100) x 128) >> 7.
  static uint32_t Foam(uint32_t pixel, uint32_t colour, int a);

 private:
  int ripple_[6];
  int wave_[2];
};
