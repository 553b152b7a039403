/*
 * Keeps the effect running while the layer's frame is below its total, then copies the four-word
 * end rectangles over the working ones before it clears the effect number.
 */
#include "effects/motion/effect_move.h"

#include <algorithm>

int CEffectMove::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 1);
  Start(r, kNumber, p.Get(1, 20));
  return 1;
}

int CEffectMove::CheckChange(EffectLayer& r, int) { return r[kLayerFrame] < r[kLayerTotal] ? 1 : 0; }

int CEffectMove::CountIsEnd(EffectLayer& r, int) {
  std::copy(r.word + kLayerEndDst, r.word + kLayerEndDst + 4, r.word + kLayerDst);
  std::copy(r.word + kLayerEndSrc, r.word + kLayerEndSrc + 4, r.word + kLayerSrc);
  r[kLayerEffect] = 0;
  return 1;
}
