/*
 * Chooses between source and target for each pixel by comparing a mask picture with a moving
 * progress level. The words are set up and the end is handled by helpers taking the layer record;
 * Print computes the level, resolves the three pictures and runs the row kernel straight into the
 * screen.
 */
#include "effects/wipes/effect_mask_wipe.h"

#include <algorithm>
#include <cstdint>

#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/effect_ease.h"
#include "effects/wipes/mask_wipe_kernels.h"
#include "effects/wipes/wipe_layer_source.h"

// Words: 29 frames, 30 target picture, 31 mask picture, 32 steepness,
// 33/34 ease mode and period, 35 source is the work screen, 36 target is
// the work screen, 37/38 progress at the end and the start (percent).
int CEffectMaskWipe::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  return SetMaskWipeWords(r, kNumber, count, params, 1);
}

int CEffectMaskWipe::CountIsEnd(EffectLayer& r, int) { return HoldMaskWipeEnd(r); }

void CEffectMaskWipe::Print(EffectLayer& r, int layer) {
  if (!ScreenPixels) return;
  const int64_t p = EffectEase(r[kLayerFrame], std::max(r[kLayerTotal], 1), r[38], r[37], r[34], r[33]);
  const int64_t S = std::clamp(r[32], 0, kMaxSteepness);
  // The level runs from -S * 256 to 256. With S 3, progress 0, 50 and 100 percent gives -768, 512
  // - 768 = -256 and 256; progress outside 0..100 is held to these ends.
  const int P = static_cast<int>(std::min(std::max((S + 1) * 256 * p / 100, int64_t{0}), (S + 1) * 256) - S * 256);
  WipeLayerSource source, target, mask;
  // With the work screen as source the layer number is not looked at, so -1 is accepted here.
  if (r[35]) {
    if (!WorkWipeSource(control_, &source)) return;
  } else if (layer == -1 || !LayerWipeSource(control_, layer, &source)) {
    return;
  }
  if (r[36]) {
    if (!WorkWipeSource(control_, &target)) return;
  } else if (r[30] == -1 || !LayerWipeSource(control_, r[30], &target)) {
    return;
  }
  // All three sources are resolved before the first row is written, so a failed lookup leaves the
  // screen as it was.
  if (r[31] == -1 || !LayerWipeSource(control_, r[31], &mask)) return;
  for (int y = 0; y < ScreenHeight; ++y)
    MaskWipeRow(ScreenPixels + static_cast<int64_t>(y) * ScreenWidth, source.Row(y), target.Row(y), mask.Row(y),
                ScreenWidth, static_cast<int>(S), P);
}
