/*
 * Runs for 99999 frames and answers 0 to CheckChange.
 */
#include "effects/effect_nop.h"

int CEffectNop::SetParam(EffectLayer& r, int, const int32_t*, int) {
  Start(r, kNumber, 99999);
  return 1;
}

int CEffectNop::CheckChange(EffectLayer&, int) { return 0; }
