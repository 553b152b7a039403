/*
 * Adds eased signed amounts to the colour channels of the whole screen buffer, starting from 0 and
 * reaching the stored amounts at the end.
 */
#include "effects/filters/effect_light.h"

#include "base/graphics/screen_buffer.h"
#include "effects/filters/filter_common.h"
#include "effects/filters/filter_spans.h"

// Words: 29 total, 30-32 red, green, blue amounts at the end, 33/34 ease
// mode/period.
int CEffectLight::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 6);
  p.Store(r, 1, {20, 64});
  // Green defaults to red and blue to green, so a single amount shifts all three alike.
  r[31] = p.Get(3, r[30]);
  p.Store(r, 4, {r[31], 0, 0});
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectLight::Print(EffectLayer& r, int) {
  if (!ScreenPixels || ScreenWidth <= 0 || ScreenHeight <= 0) return;
  const int red = Ease(r, 0, r[30], r[34], r[33]);
  const int green = Ease(r, 0, r[31], r[34], r[33]);
  const int blue = Ease(r, 0, r[32], r[34], r[33]);
  const size_t n = static_cast<size_t>(ScreenWidth) * static_cast<size_t>(ScreenHeight);
  // The count is rounded down to a multiple of four: of 25 pixels, the last one stays unchanged.
  AddSubSpan(ScreenPixels, n / 4 * 4, SignedAmounts(red, green, blue, 0xFFFFFFFFu));
}
