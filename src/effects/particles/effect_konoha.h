// Effect 104: leaves cut from the layer picture turning around a centre in
// a spiral of several arms, each leaf a step further out than the one
// before, wrapping between a start and an end radius. All state is the
// frame counter in the record. Parameters (from 2): sprite width and
// height, leaf kinds (sheet rows), turning frames (sheet columns), leaves,
// arms, radius growth a frame, turn a frame in degrees, start and end
// radius, the frames before the first leaf shows, centre x and y.
#pragma once

#include "effects/common_effect.h"

class CEffectKonoha : public CCommonEffect {
 public:
  static constexpr int kNumber = 104;
  static constexpr int kMaxLeaves = 10000;

  explicit CEffectKonoha(CEffectControl* control);
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Calcu(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int CheckRecord(EffectLayer& record, int layer) override;

  // cos and sin of a whole degree, x 256.
  int Cos(int degree) const { return cos_[degree]; }
  int Sin(int degree) const { return sin_[degree]; }

 private:
  int cos_[360];
  int sin_[360];
};
