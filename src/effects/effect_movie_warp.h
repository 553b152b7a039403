// Effect 105: the layer picture drawn twisted around a centre, the twist
// growing with the distance and unwinding over the frames, while its
// opacity and zoom move between a start and an end value.
#pragma once

#include <cstdint>
#include <vector>

#include "effects/common_effect.h"
#include "effects/movie_warp_map.h"

class CEffectMovieWarp : public CCommonEffect {
 public:
  static constexpr int kNumber = 105;
  explicit CEffectMovieWarp(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;

 private:
  // Kept for the last centre and screen; shared by every layer.
  CMovieWarpMap map_;
  std::vector<int64_t> sx_, sy_;
};
