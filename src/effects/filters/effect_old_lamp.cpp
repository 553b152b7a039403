#include "effects/filters/effect_old_lamp.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "effects/effect_picture.h"
#include "effects/filters/filter_common.h"
#include "effects/game_random.h"

namespace {

enum Phase { kFlicker = 0, kSteady = 1, kDark = 2 };

}  // namespace

// Words: 30 flicker, 31 steady and 32 dark phase lengths, 33/34 frames lit
// and unlit in a blink, 35 chance a flicker frame is inverted, 36-44 kept;
// 45 the phase, 46 the frames left in it. Parameter 1 is not used.
int CEffectOldLamp::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 16);
  p.Store(r, 2, {20, 0, 40, 1, 1});
  for (int k = 7; k <= 16; ++k) r[28 + k] = p.Get(k, 0);
  Start(r, kNumber, 999999);
  r[29] = 999999;
  r[45] = kFlicker;
  r[46] = 0;
  return 1;
}

void CEffectOldLamp::Calcu(EffectLayer& r, int) {
  if (r[kLayerFrame] > 10000) r[kLayerFrame] = 0;  // the lamp runs for ever
  r[46] = Sat32(int64_t{r[46]} - 1);
  if (r[46] >= 0) return;
  int64_t b;
  if (r[45] != kFlicker) {
    r[45] = kFlicker;
    b = r[30];
  } else if (GameRand() % std::max<int64_t>(int64_t{r[31]} + r[32], 1) < r[31]) {
    r[45] = kSteady;
    b = r[31];
  } else {
    r[45] = kDark;
    b = r[32];
  }
  if (b > 0) b += GameRand() % b - b / 2;
  r[46] = Sat32(std::max<int64_t>(b, 1));
}

void CEffectOldLamp::Print(EffectLayer& r, int layer) {
  CPicture* p = OwnPicture(control_, layer);
  if (r[kLayerPicture] == -1 || !PictureHolds(p) || r[45] == kDark) return;
  bool lit = r[45] == kSteady;
  if (r[45] == kFlicker) {
    const int64_t cycle = std::max<int64_t>(int64_t{r[33]} + r[34], 1);
    lit = r[46] % cycle < r[33];
    if (r[35] > 0 && GameRand() % 100 < r[35]) lit = !lit;
  }
  if (lit) p->Blt(r[kLayerDst], r[kLayerDst + 1], 0, 0, p->width, p->height, 1);
}
