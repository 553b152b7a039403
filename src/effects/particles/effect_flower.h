// Effect 12: cherry petals in three sizes with a five-frame flutter, from
// the petal sheet, falling over the screen. Parameters: kept, the lowest and
// the highest size class this layer draws, and how many petals (in index
// order) it draws. Endless; the field is laid out once and goes on after a
// load where it was.
#pragma once

#include "effects/particles/particle_field.h"

class CEffectFlower : public CParticleField {
 public:
  static constexpr int kNumber = 12;
  static constexpr int kPetals = 200;
  explicit CEffectFlower(CEffectControl* control);

  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  int CountIsEnd(EffectLayer& record, int layer) override;
  void Init(EffectLayer* record, int layer) override;

 protected:
  void BuildTables() override;
  void Spawn(int index) override;
  void Step(Particle& p) override;
  int Column(const Particle& p) const override { return p.column; }
  void Share(const EffectLayer& r, int* lo, int* hi, int* count) const override;
};
