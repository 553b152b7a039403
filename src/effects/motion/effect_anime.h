// Effect 19: a flip-book over the pictures of neighbouring layers (by
// default layers 12 to 15), each frame drawn where its own layer stands.
#pragma once

#include "effects/common_effect.h"

class CEffectAnime : public CCommonEffect {
 public:
  static constexpr int kNumber = 19;
  explicit CEffectAnime(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Calcu(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int GetKind() override;
  int QueryA() override;
  int CheckRecord(EffectLayer& record, int layer) override;
};
