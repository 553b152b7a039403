/*
 * Runs one counter s from 0 to twice the width; its first half smears the source, its second
 * uncovers the target.
 */
#include "effects/wipes/rows/effect_simple_wipe_nurikae.h"

#include <algorithm>
#include <cstdint>

#include "base/graphics/screen_buffer.h"
#include "effects/wipes/wipe_pixels.h"

void CEffectSimpleWipeNurikae::Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                    const int* toOffset) {
  if (!Prepare(from, to, frame, total, fromOffset, toOffset)) return;
  const int W = ScreenWidth, H = ScreenHeight;
  const int s = static_cast<int>(
      std::min<int64_t>(2 * static_cast<int64_t>(W), 2 * static_cast<int64_t>(W) * std::min(total_, std::max(frame, 0)) / total_));
  // With W = 800 and s = 1000, c is 200: target columns 0 to 199 are shown and column 200 fills
  // the rest.
  const int c = s < W ? s : s - W;
  for (int y = 0; y < H; ++y) {
    uint32_t* d = ScreenRow(y);
    if (s < W) {
      const uint32_t* src = FromRow(y);
      // At c = 0 there is no column to the left to smear.
      if (c > 0) WipeFill(d, src[c - 1], c);
      WipeCopy(d + c, src + c, W - c);
    } else {
      const uint32_t* t = ToRow(y);
      WipeCopy(d, t, c);
      if (c < W) WipeFill(d + c, t[c], W - c);
    }
  }
}
