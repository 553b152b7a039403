#include "effects/filters/effect_releaf.h"

#include "base/graphics/screen_buffer.h"
#include "effects/filters/filter_common.h"
#include "effects/filters/filter_spans.h"

// Words: 29 total, 30 ease mode, 31/32 emboss percent at the end/start, 33
// ease period.
int CEffectReleaf::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 5);
  p.Store(r, 1, {20, 0, 100, 0, 0});
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectReleaf::Print(EffectLayer& r, int) {
  if (!ScreenPixels || ScreenWidth <= 0 || ScreenHeight <= 0) return;
  const int l = EaseLevel(r, r[32], r[31], r[33], r[30]);
  // The screen as one run: each pixel against the next one, so the last
  // pixel of a row uses the first of the next row; two pixels at the end
  // are left.
  const int64_t pairs = static_cast<int64_t>(ScreenWidth) * ScreenHeight / 2;
  if (pairs >= 2) EmbossSpan(ScreenPixels, static_cast<size_t>(2 * (pairs - 1)), l);
  if (ScreenWidth < 2) return;
  for (int y = 0; y < ScreenHeight; ++y) {
    uint32_t* row = ScreenPixels + static_cast<size_t>(y) * ScreenWidth;
    row[ScreenWidth - 1] = row[ScreenWidth - 2];
  }
}
