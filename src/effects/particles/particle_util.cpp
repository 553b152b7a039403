/*
 * Bounds record words, finds drawable layer pictures and restarts an effect from its own record.
 */
#include "effects/particles/particle_util.h"

#include <iterator>

#include "base/graphics/picture.h"
#include "effects/common_effect.h"
#include "effects/effect_control.h"
#include "effects/effect_layer.h"
#include "effects/effect_picture.h"

void BoundWords(EffectLayer& r, int first, int last, int32_t lo, int32_t hi) {
  for (int k = first; k <= last; ++k) r[k] = std::clamp(r[k], lo, hi);
}

// The size check lets callers divide by the picture's height or wrap rows by it.
bool SheetDrawable(const CPicture* p) { return PictureHolds(p) && p->width >= 1 && p->height >= 1; }

CPicture* SheetOfLayer(CEffectControl* control, int n, int layer) {
  CPicture* p = control->GetLayerPicture(n < 0 ? layer : n);
  return SheetDrawable(p) ? p : nullptr;
}

void RestartFromWords(CCommonEffect& effect, EffectLayer& r, int count, int layer) {
  // SetParam rewrites the record while reading its parameters, so they are copied out first. The
  // count is cut to the layer's own words, which keeps both the read and the copy in range.
  int32_t words[kLayerOwnLast - kLayerOwnFirst + 1];
  count = std::clamp(count, 0, static_cast<int>(std::size(words)));
  for (int k = 0; k < count; ++k) words[k] = r[kLayerOwnFirst + k];
  effect.SetParam(r, count, words, layer);
}
