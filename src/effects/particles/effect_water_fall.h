// Effect 91: a falling curtain of water from a picture: the picture
// scrolls downward, its rows stretched as if the water sped up while
// falling, drawn through its mask with an opacity that thins out toward
// the bottom. All state is the frame counter. Parameters: frame total,
// screen x and y, the curtain's rows, the picture's layer, speed and
// acceleration (percent), drawing mode (2 draws).
#pragma once

#include "effects/common_effect.h"

class CEffectWaterFall : public CCommonEffect {
 public:
  static constexpr int kNumber = 91;
  explicit CEffectWaterFall(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Calcu(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int CheckRecord(EffectLayer& record, int layer) override;

  // The opacity (0..256) and the texture row of curtain row i.
  static int Opacity(const EffectLayer& r, int i);
  static int TextureRow(const EffectLayer& r, int i, int ph);
};
