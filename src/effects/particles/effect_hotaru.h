// Effect 71: fireflies, each an 8 x 8 soft glow added to (or, for negative
// intensities, taken from) the screen, drifting with a base velocity,
// swaying across it and dimming or brightening over the run. The object
// keeps 600 fireflies; a layer flies a range of them, so several layers
// can fly their own swarms. A load starts them again from the stored words.
#pragma once

#include "effects/common_effect.h"

class CEffectHotaru : public CCommonEffect {
 public:
  static constexpr int kNumber = 71;
  static constexpr int kFlies = 600;

  // Positions and steps in 1/256 pixel; period 0: no firefly.
  struct Fly {
    int64_t x, y;
    int32_t stepX, stepY, phase, period;
  };

  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  void ReSetParam(EffectLayer& record, int layer) override;
  int CheckRecord(EffectLayer& record, int layer) override;

  const Fly& FlyAt(int i) const { return flies_[i]; }
  // The glow's add (or subtract) level of a channel of intensity k at
  // brightness u, for glow pixel (row, column).
  static int GlowAdd(int row, int column, int k, int u);
  static int GlowSub(int row, int column, int k, int u);

 private:
  void TakeWords(const EffectLayer& r);
  void Spawn(Fly& f) const;

  // The current parameters: spawn area, base speed, respawn, period base,
  // direction and amplitude of the sway.
  int32_t spawnX_ = 0, spawnY_ = 0, spawnW_ = 1, spawnH_ = 1, speedX_ = 0, speedY_ = 0;
  int32_t respawn_ = 0, base_ = 1, angle_ = -1, amplitude_ = 0;
  double dirX_ = 0.2, dirY_ = 0;
  Fly flies_[kFlies] = {};
};
