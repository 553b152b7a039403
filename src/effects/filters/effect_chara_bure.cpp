/*
 * Shakes the layer picture by easing its offset from one random target to the next. SetParam draws
 * the first step, Calcu counts frames and draws a new step when the current one runs out, and
 * Print only reads the step words, so the shake's whole state stays in the record.
 */
#include "effects/filters/effect_chara_bure.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "effects/effect_ease.h"
#include "effects/filters/filter_common.h"
#include "effects/game_random.h"

// Words: 29 total, 30/31 horizontal/vertical shake in pixels (not
// negative), 32 step length in frames, 33/34 shake and step variation in
// percent, 35/36 each step's ease mode/period; 49 frame in the step, 50
// step length, 51/52 the step's start offset, 53/54 its target.
int CEffectCharaBure::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 8);
  r[29] = p.Get(1, 20);
  r[30] = std::max(p.Get(2, 4), 0);
  r[31] = std::max(p.Get(3, 4), 0);
  p.Store(r, 4, {8, 50, 50, 0, 0});
  Start(r, kNumber, r[29]);
  r[49] = 0;
  r[50] = 1;
  r[51] = r[52] = r[53] = r[54] = 0;
  NewStep(r);
  return 1;
}

void CEffectCharaBure::NewStep(EffectLayer& r) {
  // The old target becomes the new start before words 53 and 54 are overwritten, so the offset
  // runs on without a jump.
  r[51] = r[53];
  r[52] = r[54];
  const int64_t a = GameRand(), b = GameRand(), c = GameRand(), d = GameRand(), e = GameRand();
  auto varied = [](int64_t size, int64_t percent, int64_t draw) {
    // Takes a random part of up to percent off size: 4 with 50 gives (400 - 0..199) / 100, so 2 to
    // 4 for non-negative draws. The floor of 1 avoids a modulo by zero.
    return Sat32((size * 100 - draw % std::max<int64_t>(size * percent, 1)) / 100);
  };
  const int32_t dx = varied(r[30], r[33], a);
  r[53] = d % 100 >= 50 ? dx : Sat32(-int64_t{dx});
  const int32_t dy = varied(r[31], r[33], b);
  r[54] = e % 100 >= 50 ? dy : Sat32(-int64_t{dy});
  r[50] = varied(r[32], r[34], c);
  r[49] = 0;
}

void CEffectCharaBure::Calcu(EffectLayer& r, int) {
  r[49] = Sat32(int64_t{r[49]} + 1);
  // The count runs from 0 to the length inclusive, so a step of 8 lasts nine calls.
  if (r[49] > r[50]) NewStep(r);
}

void CEffectCharaBure::Print(EffectLayer& r, int layer) {
  const int dx = EffectEase(r[49], r[50], r[51], r[53], r[36], r[35]);
  const int dy = EffectEase(r[49], r[50], r[52], r[54], r[36], r[35]);
  OwnPicture(control_, layer)->Put(Sat32(int64_t{r[kLayerDst]} + dx), Sat32(int64_t{r[kLayerDst + 1]} + dy),
                                   IsOpaqueLayer(layer) ? 0 : 1);
}
