// Effect 92: a picture swaying gently like a plant in the breeze: drawn row
// by row, one end stays put and the other swings out and back in a smooth
// cycle, with an optional ripple running along it. All state is in the
// record. Parameters: frame total, period, swing right and left, the share
// of the cycle spent swinging out, drawing mode (2 draws), loop flag, the
// picture's layer, reverse flag, ripple amplitude, wavelength, speed and
// phase.
#pragma once

#include "effects/common_effect.h"

class CEffectSoyosoyo : public CCommonEffect {
 public:
  static constexpr int kNumber = 92;
  explicit CEffectSoyosoyo(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Calcu(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int CheckRecord(EffectLayer& record, int layer) override;

  // The swing of the free end at the record's frame.
  static double Swing(const EffectLayer& r);
  // The shift of drawn row i of n.
  static int Offset(const EffectLayer& r, double swing, int i, int n);
};
