// Effect 112: a coloured light band sweeping over the layer picture.
#pragma once

#include <cstdint>
#include <vector>

#include "effects/common_effect.h"

class CEffectCharaMetal : public CCommonEffect {
 public:
  static constexpr int kNumber = 112;
  explicit CEffectCharaMetal(CEffectControl* control);
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;

 private:
  // One row of the lit picture, sized for the screen width at construction.
  std::vector<uint32_t> lit_;
};
