/*
 * Accepts any parameters with 1 and leaves the record untouched.
 */
#include "effects/effect_mae.h"

int CEffectMae::SetParam(EffectLayer&, int, const int32_t*, int) { return 1; }
int CEffectMae::CheckChange(EffectLayer&, int) { return 0; }
