// Effect 8: draws an already shown layer at a fixed translucency. Starting it
// does not switch a layer on.
#pragma once

#include "effects/common_effect.h"

class CEffectTrans : public CCommonEffect {
 public:
  static constexpr int kNumber = 8;
  explicit CEffectTrans(CEffectControl* control) : CCommonEffect(control, kDrawsLayer | kRedrawsAtEnd) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  int CheckChange(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
