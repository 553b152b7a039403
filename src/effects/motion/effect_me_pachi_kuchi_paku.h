// Effect 98: eye blinks and lip-sync. After a random wait the cells in the
// top row of a layer picture run once (or there and back); in mouth mode
// they are shown only while a voice plays.
#pragma once

#include "effects/common_effect.h"

class CEffectMePachiKuchiPaku : public CCommonEffect {
 public:
  static constexpr int kNumber = 98;
  explicit CEffectMePachiKuchiPaku(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Calcu(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int CheckChange(EffectLayer& record, int layer) override;
  int CheckRecord(EffectLayer& record, int layer) override;

 private:
  static void NewWait(EffectLayer& r);
};
