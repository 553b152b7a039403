#include "effects/effect_put.h"

#include "base/graphics/picture.h"
#include "effects/effect_control.h"
#include "effects/effect_picture.h"

// Words: 29 frames, 30-32 fill colour, 33 paste from the first frame,
// 34-44 kept.
int CEffectPut::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 16);
  p.Store(r, 1, {20, 0});
  r[31] = p.Get(3, r[30]);
  p.Store(r, 4, {r[31], 0});
  Start(r, kNumber, r[29]);
  for (int k = 6; k <= 16; ++k) r[28 + k] = p.Get(k, 0);
  return 1;
}

void CEffectPut::Print(EffectLayer& r, int) {
  if (r[kLayerFrame] != 0 || r[33] != 0) {
    CopyPictureToScreen(control_->GetWorkScreenPicture());
    return;
  }
  // The picture word names the layer whose picture and position are used;
  // the game object always gives a layer its own number.
  const int32_t n = r[kLayerPicture];
  CPicture* picture = n >= 0 && n < CEffectControl::kLayers ? control_->GetLayerPicture(n) : nullptr;
  if (PictureHolds(picture)) {
    const EffectLayer& at = control_->layers[n];
    picture->Blt(at[kLayerDst], at[kLayerDst + 1], 0, 0, picture->width, picture->height, 0);
  } else {
    FillScreenColour(r[30], r[31], r[32]);
  }
}
