// Effect 75: puts the layer picture on the first print after the start and
// during an extra window of frames, and not otherwise. The put-done flags
// live in the object (one per layer), so a load restarts the effect.
#pragma once

#include "effects/common_effect.h"
#include "effects/effect_control.h"

class CEffectOnce : public CCommonEffect {
 public:
  static constexpr int kNumber = 75;
  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int CheckPut(EffectLayer& record, int layer) override;
  void ReSetParam(EffectLayer& record, int layer) override;

 private:
  int32_t& PutDone(int layer);
  int32_t putDone_[CEffectControl::kLayers] = {};
};
