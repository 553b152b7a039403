/*
 * Starts the layer with one optional parameter as its total, 20 when absent, and answers 0 to
 * CheckChange.
 */
#include "effects/effect_buffer.h"

int CEffectBuffer::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 1);
  Start(r, kNumber, p.Get(1, 20));
  return 1;
}

int CEffectBuffer::CheckChange(EffectLayer&, int) { return 0; }
