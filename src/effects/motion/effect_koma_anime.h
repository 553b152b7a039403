// Effect 63: a cell animation over a grid of cells in the layer picture,
// read row by row, moving between two points, opaque, masked or
// translucent.
#pragma once

#include "effects/common_effect.h"

class CEffectKomaAnime : public CCommonEffect {
 public:
  static constexpr int kNumber = 63;
  explicit CEffectKomaAnime(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Calcu(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int CheckChange(EffectLayer& record, int layer) override;
};
