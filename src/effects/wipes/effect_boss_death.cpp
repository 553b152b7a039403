#include "effects/wipes/effect_boss_death.h"

#include <algorithm>
#include <cstdint>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/effect_ease.h"
#include "effects/effect_picture.h"
#include "effects/game_random.h"

// Words: 29 frames, 30 first sinking frame, 31/32 jitter at the end and
// the start, 33/34 its ease mode and period, 35 translucent, 36/37 opacity
// at the end and the start, 38/39 its ease mode and period.
int CEffectBossDeath::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 11);
  const int32_t total = p.Get(1, 20);
  Start(r, kNumber, total);
  r[29] = total;
  r[30] = std::min(p.Get(2, 0), total - 1);
  r[31] = p.Get(3, 8);
  p.Store(r, 4, {r[31], 0, 0, 0, 50});
  p.Store(r, 9, {r[36], 0, 0});
  return 1;
}

int CEffectBossDeath::CountIsEnd(EffectLayer& r, int layer) {
  r[kLayerActive] = 0;
  r[kLayerEffect] = 0;
  r[kLayerOpaque] = IsOpaqueLayer(layer) ? 1 : 0;
  return 1;
}

void CEffectBossDeath::Print(EffectLayer& r, int layer) {
  const int64_t frame = r[kLayerFrame], total = r[kLayerTotal];
  // The jitter draws rand() % 2j: held to a width a screen can show.
  const int64_t j = std::clamp<int64_t>(EffectEase(r[kLayerFrame], r[kLayerTotal], r[32], r[31], r[34], r[33]), -(1 << 24), 1 << 24);
  const int o = EffectEase(r[kLayerFrame], r[kLayerTotal], r[37], r[36], r[39], r[38]);
  if (r[kLayerPicture] == -1) return;
  CPicture* picture = control_->GetLayerPicture(layer);
  if (!PictureHolds(picture)) return;
  const int64_t H = ScreenHeight, s = r[30];
  int64_t k = 0;
  if (frame >= s) {
    const int64_t D = std::max<int64_t>(total - s, 1);
    k = H * std::clamp<int64_t>(frame - s, 0, D) / D;
  }
  if (k >= H) return;
  const int64_t x = r[kLayerDst];
  for (int64_t i = 0; i < H - k; ++i) {
    int64_t dx = x;
    if (j > 0) dx = x + GameRand() % (2 * j) - j;
    const int px = static_cast<int>(std::clamp<int64_t>(dx, -(int64_t{1} << 30), int64_t{1} << 30));
    const int py = static_cast<int>(k + i), row = static_cast<int>(i);
    if (r[35]) {
      picture->TransLucentBlt3(px, py, 0, row, picture->width, 1, o);
    } else {
      picture->Blt(px, py, 0, row, picture->width, 1, 1);
    }
  }
}
