// Effect 93: a field of grass seen in perspective waving in the wind: the
// picture rows lie at depths between a far and a near distance, a slow wave
// runs through the depths and up to 20 gusts travel through the field (away
// from the viewer or toward it), each bending the rows of its depth range
// further. The gusts are one set for all layers, started afresh by every
// start and after a load. Parameters: frame total (also the time of the
// base wave), the field's top row and rows, far and near depth, gust
// direction, base wave amplitude, gusts, their strength, speed and half
// depth range, and the picture's layer.
#pragma once

#include <vector>

#include "effects/common_effect.h"

class CEffectGrassPlane : public CCommonEffect {
 public:
  static constexpr int kNumber = 93;
  static constexpr int kGusts = 20;

  struct Gust {
    int32_t delay, speed, depth, strength, halfRange;
  };

  explicit CEffectGrassPlane(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Calcu(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  void ReSetParam(EffectLayer& record, int layer) override;
  int CheckRecord(EffectLayer& record, int layer) override;

  const Gust& GustAt(int i) const { return gusts_[i]; }
  // The shift of picture row r as the last Print worked it out.
  int OffsetOf(int row) const { return offsets_[row]; }
  // The depth of picture row r.
  double Depth(int row) const;

 private:
  void NewGust(const EffectLayer& r, Gust& g, bool first);

  Gust gusts_[kGusts] = {};
  std::vector<double> table_;
  std::vector<int32_t> offsets_;
  double z0_ = 1, near_ = 100, far_ = 500, rows_ = 1;
};
