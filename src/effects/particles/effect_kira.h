// Effect 42: up to 20 sparkles that twinkle at random places of an area,
// each the 64 x 64 light pattern of the picture "sys\kirakira" rising and
// falling in brightness over a short life, added to the screen. Endless;
// a load starts them again from the stored words.
#pragma once

#include "base/graphics/picture.h"
#include "effects/common_effect.h"

class CEffectKira : public CCommonEffect {
 public:
  static constexpr int kNumber = 42;
  static constexpr int kSparkles = 20;
  static constexpr int kSize = 64;

  struct Sparkle {
    int32_t age, life, x, y;
  };

  explicit CEffectKira(CEffectControl* control);
  ~CEffectKira() override;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  void ReSetParam(EffectLayer& record, int layer) override;
  int CheckRecord(EffectLayer& record, int layer) override;

  const Sparkle& SparkleAt(int i) const { return sparkles_[i]; }
  // The brightness percent of a sparkle.
  static int Level(int age, int life);

 private:
  void Spawn(const EffectLayer& r, Sparkle& s, bool first);

  Sparkle sparkles_[kSparkles] = {};
  uint8_t pattern_[kSize * kSize] = {};
  CPicture picture_;
  bool loaded_ = false;
};
