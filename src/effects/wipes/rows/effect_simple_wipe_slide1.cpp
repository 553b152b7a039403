/*
 * Splits each row at the diagonal edge, source on the left and target on the right, for both the
 * standing and the pushed form.
 */
#include "effects/wipes/rows/effect_simple_wipe_slide1.h"

#include <algorithm>
#include <cstdint>

#include "base/graphics/screen_buffer.h"
#include "effects/wipes/wipe_pixels.h"

int64_t WipeSlideReach(int frame, int total, int W, int H) {
  return (static_cast<int64_t>(total) - std::min(total, frame)) * (W + H) / total;
}

void CEffectSimpleWipeSlide1::Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                   const int* toOffset) {
  if (!Prepare(from, to, frame, total, fromOffset, toOffset)) return;
  const int W = ScreenWidth, H = ScreenHeight;
  const int64_t s = WipeSlideReach(frame, total_, W, H);
  for (int y = 0; y < H; ++y) {
    // With s = 700 on 800 x 600, row 0 keeps 700 source columns and row 599 keeps 101.
    const int n = static_cast<int>(std::clamp<int64_t>(s - y, 0, W));
    uint32_t* d = ScreenRow(y);
    // When pushing, the source's last n columns and the target's first W - n meet at the edge.
    WipeCopy(d, FromRow(y) + (push_ ? W - n : 0), n);
    WipeCopy(d + n, ToRow(y) + (push_ ? 0 : n), W - n);
  }
}
