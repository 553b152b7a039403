#include "effects/filters/effect_gradation.h"

#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/filters/filter_common.h"
#include "effects/filters/filter_spans.h"

// Words: 29 total, 30-32 top colour and 33-35 bottom colour at the end,
// 36/37 ease mode/period, 38-40 top and 41-43 bottom colour at the start,
// 44 first row, 45 row count, 46 kept.
int CEffectGradation::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 18);
  const int32_t h = std::max(ScreenHeight, 1);
  r[29] = p.Get(1, 20);
  const int32_t defaults[14] = {0, 0, 0, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int k = 2; k <= 15; ++k) r[28 + k] = p.Get(k, defaults[k - 2]);
  r[44] = std::clamp(p.Get(16, 0), 0, h - 1);
  r[45] = p.Get(17, h);
  if (int64_t{r[44]} + r[45] > h) r[45] = h - r[44];
  r[46] = p.Get(18, 0);
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectGradation::Print(EffectLayer& r, int) {
  if (!ScreenPixels || ScreenWidth <= 0 || ScreenHeight <= 0) return;
  // The band is held to the screen here too: a record from a save may name
  // any rows.
  const int first = std::clamp(r[44], 0, ScreenHeight - 1);
  const int n = std::min(r[45], ScreenHeight - first);
  if (n <= 0) return;
  int64_t top[3], bottom[3];
  for (int c = 0; c < 3; ++c) {
    top[c] = Ease(r, r[38 + c], r[30 + c], r[37], r[36]);
    bottom[c] = Ease(r, r[41 + c], r[33 + c], r[37], r[36]);
  }
  // The amounts of every row of the band, red, green, blue, in the scratch
  // buffer (3 of its 8 integers a row).
  int32_t* amounts = control_->ScratchBuffer();
  for (int j = 0; j < n; ++j)
    for (int c = 0; c < 3; ++c)
      amounts[3 * j + c] = Sat32(top[c] + (j * (bottom[c] - top[c])) / n);
  const size_t cols = static_cast<size_t>(ScreenWidth) / 4 * 4;
  for (int j = 0; j < n; ++j) {
    uint32_t* row = ScreenPixels + static_cast<size_t>(first + j) * ScreenWidth;
    AddSubSpan(row, cols, SignedAmounts(amounts[3 * j], amounts[3 * j + 1], amounts[3 * j + 2], 0x00FFFFFFu));
  }
}
