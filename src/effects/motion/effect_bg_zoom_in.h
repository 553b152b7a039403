// Effect 37: the zoom into a rectangle of a full-screen background, from
// the whole picture (0%) to the rectangle filling the screen (100%).
#pragma once

#include "effects/common_effect.h"

class CEffectBGZoomIn : public CCommonEffect {
 public:
  static constexpr int kNumber = 37;
  explicit CEffectBGZoomIn(CEffectControl* control) : CCommonEffect(control, kDrawsLayer | kRedrawsAtEnd) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
