#include "effects/filters/effect_nega.h"

#include "base/graphics/screen_buffer.h"
#include "effects/filters/filter_common.h"
#include "effects/filters/filter_spans.h"

// Words: 29 total, 30/31 ease mode/period, 32/33 negative percent at the
// end/start; parameters 6-16 are read and dropped.
int CEffectNega::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 16);
  p.Store(r, 1, {20, 0, 0, 100, 0});
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectNega::Print(EffectLayer& r, int) {
  if (!ScreenPixels || ScreenWidth <= 0 || ScreenHeight <= 0) return;
  // Percent 0 keeps the picture (k = 254), 50 is flat grey, 100 the negative.
  const int64_t from = 254 - int64_t{r[33]} * 508 / 100, to = 254 - int64_t{r[32]} * 508 / 100;
  const int k = std::clamp(Ease(r, from, to, r[31], r[30]), -254, 254);
  const size_t n = static_cast<size_t>(ScreenWidth) * static_cast<size_t>(ScreenHeight);
  ContrastSpan(ScreenPixels, n / 4 * 4, k);
}
