// Effect 70: a stream of petals cut from the layer's own picture, blown
// from a spawn point with a base velocity, fluttering across it, cycling
// through the frames of their kind with cross-faded in-between steps and
// fading in or out over the run. The object keeps 300 petals for each of
// the layers 0 to 15 (layers 16 to 31 show nothing); each layer moves its
// own petals with its own words in its Print. A load starts the stream
// again from the stored words.
#pragma once

#include <cstddef>
#include <vector>

#include "effects/common_effect.h"

class CEffectHanabira : public CCommonEffect {
 public:
  static constexpr int kNumber = 70;
  static constexpr int kPerLayer = 300;
  static constexpr int kLayers = 16;
  // Kinds, frames and blend steps above this are held to it, so that
  // their product stays a usable divisor.
  static constexpr int kMaxCells = 1024;

  // Coordinates and steps in 1/100 pixel.
  struct Petal {
    int32_t cell;  // -1: none
    int32_t reverse;
    int32_t x, y, stepX, stepY;
    int32_t phase, period;
  };

  explicit CEffectHanabira(CEffectControl* control);
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  void ReSetParam(EffectLayer& record, int layer) override;

  const Petal& PetalAt(int layer, int i) const { return petals_[static_cast<size_t>(layer) * kPerLayer + i]; }

 private:
  // The parameters new petals take; a layer's Print copies its own words.
  struct Current {
    int32_t centreX = 600, centreY = 300, spread = 100, speedX = -100, speedY = 10;
    int32_t respawn = 0, kinds = 1, frames = 1, reversePick = 0, base = 50, steps = 1;
  };

  void TakeWords(const EffectLayer& r);
  void Spawn(Petal& p) const;
  void Move(Petal& p, double swayX, double swayY, int sw, int sh) const;
  void Draw(class CPicture* sheet, const Petal& p, int t, int sw, int sh) const;

  std::vector<Petal> petals_;
  Current current_;
};
