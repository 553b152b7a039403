#include "effects/effect_change.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "effects/effect_control.h"
#include "effects/effect_ease.h"
#include "effects/effect_picture.h"

namespace {

bool IsLayerNumber(int32_t n) { return n >= 0 && n < CEffectControl::kLayers; }

}  // namespace

// Words: 29 frames, 30 the other layer, 31/32 opacity end/start, 33/34
// crossfade mode/period, 35/36 opacity mode/period.
int CEffectChange::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 8);
  // The other layer indexes the records and pictures: a number outside them
  // is refused like a missing one.
  if (p.Count() < 2 || !IsLayerNumber(p.Get(2, -1))) return 0;
  p.Store(r, 1, {20, 0, 100});
  Start(r, kNumber, r[29]);
  p.Store(r, 4, {r[31], 0, 0, 0, 0});
  return 1;
}

int CEffectChange::CheckRecord(EffectLayer& r, int) { return IsLayerNumber(r[30]) ? 1 : 0; }

void CEffectChange::Weights(const EffectLayer& r, int* mine, int* other) {
  const int64_t a = EffectEase(r[kLayerFrame], r[kLayerTotal], r[32], r[31], r[36], r[35]);
  const int64_t b = EffectEase(r[kLayerFrame], r[kLayerTotal], 100, 0, r[34], r[33]);
  *mine = static_cast<int>(std::clamp<int64_t>(b * a / 100, 0, 100));
  *other = static_cast<int>(std::clamp<int64_t>((100 - b) * a / 100, 0, 100));
}

// The other layer's number stays in word 30: the final blend is drawn from
// the weights of the last frame, which Print computes from the counters.
int CEffectChange::CountIsEnd(EffectLayer& r, int) {
  r[kLayerFrame] = r[kLayerTotal];
  int mine = 0, other = 0;
  Weights(r, &mine, &other);
  return mine != 0 && other != 0 ? 0 : 1;
}

void CEffectChange::Print(EffectLayer& r, int layer) {
  if (!IsLayerNumber(r[30])) return;
  const EffectLayer& partner = control_->layers[r[30]];
  if (r[kLayerPicture] == -1 || partner[kLayerPicture] == -1) return;
  CPicture* mine = control_->GetLayerPicture(layer);
  CPicture* other = control_->GetLayerPicture(r[30]);
  if (!PictureHolds(mine) || !PictureHolds(other)) return;
  if (mine->width != other->width || mine->height != other->height) return;
  if (!other->MaskUsable()) return;
  int x = 0, y = 0;
  Weights(r, &x, &y);
  mine->ChangeTransLucentBlt(r[kLayerDst], r[kLayerDst + 1], r[kLayerSrc], r[kLayerSrc + 1], r[kLayerSrc + 2],
                             r[kLayerSrc + 3], x, y, other, r[kLayerSrc], r[kLayerSrc + 1]);
}
