// Effect 57: snowflakes in six sizes from the snow sheet, falling over the
// whole screen with a sideways sway. Parameters: frame total, the lowest and
// the highest size class this layer draws (-1: all). Starting it on any
// layer restarts the shared field; after a load the field starts again.
#pragma once

#include "effects/particles/particle_field.h"

class CEffectSnow2 : public CParticleField {
 public:
  static constexpr int kNumber = 57;
  static constexpr int kFlakes = 100;
  explicit CEffectSnow2(CEffectControl* control) : CEffectSnow2(control, kNumber, false) {}

  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Init(EffectLayer* record, int layer) override;
  void ReSetParam(EffectLayer& record, int layer) override;

 protected:
  // twoDraws: every start position takes two draws (effect 14), else one
  // where the screen is small enough for one to reach every position.
  CEffectSnow2(CEffectControl* control, int number, bool twoDraws);

  void BuildTables() override;
  void Spawn(int index) override;
  void Step(Particle& p) override;
  int Column(const Particle& p) const override { return p.column; }
  void Share(const EffectLayer& r, int* lo, int* hi, int* count) const override;

 private:
  int number_;
  bool twoDraws_;
};
