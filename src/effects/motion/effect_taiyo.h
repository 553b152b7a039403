// Effect 51: sunlight with a lens flare: coloured discs and rings added
// along the axis from a moving light point through a moving axis point,
// each blinking out for a frame now and then. The flare is drawn at random
// when the effect starts and is shared by every layer that runs it.
#pragma once

#include "effects/common_effect.h"

class CEffectTaiyo : public CCommonEffect {
 public:
  static constexpr int kNumber = 51;
  static constexpr int kMostCircles = 20;
  explicit CEffectTaiyo(CEffectControl* control) : CCommonEffect(control, kRedrawsAtEnd) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Calcu(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  void ReSetParam(EffectLayer& record, int layer) override;

  struct Circle {
    int32_t position = 0;  // percent along the axis
    int32_t radius = 0;
    int32_t inner = 0;
    int32_t red = 0, green = 0, blue = 0;
    int32_t blink = 0;
    int32_t ring = 0;
  };
  const Circle& CircleAt(int i) const { return circles_[i]; }

  static void AddDisc(int64_t cx, int64_t cy, int64_t r, int red, int green, int blue);
  static void AddRing(int64_t cx, int64_t cy, int64_t r, int64_t inner, int red, int green, int blue);

 private:
  void MakeFlare(int n, int mostRings);

  Circle circles_[kMostCircles];
};
