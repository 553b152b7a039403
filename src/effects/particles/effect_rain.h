// Effect 13: raindrops as slanted opaque lines, up to 150, one set in the
// object for every layer that runs it (each such layer moves it once more a
// frame). Parameters: frame total, wind (the centre of the slant range),
// drops, base speed, base length, red, green, blue. It rains on after the
// total; a load starts it again from the stored words.
#pragma once

#include "effects/common_effect.h"

class CEffectRain : public CCommonEffect {
 public:
  static constexpr int kNumber = 13;
  static constexpr int kMaxDrops = 150;

  struct Drop {
    int64_t x, y;  // 1/256 pixel
    int32_t slant;  // horizontal pixels per 256 of fall, x 256
    int32_t length, speed;
  };

  explicit CEffectRain(CEffectControl* control) : CCommonEffect(control, kRedrawsAtEnd) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Calcu(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  void ReSetParam(EffectLayer& record, int layer) override;

  int DropCount() const { return count_; }
  const Drop& DropAt(int i) const { return drops_[i]; }

 private:
  void Spawn(Drop& d, bool first);

  int32_t wind_ = 30, count_ = 0, speed_ = 60, length_ = 80, red_ = 255, green_ = 255, blue_ = 255;
  Drop drops_[kMaxDrops] = {};
};
