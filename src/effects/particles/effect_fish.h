// Effect 111: up to 40 sprites that swim left and right inside an area,
// turning at its sides and now and then taking a new speed and direction.
// The sheet (the layer's picture) holds per kind k a column 2k swimming
// left and 2k + 1 swimming right; rows are animation frames. All state
// lives in the record and goes on after a load.
#pragma once

#include "effects/common_effect.h"

class CEffectFish : public CCommonEffect {
 public:
  static constexpr int kNumber = 111;
  static constexpr int kMaxFish = 40;
  // Fish i's words: x, y (top left), signed speed, animation counter.
  static constexpr int Word(int i) { return 45 + 4 * i; }

  explicit CEffectFish(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Calcu(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int CheckRecord(EffectLayer& record, int layer) override;

 private:
  static int32_t NewSpeed(const EffectLayer& r);
};
