#include "effects/motion/effect_me_pachi_kuchi_paku.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/game_random.h"
#include "effects/motion/motion_draw.h"

namespace {

bool MouthMode(const EffectLayer& r) { return (r[35] & 1) != 0; }

}  // namespace

// Words: 29 kept, 30/31 cell size, 32 cells, 33 the layer whose picture and
// position are used (-1 this one), 34 there and back, 35 flags (bit 0
// mouth, bit 1 masked), 36 frames per cell, 37/38 blink wait and spread,
// 39/40 mouth wait and spread, 41 chance of a shortened run, 42 frames since
// the wait began, 43 the wait.
int CEffectMePachiKuchiPaku::SetParam(EffectLayer& r, int count, const int32_t* params, int layer) {
  const EffectParams p(count, params, 13);
  const int32_t other = p.Get(5, -1);
  // The number picks a record and a picture.
  if (other < -1 || other >= CEffectControl::kLayers) return 0;
  p.Store(r, 1, {20, 32, 32, 2});
  r[33] = other;
  p.Store(r, 6, {0, 0, 1, 40, 80, 4, 80, 0});
  CheckRecord(r, layer);
  NewWait(r);
  Start(r, kNumber, 9999);
  return 1;
}

int CEffectMePachiKuchiPaku::CheckRecord(EffectLayer& r, int) {
  if (r[33] < -1 || r[33] >= CEffectControl::kLayers) return 0;
  r[36] = std::max(r[36], 1);
  return 1;
}

int CEffectMePachiKuchiPaku::CheckChange(EffectLayer&, int) { return 0; }

void CEffectMePachiKuchiPaku::NewWait(EffectLayer& r) {
  const int64_t base = MouthMode(r) ? r[39] : r[37], spread = MouthMode(r) ? r[40] : r[38];
  const int64_t s = std::clamp<int64_t>(spread * base * 2 / 100, 1, INT32_MAX);
  const int64_t wait = base + GameRand() % s - s / 2;
  r[43] = static_cast<int32_t>(std::clamp<int64_t>(wait, 1, INT32_MAX));
  r[42] = 0;
}

void CEffectMePachiKuchiPaku::Calcu(EffectLayer& r, int) {
  r[kLayerFrame] = 0;
  if (r[42] < INT32_MAX) ++r[42];
  if (r[42] < r[43]) return;
  int64_t k = int64_t{r[42]} - r[43];
  const int64_t n = r[32], f = std::max(r[36], 1);
  const bool back = r[34] != 0;
  const int64_t length = (back ? 2 * n - 2 : n) * f;
  bool ended = false;
  if (r[41] != 0 && k == (n - 1) * f && GameRand() % 100 < r[41]) {
    if (back) {
      r[42] = HoldToInt(r[42] + 2 * f);
      k += 2 * f;
    } else {
      ended = true;
    }
  }
  if (k >= length || ended) {
    NewWait(r);
    SetFullRedraw();
  }
}

void CEffectMePachiKuchiPaku::Print(EffectLayer& r, int layer) {
  if (r[42] < r[43]) return;
  if (MouthMode(r) && control_->voicePlaying == 0) return;
  const int64_t k = int64_t{r[42]} - r[43], n = r[32];
  int64_t i = k / std::max(r[36], 1);
  if (r[34] != 0 && i >= n) i = 2 * n - i - 1;
  if (i < 0) i = 0;
  const int source = r[33] == -1 ? layer : std::clamp(r[33], 0, CEffectControl::kLayers - 1);
  CPicture* pic = control_->GetLayerPicture(source);
  const EffectLayer& at = control_->layers[source];
  const int x = at[7], y = at[8], w = r[30], h = r[31];
  pic->Blt(x, y, HoldToInt(i * w), 0, w, h, (r[35] & 2) != 0 ? 1 : 0);
  AddDirtyRect(x, y, w, h);
}
