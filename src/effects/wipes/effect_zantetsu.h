// Effect 86: the picture is cut in two along a line through a point at an
// angle, and one part, the other or both slide apart along the cut while
// they fade in. It stays on its last frame.
#pragma once

#include <cstddef>
#include <vector>

#include "effects/common_effect.h"

class CEffectZantetsu : public CCommonEffect {
 public:
  static constexpr int kNumber = 86;
  explicit CEffectZantetsu(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Calcu(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  void ReSetParam(EffectLayer& record, int layer) override;

 private:
  // One column limit per picture row (the columns left of it are the
  // first part): at least the screen's height, more for a taller picture.
  void EnsureRows(size_t n);
  std::vector<int> limits_;
};
