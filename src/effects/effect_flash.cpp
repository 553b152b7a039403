/*
 * Fills the screen during part of each cycle and, once the count ends, turns the same record into
 * a running fill.
 */
#include "effects/effect_flash.h"

#include <algorithm>

#include "effects/effect_fill.h"
#include "effects/effect_picture.h"

// Words: 29 frames, 30 frames on, 31 frames off, 32-34 colour.
int CEffectFlash::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 6);
  p.Store(r, 1, {20, 1});
  p.Store(r, 3, {r[30], 255});
  r[33] = p.Get(5, r[32]);
  r[34] = p.Get(6, r[33]);
  Start(r, kNumber, r[29]);
  return 1;
}

int CEffectFlash::CountIsEnd(EffectLayer& r, int) {
  r[kLayerEffect] = CEffectFill::kNumber;
  // The order matters: word 32 must be read before the next lines overwrite it.
  r[30] = r[32];
  r[31] = r[33];
  r[32] = r[34];
  return 1;
}

void CEffectFlash::Print(EffectLayer& r, int) {
  // With 20 frames on and 1 off, frames 0 to 19 of every 21 are filled; the minimum of 1 prevents
  // a division by zero.
  const int64_t cycle = std::max<int64_t>(int64_t{r[30]} + r[31], 1);
  if (r[kLayerFrame] % cycle < r[30]) FillScreenColour(r[32], r[33], r[34]);
}
