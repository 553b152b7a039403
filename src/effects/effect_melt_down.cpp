/*
 * Smears one row of the back buffer over all rows below it, in place, so it works on whatever the
 * frame has drawn so far.
 */
#include "effects/effect_melt_down.h"

#include <algorithm>
#include <cstring>

#include "base/graphics/screen_buffer.h"
#include "effects/effect_ease.h"

// Words: 29 frames, 30/31 ease mode/period.
int CEffectMeltDown::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 3);
  p.Store(r, 1, {20, 0, 0});
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectMeltDown::Print(EffectLayer& r, int) {
  if (!ScreenPixels || ScreenHeight < 1) return;
  const int32_t h = ScreenHeight;
  const int32_t c = EffectEase(r[kLayerFrame], r[kLayerTotal], 0, h - 1, r[31], r[30]);
  const int32_t line = std::clamp(h - c - 1, 0, h - 1);
  const size_t rowBytes = static_cast<size_t>(ScreenWidth) * 4;
  const uint32_t* src = ScreenPixels + static_cast<size_t>(line) * ScreenWidth;
  for (int32_t y = line + 1; y < h; ++y) std::memcpy(ScreenPixels + static_cast<size_t>(y) * ScreenWidth, src, rowBytes);
}
