#include "effects/wipes/effect_move_mask_wipe.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/effect_ease.h"
#include "effects/wipes/mask_wipe_kernels.h"
#include "effects/wipes/wipe_layer_source.h"

namespace {

int32_t Scaled512(int32_t percent) { return static_cast<int32_t>(std::clamp<int64_t>(int64_t{percent} * 512 / 100, INT32_MIN, INT32_MAX)); }

// The whole picture as it is shown: the work screen copied, a layer picture
// put at the origin whatever its layer's position.
void ShowWhole(const WipeLayerSource& s, bool work) {
  if (work) {
    for (int y = 0; y < ScreenHeight; ++y)
      std::memcpy(ScreenPixels + static_cast<int64_t>(y) * ScreenWidth, s.Row(y), static_cast<size_t>(ScreenWidth) * 4);
  } else {
    s.picture->Put(0, 0, 0);
  }
}

}  // namespace

// Words: 29 frames, 30 target picture, 31 map picture, 32/33 ease mode and
// period, 34 source is the work screen, 35 target is the work screen, 36
// hard switch, 37/38 progress at the end and the start (percent).
int CEffectMoveMaskWipe::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  return SetMaskWipeWords(r, kNumber, count, params, 0);
}

int CEffectMoveMaskWipe::CountIsEnd(EffectLayer& r, int) { return HoldMaskWipeEnd(r); }

void CEffectMoveMaskWipe::Print(EffectLayer& r, int layer) {
  if (!ScreenPixels) return;
  const int t = EffectEase(r[kLayerFrame], std::max(r[kLayerTotal], 1), Scaled512(r[38]), Scaled512(r[37]), r[33], r[32]);
  int a = std::clamp(t / 2, 0, 256);
  if (r[36]) a = a < 128 ? 0 : 256;
  const int D = std::clamp(t <= 256 ? t : 512 - t, 0, 256);
  WipeLayerSource source, target, map;
  if (r[34]) {
    if (!WorkWipeSource(control_, &source)) return;
  } else if (layer == -1 || !LayerWipeSource(control_, layer, &source)) {
    return;
  }
  if (t == 0) {
    ShowWhole(source, r[34] != 0);
    return;
  }
  if (r[35]) {
    if (!WorkWipeSource(control_, &target)) return;
  } else if (r[30] == -1 || !LayerWipeSource(control_, r[30], &target)) {
    return;
  }
  if (t >= 512) {
    ShowWhole(target, r[35] != 0);
    return;
  }
  if (r[31] == -1 || !LayerWipeSource(control_, r[31], &map)) return;
  const DisplaceRowJob job{source.origin, source.stride, target.origin, target.stride, ScreenWidth, ScreenHeight, D,
                           static_cast<uint32_t>(128 - a / 2), static_cast<uint32_t>(a / 2)};
  for (int y = 0; y < ScreenHeight; ++y) DisplaceRow(ScreenPixels + static_cast<int64_t>(y) * ScreenWidth, map.Row(y), y, job);
}
