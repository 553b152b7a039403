/*
 * Shifts each row sideways by a cosine of its position and the frame, then fills the gap left at
 * one end.
 */
#include "effects/wipes/rows/effect_simple_wipe_raster.h"

#include <algorithm>
#include <cmath>

#include "base/graphics/screen_buffer.h"
#include "effects/wipes/wipe_pixels.h"

void CEffectSimpleWipeRaster::Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                   const int* toOffset) {
  if (!Prepare(from, to, frame, total, fromOffset, toOffset)) return;
  const int W = ScreenWidth, H = ScreenHeight, F = frame_, T = total_;
  const bool target = frame >= total / 2;
  const double g = F < total / 2 ? F : static_cast<double>(total) - F;
  // g peaks halfway, where the swing reaches 0.9 of the width; at the end A is 0, the wave
  // truncates to 0 and the rows lie straight.
  const double A = F >= total ? 0.0 : 0.9 * W * g / (T * 0.5);
  for (int y = 0; y < H; ++y) {
    const double wave = std::cos(6.28318 / H * 4 * (10.0 * F + y)) * A + 0.5;
    // At least one column of the picture stays in view, so neither copy length reaches zero.
    const int d = static_cast<int>(std::clamp(std::trunc(wave), 1.0 - W, W - 1.0));
    const uint32_t* p = target ? ToRow(y) : FromRow(y);
    uint32_t* out = ScreenRow(y);
    if (d < 0) {
      WipeFill(out, edgeFill_ == 1 ? 0u : p[0], -d);
      WipeCopy(out - d, p, W + d);
    } else {
      WipeCopy(out, p + d, W - d);
      WipeFill(out + W - d, edgeFill_ == 1 ? 0u : p[W - 1], d);
    }
  }
}
