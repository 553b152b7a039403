// Effect 36: a full-screen picture shown shrunk into a rectangle that grows
// to the whole screen; exact halves, thirds, quarters and fifths are box
// filtered, other sizes take the nearest pixel.
#pragma once

#include <vector>

#include "effects/common_effect.h"

class CPicture;

class CEffectStretch : public CCommonEffect {
 public:
  static constexpr int kNumber = 36;
  explicit CEffectStretch(CEffectControl* control);
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;

 private:
  void BoxFilter(const CPicture& pic, int left, int top, int dw, int dh, int i);
  void Nearest(const CPicture& pic, int left, int top, int dw, int dh);

  std::vector<int32_t> column_;  // per destination column, its source column; then their plan
};
