/*
 * Builds the frame from up to five blits that lie side by side: a fixed source strip, the left
 * panel, the target gap, the right panel and the other strip. SetParam stores the words and has
 * CheckRecord limit the panel width; Print derives the positions from the eased opening.
 */
#include "effects/wipes/effect_fusuma.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/effect_ease.h"
#include "effects/wipes/effect_simple_wipe_common.h"

// Words: 29 frames, 30 panel width (0..W/2), 31 target picture, 32/33 ease
// mode and period, 34/35 kept.
int CEffectFusuma::SetParam(EffectLayer& r, int count, const int32_t* params, int layer) {
  const EffectParams p(count, params, 7);
  p.Store(r, 1, {20, 160, 13, 0, 0, 0, 0});
  Start(r, kNumber, r[29]);
  return CheckRecord(r, layer);
}

int CEffectFusuma::CheckRecord(EffectLayer& r, int) {
  // A negative width would slide the panels inwards over the strips.
  r[30] = std::clamp(r[30], 0, ScreenWidth / 2);
  return 1;
}

void CEffectFusuma::Print(EffectLayer& r, int layer) {
  CPicture* source = control_->GetLayerPicture(layer);
  CPicture* target = control_->GetLayerPicture(r[31]);
  // Both pictures must cover the screen even while the doors are still shut; otherwise the layer
  // draws nothing.
  if (!WipePictureCovers(source) || !WipePictureCovers(target)) return;
  const int W = ScreenWidth, H = ScreenHeight;
  const int d = std::clamp(r[30], 0, W / 2);
  // Holding the opening to 0..d keeps the visible panel width k from going negative.
  const int e = std::clamp(EffectEase(r[kLayerFrame], r[kLayerTotal], 0, d, r[33], r[32]), 0, d);
  if (e == 0) {
    source->Blt(0, 0, 0, 0, W, H, 0);
    return;
  }
  // At width 640 with d 160 and e 40, f is 160 and k is 120: the panels show at 160..280 and
  // 360..480, the target at 280..360.
  const int f = W / 2 - d, k = d - e;
  source->Blt(0, 0, 0, 0, f, H, 0);
  // Reading from f + e hides the panel's outer e columns under the strip; its inner edge is still
  // the picture's centre column.
  source->Blt(f, 0, f + e, 0, k, H, 0);
  source->Blt(W - f - k, 0, W / 2, 0, k, H, 0);
  source->Blt(W - f, 0, W - f, 0, f, H, 0);
  target->Blt(f + k, 0, f + k, 0, 2 * e, H, 0);
}
