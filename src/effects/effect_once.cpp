/*
 * CheckPut allows the put while the layer's flag is clear or the frame is inside the window; Print
 * sets the flag and SetParam clears it.
 */
#include "effects/effect_once.h"

#include <algorithm>

int32_t& CEffectOnce::PutDone(int layer) { return putDone_[std::clamp(layer, 0, CEffectControl::kLayers - 1)]; }

// Words: 29 frames, 30 first frame of the extra window, 31 its length,
// 32-44 kept.
int CEffectOnce::SetParam(EffectLayer& r, int count, const int32_t* params, int layer) {
  const EffectParams p(count, params, 16);
  p.Store(r, 1, {20, 0, 1});
  Start(r, kNumber, r[29]);
  for (int k = 4; k <= 16; ++k) r[28 + k] = p.Get(k, 0);
  PutDone(layer) = 0;
  return 1;
}

int CEffectOnce::CheckPut(EffectLayer& r, int layer) {
  const int64_t frame = r[kLayerFrame], from = r[30];
  // With words 30 and 31 at 10 and 5, frames 10 to 14 qualify. The 64-bit sum cannot overflow.
  if (from <= frame && frame < from + r[31]) return 1;
  return PutDone(layer) == 0 ? 1 : 0;
}

void CEffectOnce::Print(EffectLayer&, int layer) { PutDone(layer) = 1; }

void CEffectOnce::ReSetParam(EffectLayer& r, int layer) {
  int32_t stored[16];
  // Copied out first because SetParam writes the same words it reads its parameters for.
  std::copy(r.word + 29, r.word + 45, stored);
  SetParam(r, 16, stored, layer);
}
