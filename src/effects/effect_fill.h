// Effect 54: fills the whole screen with a colour until replaced. In layers
// 0 to 3 it covers the screen, so the manager's black fill is left out.
#pragma once

#include "effects/common_effect.h"

// Words 29 (kept), 30-32 the colour, as effects 54 and 113 store them.
void SetFillWords(EffectLayer& record, const EffectParams& p);

class CEffectFill : public CCommonEffect {
 public:
  static constexpr int kNumber = 54;
  explicit CEffectFill(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};
