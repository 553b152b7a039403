// Effect 26: the recollection look: wavy white glows along the left and
// right edges of the screen drawn so far. Its animation counter and edge
// tables live in the object, shared by the layers that run it and not
// saved.
#pragma once

#include <cstdint>
#include <vector>

#include "effects/common_effect.h"

class CEffectRemember : public CCommonEffect {
 public:
  static constexpr int kNumber = 26;
  explicit CEffectRemember(CEffectControl* control);
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  void ReSetParam(EffectLayer& record, int layer) override;

 private:
  int64_t counter_ = 0;
  std::vector<int32_t> left_, right_;  // one edge per screen row
};
