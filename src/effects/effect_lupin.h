// Effect 113: the endless colour fill with its own pixel loop.
#pragma once

#include "effects/common_effect.h"

class CEffectLupin : public CCommonEffect {
 public:
  static constexpr int kNumber = 113;
  explicit CEffectLupin(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
};

// The pixel value of the low bytes of three colour words.
inline uint32_t FillPixel(int32_t red, int32_t green, int32_t blue) {
  return (static_cast<uint32_t>(red & 0xFF) << 16) | (static_cast<uint32_t>(green & 0xFF) << 8) |
         static_cast<uint32_t>(blue & 0xFF);
}
