#include "effects/motion/effect_anime.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "effects/effect_control.h"
#include "effects/effect_ease.h"

// Words: 29 frames, 30 pictures, 31 frames per picture, 32 loop, 33 the
// first frame's layer and the draw mode (0 opaque, 1 masked, else
// translucent), 34 kept, 35/36 opacity at the end and start, 37/38 its
// easing, 39 repeat within one cycle, 40-45 kept.
int CEffectAnime::SetParam(EffectLayer& r, int count, const int32_t* params, int layer) {
  const EffectParams p(count, params, 17);
  p.Store(r, 1, {20, 4, 1, 0, 12, 0, 100});
  p.Store(r, 8, {r[35], 0, 10, 0});
  for (int k = 12; k <= 17; ++k) r[28 + k] = p.Get(k, 0);
  CheckRecord(r, layer);
  Start(r, kNumber, r[29]);
  return 1;
}

int CEffectAnime::CheckRecord(EffectLayer& r, int) {
  r[30] = std::max(r[30], 1);
  r[31] = std::max(r[31], 1);
  return 1;
}

int CEffectAnime::GetKind() { return 2; }
int CEffectAnime::QueryA() { return 1; }

void CEffectAnime::Calcu(EffectLayer& r, int) {
  if (r[39] != 0) r[kLayerFrame] = static_cast<int32_t>(r[kLayerFrame] % std::max<int64_t>(int64_t{r[30]} * r[31], 1));
}

void CEffectAnime::Print(EffectLayer& r, int) {
  const int32_t frame = r[kLayerFrame];
  const int32_t pictures = std::max(r[30], 1);
  int32_t i = frame / std::max(r[31], 1);
  i = r[32] != 0 ? i % pictures : std::min(i, pictures - 1);
  const int k = static_cast<int>(std::clamp<int64_t>(int64_t{r[33]} + i, 0, 15));
  CPicture* pic = control_->GetLayerPicture(k);
  const EffectLayer& at = control_->layers[k];
  if (r[33] == 0 || r[33] == 1) {
    pic->Blt(at[7], at[8], 0, 0, at[9], at[10], r[33]);
    return;
  }
  pic->TransLucentBlt3(at[7], at[8], 0, 0, at[9], at[10], EffectEase(frame, r[kLayerTotal], r[36], r[35], r[38], r[37]));
}
