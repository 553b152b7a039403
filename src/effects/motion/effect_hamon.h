// Effect 69: the ripple. Every screen pixel is displaced along rings that
// spread from a centre, while the layer picture may cross-fade to another
// layer's picture or to the work screen. The trigonometry is spent once per
// distance: each pixel's direction and distance are kept in a table built
// when the centre changes.
#pragma once

#include <cstdint>
#include <vector>

#include "effects/common_effect.h"

class CPicture;

class CEffectHamon : public CCommonEffect {
 public:
  static constexpr int kNumber = 69;
  explicit CEffectHamon(CEffectControl* control);
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  void ReSetParam(EffectLayer& record, int layer) override;
  int CheckRecord(EffectLayer& record, int layer) override;

  // How often the per-pixel table was built (a restart with the same centre
  // reuses it).
  int TableBuilds() const { return builds_; }
  // The displacement in pixels at distance j, as the last Print made it.
  int32_t DisplacementAt(int j) const { return j >= 0 && j < static_cast<int>(byDistance_.size()) ? byDistance_[j] / 256 : 0; }

 private:
  void BuildPixelTable(int64_t cx, int64_t cy);

  struct PixelRing {
    int16_t ux;  // unit direction x 256
    int16_t uy;
    int32_t distance;
  };
  std::vector<PixelRing> pixels_;
  std::vector<int32_t> byDistance_;  // displacement in 8.8 fixed point
  int64_t keyX_ = 0, keyY_ = 0, keyRow_ = 0;
  bool valid_ = false;
  int builds_ = 0;
};
