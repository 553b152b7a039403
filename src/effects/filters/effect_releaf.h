// Effect 33: mixes an emboss of everything drawn so far in by an eased level.
#pragma once

#include "effects/common_effect.h"

class CEffectReleaf : public CCommonEffect {
 public:
  static constexpr int kNumber = 33;
  explicit CEffectReleaf(CEffectControl* control) : CCommonEffect(control, kRedrawsAtEnd) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
